#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/introduction_window.h"
#include "notebook/lesson_note_window.h"

// The open lesson's note, in the lesson note window bound to that lesson.
void Notebook::wsv()
{
    app().Form28().OpenLessonNote(&w, w.CurrentBook, w.LessonIndex);
}

// The open course's introduction.
void Notebook::wsf()
{
    app().Form30().OpenIntroduction(&w, w.CurrentBook);
}
