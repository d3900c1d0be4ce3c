#include "lesson/lesson.h"

#include <QFileInfo>

#include "app/form1.h"
#include "common/paths.h"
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
// missing MP3 is downloaded, after a notice shown once.
void Lesson::OpenRecording()
{
    w.playback.VoiceSet();
    const LessonMedia media = MediaOf(w.CurrentBook, w.LessonIndex);
    if (media.rule == 0)
        return;
    w.GetCurrentPath = ProgramPath(media.oldPath);
    w.playback.VoiceOpen();
    if (media.rule != 5 || w.CurrentBook.contains(QStringLiteral("自建")))
        return;
    if (!w.GetCurrentPath.isEmpty() && QFileInfo::exists(w.GetCurrentPath))
        return;
    StartVoiceDownload();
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
