#include "lesson/lesson.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"

// The lesson text: read from the file on a full load, supplied by a filtered view otherwise;
// normalised in both cases.
void Lesson::ReadLessonText(const QString& fileText)
{
    if (!w.CurrentKeyMode) {
        w.LessonData = fileText;
        OpenWrongWordFile();
        w.LastData = w.LessonData;
    }
    w.LessonData = NormaliseLessonText(w.LessonData);
    LoadNotebookHolder();
}

// A lesson without a wrong-word file gets one holding "$" (plain text); an existing one is
// read and never rewritten here. The list always becomes this lesson's: an empty file gives it no
// entries; a file that cannot be read gives it none either, and one whose text did not decode
// cleanly gives what was read, and no mistake writes over either while the lesson stays open.
void Lesson::OpenWrongWordFile()
{
    w.dictation.TellWrongWordsUnsaved();
    w.WrongWordData = QStringLiteral("$");
    w.WrongWordUnreadable = true;
    const QString path = LessonPath(w.CurrentBook, w.LessonIndex, QStringLiteral(".wro"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        w.WrongWordUnreadable = false;
        SaveRichTextFile(path, w.WrongWordData, RichFileType::Text);
        ForgetFolderListing(QFileInfo(path).path());
        return;
    }
    const FileText read = LoadRichTextFile(path);
    if (read.status == ReadStatus::Ok || read.status == ReadStatus::Empty) {
        if (read.status == ReadStatus::Ok)
            w.WrongWordData = read.text;
        w.WrongWordUnreadable = !read.clean;
    }
}

// The notebook lesson that "将当前句导入笔记本" writes into; "*" while it has no file.
void Lesson::LoadNotebookHolder()
{
    const QString path = ProgramPath(QStringLiteral("\\Book\\") + NotebookCourse() + QStringLiteral("\\") +
                                     CStr(w.NoteBookIndex) + QStringLiteral(".dat"));
    w.NotebookUnreadable = false;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        w.NotebookData = QStringLiteral("*");
        return;
    }
    const FileText read = LoadRichTextFile(path);
    // A notebook whose text cannot give it back (bytes that do not decode, a document cut short)
    // is never written over, as one that could not be read.
    w.NotebookUnreadable = read.status == ReadStatus::Failed || !read.clean;
    w.NotebookData = read.status == ReadStatus::Ok ? read.text : QStringLiteral("*");
}
