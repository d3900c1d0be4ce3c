#include "lesson/lesson.h"

#include "app/form1.h"
#include "common/paths.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"

LessonMedia Lesson::MediaOf(const QString& title, int n) const
{
    return LessonMediaPath(title, n, w.FilmCourseList);
}

bool Lesson::IsFilmCourse(const QString& title) const
{
    return ::IsFilmCourse(title, w.FilmCourseList);
}

bool Lesson::IsVideoLesson(const QString& title, int n) const
{
    return ::IsVideoLesson(title, n, w.FilmCourseList);
}

// The recording is handed to the player whether or not it exists; only an ordinary course's
// missing MP3 is downloaded, after a notice shown once. A pipe, a device or a folder in the MP3's
// place is missing too: the player does not open it.
void Lesson::OpenRecording()
{
    w.playback.VoiceSet();
    const LessonMedia media = MediaOf(w.CurrentBook, w.LessonIndex);
    if (media.rule == 0)
        return;
    w.GetCurrentPath = ProgramPath(media.oldPath);
    w.playback.VoiceOpen();
    if (!RecordingStands(w.GetCurrentPath))
        TellRecordingMissing(media);
}

void Lesson::TellRecordingMissing(const LessonMedia& media)
{
    if (media.rule != 5 || w.CurrentBook.contains(QStringLiteral("自建")))
        return;
    StartVoiceDownload();
}

// The player let go of a recording that did not open in time: it is told as a missing one is,
// when it is still the open lesson's (or the notebook sentence's) recording.
void Lesson::RecordingNotOpened(const QString& path)
{
    if (path.isEmpty() || path != w.GetCurrentPath)
        return;
    if (w.CurrentBook == NotebookCourse()) {
        w.sentence.TellSourceVoiceMissing();
        return;
    }
    const LessonMedia media = MediaOf(w.CurrentBook, w.LessonIndex);
    if (media.rule != 0 && ProgramPath(media.oldPath) == path)
        TellRecordingMissing(media);
}

void Lesson::StartVoiceDownload()
{
    if (w.TM18 == QStringLiteral("0")) {
        platform::MsgBox(QStringLiteral("注意：当前课程需要联网下载课文MP3文件，如果不能正常下载或朗读，请检查网络状态，或将软件"
                                        "关闭后重新运行。"),
                         platform::vbInformation, QStringLiteral("提示"));
        w.TM18 = QStringLiteral("1");
    }
    w.catalog.StartVoiceDownload();
}
