#include "video/video_form.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/screen.h"
#include "video/subtitle_bar.h"
#include "video/word_clicks.h"
#include "words/controls.h"

namespace {
const QString kFullScreenOff = QStringLiteral("全屏播放");

bool FullScreenOn()
{
    const Form2* menus = app().Form2.IfLoaded();
    return menus && menus->AllScreen.Caption != kFullScreenOff;
}

// The player pauses a sentence that word browse, word fill-in or the notebook step to silently.
bool SilentScreen(const Form1& w)
{
    return w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode || w.CurrentBook == NotebookCourse();
}
}  // namespace

void VideoForm::WindowsMediaPlayer1_PlayStateChange()
{
    Form1* main = app().Form1.IfLoaded();
    if (!main)
        return;
    Form1& w = *main;
    if (WindowsMediaPlayer1.playState() == platform::MediaPlayer::wmppsPlaying && !w.NoteReadSen && SilentScreen(w))
        w.playback.VoicePause();
    const double r = Ratio > 0 ? Ratio : w.DpiRatio;
    if (w.ModeIndex != VideoMode) {
        Move(w.Left() + 105 * r, w.Top() + 1670 * r);
    } else if (!FullScreenOn()) {
        Move(w.Left() + w.VideoModePicture.Left() + 75 * r, w.Top() + 2030 * r, w.Picture8.Width(),
             w.Picture8.Height());
        WindowsMediaPlayer1.Move(0, 0, Width(), Height());
    }
}

void VideoForm::WindowsMediaPlayer1_DoubleClick()
{
    if (WindowsMediaPlayer1.fullScreen())
        WindowsMediaPlayer1.SetFullScreen(false);
    app().Form2().xxcc();
    if (Form1* w = app().Form1.IfLoaded())
        w->video.VideoReadCommand_Click();
}

// In the video mode a press on a subtitle word picks it; a left press beside the words plays or
// pauses; any press held 300 ms switches to a word screen.
void VideoForm::WindowsMediaPlayer1_MouseDown(int Button)
{
    Form1* main = app().Form1.IfLoaded();
    if (!main)
        return;
    Form1& w = *main;
    w.VideoButton = Button;
    w.modes.SetFoc();
    if (w.ModeIndex != VideoMode)
        return;
    w.VideoWrite = true;
    w.Timer25(w.AllMiniWord ? kSentenceLongPressFillInJob : kSentenceLongPressBrowseJob).SetEnabled(true);
    const QPointF p = platform::Screen::CursorPos();
    if (InsideSubtitleWords(w, p)) {
        if (const int piece = SubtitlePieceAt(w, p)) {
            app().Form15().VideoIndex = piece;
            w.video.VideoWord();
        }
        return;
    }
    if (Button != platform::vbLeftButton)
        return;
    if (w.VideoReadCommand.Visible())
        w.video.VideoReadCommand_Click();
    else
        w.video.VideoPauseCommand_Click();
    w.video.xdp();
}

// At full screen the pointer near the top edge, or near the subtitle bar and below, asks for the
// toolbar; beside the words the word card and the timeline tip go.
void VideoForm::WindowsMediaPlayer1_MouseMove()
{
    Form1* main = app().Form1.IfLoaded();
    if (!main)
        return;
    Form1& w = *main;
    const QPointF p = platform::Screen::CursorPos();
    const double r = Ratio > 0 ? Ratio : w.DpiRatio;
    if (FullScreenOn()) {
        const double barTop = app().Form15().Top();
        const bool bare = 1500 * r < p.y() && p.y() < barTop - 500 * r;
        const QString state = bare ? QStringLiteral("全屏模式") : QStringLiteral("显示工具栏");
        if (Text1.Text() != state)
            Text1.SetText(state);
    }
    if (InsideSubtitleWords(w, p, 90))
        return;
    if (!w.WordEditMode)
        w.wordcard.HideCard();
    w.Picture7(kVideoHoverTip).SetVisible(false);
}

void VideoForm::WindowsMediaPlayer1_MouseUp(int Button)
{
    Form1* main = app().Form1.IfLoaded();
    if (!main)
        return;
    Form1& w = *main;
    if (w.ModeIndex != VideoMode) {
        w.PopupMenu(app().Form4().VideoWin);
        return;
    }
    w.VideoWrite = false;
    w.Timer25(kSentenceLongPressBrowseJob).SetEnabled(false);
    w.Timer25(kSentenceLongPressFillInJob).SetEnabled(false);
    if (Button != platform::vbRightButton || InsideSubtitleWords(w, platform::Screen::CursorPos()))
        return;
    w.PopupMenu(app().Form2().VideoModeSet);
}
