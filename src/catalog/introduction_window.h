#pragma once

#include <QString>

#include "catalog/rich_note_window.h"

// The course introduction window "教材简介": the introduction of one course,
// \Book\<course>\Book.rtf.
class Form30 : public RichNoteWindow
{
public:
    Form30();

    void Form_Load() override;

    // Shows the window over the main window and fills it with the introduction of a course, made
    // empty first when the course has none. Every later write goes to this course's file.
    void OpenIntroduction(platform::Form* owner, const QString& course);
    // The course whose introduction the editor holds.
    const QString& Course() const { return course_; }

private:
    void UnloadWindow() override;

    QString course_;
};
