#include "video/video.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "video/video_form.h"

namespace {
// The lesson player's place and size inside the video window for a course (twips before
// DpiRatio): the player stands out of the window on the left and top, so that the window shows an
// inner part of its picture.
struct PlayerPlace
{
    double left, top, height, width;
};

PlayerPlace PlaceFor(const QString& book, int lesson)
{
    const bool situations = book == QStringLiteral("实用英语情景会话");
    if (Right(book, 4) == QStringLiteral("册视频版") || (situations && lesson > 1))
        return {-150, -90, 2475, 3300};
    if (book == QStringLiteral("365天口语大全"))
        return {-105, 0, 2355, 3170};
    return {-30, 0, 2350, 3120};
}
}  // namespace

// Once at start-up: the lesson player no longer starts on a new file, and takes the open course's
// place in the video window until a size preset, the video mode or full screen places it again.
void Video::tly()
{
    VideoForm* video = app().VideoForm.IfLoaded();
    if (!DefaultEngine() || !video)
        return;
    platform::MediaPlayer& player = video->WindowsMediaPlayer1;
    player.settings.SetAutoStart(false);
    const PlayerPlace p = PlaceFor(w.CurrentBook, w.LessonIndex);
    const double r = w.DpiRatio;
    player.Move(p.left * r, p.top * r, p.width * r, p.height * r);
}

// The open course's place of the player kept in VideoLeft, VideoTop, VideoHeight and VideoWidth,
// then given to the player, whichever engine is chosen.
void Video::sdx()
{
    const PlayerPlace p = PlaceFor(w.CurrentBook, w.LessonIndex);
    const double r = w.DpiRatio;
    w.VideoLeft = p.left * r;
    w.VideoTop = p.top * r;
    w.VideoHeight = p.height * r;
    w.VideoWidth = p.width * r;
    if (VideoForm* video = app().VideoForm.IfLoaded())
        video->WindowsMediaPlayer1.Move(w.VideoLeft, w.VideoTop, w.VideoWidth, w.VideoHeight);
}
