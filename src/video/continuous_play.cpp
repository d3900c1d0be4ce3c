#include "video/video.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dispatch/controls.h"
#include "menus/menu_holder.h"
#include "platform/media_player.h"
#include "sentence/controls.h"
#include "video/video_form.h"
#include "words/controls.h"

namespace {
// The pair of buttons tells what a click there does: play on, or pause.
void ShowPlayButton(Form1& w, bool play)
{
    w.VideoReadCommand.SetVisible(play);
    w.VideoPauseCommand.SetVisible(!play);
}

// Positions and sentence times are in the engine's unit: seconds, or milliseconds with the backup engine.
bool PastLessonEnd(const Form1& w, double p)
{
    return p - w.LessonEndBase > w.LessonEndSpan;
}

// A player that has run to the end of its file reads stopped after playing; the lesson is over
// then even when the last sentence's end lies past the file's end.
bool MediaEnded(const Form1& w)
{
    if (w.Option3.Value())
        return false;
    const VideoForm* video = app().VideoForm.IfLoaded();
    return video && video->WindowsMediaPlayer1.playState() == platform::MediaPlayer::wmppsStopped;
}

// A player standing at its file's end, or run out to it, has played the lesson out; with the
// engine's unit of seconds. A little short of the end still counts: the last position read
// before the end came lies a poll before it.
bool AtFileEnd(const Form1& w, double p)
{
    if (MediaEnded(w))
        return true;
    if (w.Option3.Value())
        return false;
    const VideoForm* video = app().VideoForm.IfLoaded();
    const double length = video ? video->WindowsMediaPlayer1.currentMedia.duration() : 0;
    return length > 0 && p >= length - 0.05;
}

// A video that could not be opened (missing, empty, cut or not a video) plays nothing: continuous
// play stops there rather than taking it as the lesson's end and opening the next lesson, which
// with a course of such files would open lesson after lesson without end.
bool MediaUnplayable(const Form1& w)
{
    if (w.Option3.Value())
        return false;
    VideoForm* video = app().VideoForm.IfLoaded();
    return video && video->WindowsMediaPlayer1.Backend().state() == platform::MediaBackend::State::Failed;
}

// Stops both reading loops, pauses, and shows the pause button while one sentence plays.
void StopForOneSentence(Form1& w)
{
    w.ReadTimer.SetEnabled(false);
    w.VideoTimer.SetEnabled(false);
    w.playback.VoicePause();
    ShowPlayButton(w, false);
}

void ShowSentence(Form1& w)
{
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
}
}  // namespace

// Continuous play resumes where the player stands, or from the first sentence after the lesson's
// end, which a recording shorter than its last sentence reaches at the end of its file.
void Video::VideoReadCommand_Click()
{
    ShowPlayButton(w, false);
    w.ReadTimer.SetEnabled(false);
    if (PastLessonEnd(w, w.GetCurrentPosition) || AtFileEnd(w, w.GetCurrentPosition)) {
        w.f = 1;
        ShowSentence(w);
        w.playback.VoiceSetPosition();
    }
    ShowSentence(w);
    w.playback.VoicePlay();
    w.VideoTimer.SetEnabled(true);
}

void Video::VideoPauseCommand_Click()
{
    ShowPlayButton(w, true);
    w.playback.VoicePause();
    w.VideoTimer.SetEnabled(false);
}

// One sentence at most per tick; the player plays on through the gap into the next sentence. The
// timer stops before the next lesson opens, so a refused next lesson is told once and leaves the
// lesson paused.
void Video::VideoTimer_Timer()
{
    w.playback.VoiceGetPosition();
    const double p = w.GetCurrentPosition;
    const int n = int(Val(w.SenCountLabel.Caption()));
    if (w.f < n && p > Val(w.S2)) {
        w.f = w.f + 1;
        ShowSentence(w);
    }
    if (!PastLessonEnd(w, p) && !MediaEnded(w))
        return;
    w.VideoTimer.SetEnabled(false);
    if (app().Form2().AutoNextLesson.Checked && !MediaUnplayable(w)) {
        const QString book = w.CurrentBook;
        const int lesson = w.LessonIndex;
        w.catalog.IntoNextLesson();
        if (w.CurrentBook != book || w.LessonIndex != lesson)
            return;
    }
    w.playback.VoicePause();
    ShowPlayButton(w, true);
}

void Video::VideoBegainCommand_Click()
{
    StopForOneSentence(w);
    w.playback.SenFrist();
    w.playback.VoicePause();
    ShowPlayButton(w, true);
}

void Video::VideoBackCommand_Click()
{
    StopForOneSentence(w);
    if (w.SenBackCommand.Enabled())
        w.playback.SenBackCommand_Click();
}

void Video::VideoNextCommand_Click()
{
    StopForOneSentence(w);
    if (w.SenNextCommand.Enabled())
        w.playback.SenNextCommand_Click();
    else if (app().Form2().AutoNextLesson.Checked)
        w.catalog.IntoNextLesson();
    else
        w.playback.SenFrist();
}

void Video::VideoPlayCommand_Click()
{
    w.ReadTimer.SetEnabled(false);
    w.VideoTimer.SetEnabled(false);
    w.playback.SenPlayCommand_Click();
}

void Video::VideoPlayCommand_MouseDown(int Button)
{
    if (Button == platform::vbRightButton && DefaultEngine())
        w.PopupMenu(app().Form2().RightMenu);
}

void Video::VideoNextCommand_MouseMove()
{
    if (w.f != int(Val(w.SenCountLabel.Caption())))
        return;
    w.Picture7(kVideoLastSentenceTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

void Video::Label3_Click(int Index)
{
    if (Index < 1 || Index > w.AllSenCount)
        return;
    ShowPlayButton(w, false);
    w.ReadTimer.SetEnabled(false);
    w.f = Index;
    ShowSentence(w);
    w.playback.VoiceSetPosition();
    w.playback.VoicePlay();
    w.VideoTimer.SetEnabled(true);
}

// The tip over a timeline cell shows its sentence's English text, kept inside the video panel.
void Video::Label3_MouseMove(int Index)
{
    platform::PictureBox& tip = w.Picture7(kVideoHoverTip);
    tip.SetVisible(true);
    if (Index == w.TimelineTipIndex)
        return;
    w.TimelineTipIndex = Index;
    const double d = w.DpiRatio;
    platform::Label& text = w.Label1(kVideoHoverText);
    text.SetCaption(w.EnglishTextLabel(Index).Caption());
    tip.SetWidth(text.Width() + 210 * d);
    double left = w.Label3(Index).Left();
    if (left + tip.Width() > w.VideoModePicture.Width())
        left = w.VideoModePicture.Width() - tip.Width() - 60 * d;
    tip.SetLeft(std::max(0.0, left));
}

void Video::Picture9_Click()
{
    if (w.VideoReadCommand.Visible())
        VideoReadCommand_Click();
    else
        VideoPauseCommand_Click();
    w.wordcard.HideCard();
}

void Video::Picture13_MouseDown(double X, double Y)
{
    w.DragOriginX = X;
    w.DragOriginY = Y;
}

void Video::Picture13_MouseMove(int Button, double X, double Y)
{
    if (Button != platform::vbLeftButton)
        return;
    w.Picture13.Move(w.Picture13.Left() - w.DragOriginX + X, w.Picture13.Top() - w.DragOriginY + Y);
}

void Video::VideoModePicture_MouseMove()
{
    w.Picture7(kVideoHoverTip).SetVisible(false);
    if (!w.WordEditMode)
        w.wordcard.HideCard();
}

// The timeline under the video area: one cell per sentence, neighbours overlapping by 15 twips, the
// last ending at the video area's right edge.
void Video::SetPos()
{
    const double d = w.DpiRatio;
    const double width = w.Picture8.Width();
    const int n = w.AllSenCount;
    platform::Label& first = w.Label3(0);
    first.SetTop(w.Picture8.Top() + w.Picture8.Height());
    if (n < 1) {
        w.Picture7(kVideoHoverTip).SetTop(first.Top() + 230 * d);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        platform::Label& cell = w.Label3(i);
        const platform::Label& before = w.Label3(i - 1);
        cell.Move(before.Left() + before.Width() - 15 * d, first.Top(), width / n + 15 * d, cell.Height());
        cell.SetVisible(true);
    }
    platform::Label& last = w.Label3(n);
    const double rest = w.Picture8.Left() + width - last.Left();
    if (rest >= 0)
        last.SetWidth(rest);
    w.Picture7(kVideoHoverTip).SetTop(first.Top() + 230 * d);
}
