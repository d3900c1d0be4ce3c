#include "sentence/sentence.h"

#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"

namespace {
// A notebook entry ends with its source, course "~" lesson, as its last "#"-closed field (before
// a key mark); false when the entry carries none.
bool ReadNotebookSource(QString record, QString& course, QString& lesson)
{
    if (IsKeySentence(record))
        record.chop(2);
    if (!record.endsWith(u'#'))
        return false;
    const qsizetype open = record.lastIndexOf(u'#', record.size() - 2);
    const QString source = record.mid(open + 1, record.size() - open - 2);
    const qsizetype tilde = source.lastIndexOf(u'~');
    if (tilde < 0)
        return false;
    course = source.left(tilde);
    lesson = source.mid(tilde + 1);
    return true;
}
}  // namespace

// A notebook sentence plays from its source lesson's recording, opened only when the source
// changes; a missing voice file (or a pipe, a device or a folder in its place) is told once per
// change of source.
void Sentence::ShowNotebookSource()
{
    if (w.CurrentBook != NotebookCourse() || w.f < 1 || w.f > SentenceCount())
        return;
    QString course, lesson;
    if (!ReadNotebookSource(w.BasicLabel(w.f).Caption(), course, lesson))
        return;
    w.NoteCurrentBook = course;
    w.NoteLessonIndex = lesson;
    if (course + lesson != w.LastSen) {
        w.playback.NoteVoiceSet();
        const LessonMedia media = SourceMediaPath(course, int(Val(lesson)), w.FilmCourseList);
        w.GetCurrentPath = ProgramPath(media.oldPath);
        w.playback.VoiceOpen();
        if (!RecordingStands(w.GetCurrentPath))
            TellSourceVoiceMissing();
        w.LastSen = course + lesson;
    }
    if (w.ViewMode == 1) {
        w.video.SetNoteVideo();
        w.video.SetNoteTreeView();
    }
}

// The source's MP3 is missing: told, unless the source is a self-built textbook's. A missing
// video is not told.
void Sentence::TellSourceVoiceMissing()
{
    const LessonMedia media = SourceMediaPath(w.NoteCurrentBook, int(Val(w.NoteLessonIndex)), w.FilmCourseList);
    if (media.oldPath.endsWith(QStringLiteral(".mp3")) && !w.NoteCurrentBook.contains(QStringLiteral("自建")))
        platform::MsgBox(QStringLiteral("本句没有安装相对应的语音文件，请下载真人语音包，安装后本句即可使用真人发音。"),
                         platform::vbInformation, QStringLiteral("提示"));
}
