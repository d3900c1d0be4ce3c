#include "playback/playback.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "video/video_form.h"

namespace {
constexpr int kWordVolume = 70;

bool IsOneOf(const QString& title, std::initializer_list<const char*> titles)
{
    for (const char* t : titles)
        if (title == QString::fromUtf8(t))
            return true;
    return false;
}
}  // namespace

// Rows tried in order; titles compare whole, only the fourth row of 70 looks at the title's end.
int Playback::CourseVolume(const QString& book, int lesson)
{
    if (IsOneOf(book, {"英语900句视频版", "走遍美国"}) || book == DefaultCourse())
        return 50;
    if (IsOneOf(book, {"出国实用英语会话", "纵横美国", "办公室实用英语口语", "英语900句经典版"})
        || Right(book, 4) == QStringLiteral("册视频版"))
        return 70;
    if (book == QStringLiteral("365天口语大全") && lesson < 73 && lesson % 2 == 0)
        return 30;
    return 100;
}

// Both devices of the backup engine closed and prepared: milliseconds, a Done report, video
// drawn into the video area. The device follows the extension of the file opened later.
void Playback::ResetBackupDevices()
{
    for (platform::MciDevice* device : {&w.MMControl2, &w.MMControl3}) {
        device->SetCommand(QStringLiteral("close"));
        device->Notify = true;
        device->Shareable = false;
        device->TimeFormat = 0;
    }
    w.MMControl2.SethWndDisplay(&w.Picture9);
}

void Playback::SetUpPlayers(const QString& book, int lesson)
{
    if (BackupEngine()) {
        ResetBackupDevices();
        return;
    }
    VideoForm* video = Players();
    if (!video)
        return;
    video->WindowsMediaPlayer1.settings.SetAutoStart(false);
    const bool automatic = w.TM15 == QStringLiteral("0");
    const int sentence = automatic ? CourseVolume(book, lesson) : CInt(Val(w.TM16));
    const int word = automatic ? kWordVolume : CInt(Val(w.TM17));
    video->WindowsMediaPlayer1.settings.SetVolume(sentence);
    video->WindowsMediaPlayer2.settings.SetVolume(word);
}

void Playback::VoiceSet()
{
    SetUpPlayers(w.CurrentBook, w.LessonIndex);
}

void Playback::NoteVoiceSet()
{
    SetUpPlayers(w.NoteCurrentBook, CInt(Val(w.NoteLessonIndex)));
    if (!BackupEngine() && app().VideoForm.Loaded())
        w.video.VideoSizeZoom();
}
