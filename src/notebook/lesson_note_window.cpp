/*
 * Ties the shared rich-note window to one lesson, supplying its layout, background picture and
 * file path while the base class does the opening.
 */
#include "notebook/lesson_note_window.h"

#include "app/app.h"
#include "common/paths.h"
#include "common/strings.h"

Form28::Form28()
    : RichNoteWindow({QStringLiteral("课文笔记"), 12000, 9000, 90, 135, 390, 150, 90, 555, 11820, 8355})
{
}

void Form28::Form_Load()
{
    LoadNoteFrame(QStringLiteral("face01.jpg"));
}

void Form28::OpenLessonNote(platform::Form* owner, const QString& course, int n)
{
    // Lesson 3 gives a path ending in "\3.rtf".
    OpenNote(owner, ProgramPath(QStringLiteral("\\Book\\") + SafeName(course) + u'\\' + CStr(n) + QStringLiteral(".rtf")));
}

void Form28::UnloadWindow()
{
    app().Form28.Unload();
}
