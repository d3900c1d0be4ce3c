#include "playback/playback.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"
#include "playback/chinese_speech.h"
#include "playback/english_speech.h"
#include "playback/player_window.h"
#include "video/video_form.h"

namespace {
bool g_mediaPlayerBroken = false;

// An untimed sentence of a self-built textbook is spoken, not played. The notebook's source counts too, as long as it names a self-built textbook.
bool IsUntimedSelfBuilt(const QString& record, const QString& book, const QString& noteBook)
{
    const QString selfBuilt = QStringLiteral("自建");
    return IsUntimedRecord(record) && (noteBook.contains(selfBuilt) || book.contains(selfBuilt));
}
}  // namespace

void Playback::SetMediaPlayerBroken(bool broken)
{
    g_mediaPlayerBroken = broken;
}

bool Playback::BackupEngine() const
{
    return w.Option3.Value();
}

bool Playback::LoadMediaPlayerWindow()
{
    if (g_mediaPlayerBroken)
        return false;
    VideoForm& video = app().VideoForm();
    w.WmpEnable = 1;
    video.WindowsMediaPlayer2.PlayStateChange = [this](int state) { WindowsMediaPlayer2_PlayStateChange(state); };
    return true;
}

bool MediaPlayerWindowBroken()
{
    return g_mediaPlayerBroken;
}

// The media-player window with both players, loaded on first use; null when it cannot load. A
// window that another path loaded (the video window shown, the volume window) gets its word-sound
// handler here.
VideoForm* Playback::Players()
{
    VideoForm* video = app().VideoForm.IfLoaded();
    if (video && video->WindowsMediaPlayer2.PlayStateChange)
        return video;
    return LoadMediaPlayerWindow() ? app().VideoForm.IfLoaded() : video;
}

void Playback::VoiceOpen()
{
    if (BackupEngine()) {
        w.MMControl2.FileName = w.GetCurrentPath;
        w.MMControl2.SetCommand(QStringLiteral("Open"));
        return;
    }
    VideoForm* video = Players();
    if (!video)
        return;
    video->WindowsMediaPlayer1.SetURL(w.GetCurrentPath);
    const bool normal = app().Form2().AllSpeedSet(0).Checked;
    video->WindowsMediaPlayer1.settings.SetRate(normal ? 1.0 : 0.5);
}

void Playback::VoiceClose()
{
    if (BackupEngine()) {
        w.MMControl2.FileName.clear();
        w.MMControl2.SetCommand(QStringLiteral("close"));
        return;
    }
    if (VideoForm* video = Players())
        video->WindowsMediaPlayer1.SetURL(QString());
}

// A voice whose player stalled is opened afresh before its next reading. A reading plays the
// sentence to its end, heard whole, and stops there.
void Playback::VoiceSetPosition(bool sentenceReading)
{
    if (std::exchange(w.VoiceStalled, false)) {
        VoiceClose();
        VoiceOpen();
    }
    if (BackupEngine()) {
        w.MMControl2.SetFrom(CLng(Val(w.S1)));
        return;
    }
    VideoForm* video = Players();
    if (!video)
        return;
    if (sentenceReading)
        video->WindowsMediaPlayer1.controls.SetCurrentSpan(Val(w.S1), Val(w.S2));
    else
        video->WindowsMediaPlayer1.controls.SetCurrentPosition(Val(w.S1));
}

void Playback::VoiceGetPosition()
{
    if (BackupEngine()) {
        w.GetCurrentPosition = double(w.MMControl2.Position());
        return;
    }
    if (VideoForm* video = Players())
        w.GetCurrentPosition = video->WindowsMediaPlayer1.controls.currentPosition();
}

void Playback::VoicePlay()
{
    if (IsUntimedSelfBuilt(w.BasicLabel(w.f).Caption(), w.CurrentBook, w.NoteCurrentBook)) {
        if (w.InputLoad == 0)
            SpeakUntimedSentence();
    } else {
        if (BackupEngine())
            w.MMControl2.SetCommand(QStringLiteral("play"));
        else if (VideoForm* video = Players())
            video->WindowsMediaPlayer1.controls.play();
        w.Timer25(kSpeakTickerJob).SetEnabled(true);
        w.ReadStartMs = w.ReadPolledMs = platform::Clock::NowMs();
        w.ReadWaitedMs = 0;
        w.ReadPlayerSeenPlaying = false;
    }
    // A Chinese reading still pending from the sentence before must not follow this one.
    if (Form16* chinese = app().Form16.IfLoaded())
        chinese->DropPendingReading();
    w.ABReadCommand.SetEnabled(true);
}

// The English speech window speaks the sentence; a speech still running is cut short first.
void Playback::SpeakUntimedSentence()
{
    if (w.TsRead == 1) {
        if (Form7* english = app().Form7.IfLoaded())
            english->TsPause();
        app().Form7.Unload();
    }
    Form7& english = app().Form7();
    english.SetTop(-8888);
    bool speak = true;
    if (w.ModeIndex == WordFillInMode)
        speak = app().Form2().ReadWordSen.Checked && w.PickReadSen;
    else if (w.ModeIndex == WordBrowseMode)
        speak = w.PickReadSen;
    if (speak)
        english.Command2_Click();
}

void Playback::VoicePause()
{
    if (BackupEngine())
        w.MMControl2.SetCommand(QStringLiteral("stop"));
    else if (VideoForm* video = Players())
        video->WindowsMediaPlayer1.controls.pause();
    CloseTimer();
    w.Timer25(kSpeakTickerJob).SetEnabled(false);
    // A sentence kept in silence (its recording broken or missing) stops counting its time too,
    // or the loop would end its reading and move on while paused.
    w.ReadStartMs = -1;
    if (!ABSectionSet())
        w.ABReadCommand.SetEnabled(false);
}
