/*
 * Ties the rich-note window to one course: the course name gives the path of its introduction
 * file, and the inherited OpenNote does the loading and saving.
 */
#include "catalog/introduction_window.h"

#include "app/app.h"
#include "common/paths.h"

Form30::Form30()
    : RichNoteWindow({QStringLiteral("教材简介"), 5670, 7200, 90, 120, 390, 135, 75, 538, 5520, 6570})
{
}

void Form30::Form_Load()
{
    LoadNoteFrame(QStringLiteral("face07.jpg"));
}

void Form30::OpenIntroduction(platform::Form* owner, const QString& course)
{
    course_ = course;
    OpenNote(owner, ProgramPath(QStringLiteral("\\Book\\") + SafeName(course) + QStringLiteral("\\Book.rtf")));
}

void Form30::UnloadWindow()
{
    app().Form30.Unload();
}
