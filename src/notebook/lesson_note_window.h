#pragma once

#include <QString>

#include "catalog/rich_note_window.h"

// The lesson note window "课文笔记": the learner's note of one lesson, \Book\<course>\<n>.rtf,
// beside the lesson's file. It keeps the lesson it was opened for until it is opened again.
class Form28 : public RichNoteWindow
{
public:
    Form28();

    void Form_Load() override;

    // Shows the window over the main window with the note of lesson n of a course, made empty
    // first when the lesson has none.
    void OpenLessonNote(platform::Form* owner, const QString& course, int n);

private:
    void UnloadWindow() override;
};
