#include "playback/playback.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "playback/chinese_speech.h"
#include "video/video_form.h"

namespace {
constexpr int kReadPollMs = 10;
// What a reading may take beyond the sentence's length before its player counts as stalled: the
// start of a voice that is still opening, and a busy machine.
constexpr std::int64_t kStallMarginMs = 4000;
// The most one poll counts towards that time, however long the window was busy before it.
constexpr std::int64_t kBusyStepMs = 250;

// The sentence player's own engine, whichever is in use.
platform::MediaBackend* SentenceBackend(Form1& w, VideoForm* video)
{
    if (w.Option3.Value())
        return &w.MMControl2.Backend();
    return video ? &video->WindowsMediaPlayer1.Backend() : nullptr;
}

// An advancer moves on once the mode's readings are reached or passed; a mode that reads
// nothing by itself never moves on.
bool ReadingsDone(int readCount, int done)
{
    return readCount > 0 && done >= readCount;
}

// While the player plays the last stretch before S2, the next poll is set for the moment the
// end is due instead of a whole poll later: the sentence then stops a millisecond or two past
// its end, not anywhere in the 10 ms after it. Any other poll keeps the 10 ms pace.
void AimNextPoll(Form1& w, double position)
{
    const platform::MediaBackend* backend = SentenceBackend(w, app().VideoForm.IfLoaded());
    const bool playing = backend && backend->state() == platform::MediaBackend::State::Playing;
    const double left = (Val(w.S2) - position) * (w.Option3.Value() ? 1 : 1000);
    int next = kReadPollMs;
    if (playing && left >= 0 && left < kReadPollMs)
        next = std::max(1, int(left) + 1);
    if (w.ReadTimer.Interval() != next)
        w.ReadTimer.SetInterval(next);
}
}  // namespace

platform::Timer* Playback::RepeatTimer(int mode)
{
    switch (mode) {
    case FullTextMode: return &w.Timer5;
    case SentenceStudyMode: return &w.Timer3;
    case WordDictationMode: return &w.Timer4;
    case WordBrowseMode: return &w.Timer25(kSentenceRepeatJob);
    case SentenceTypingMode: return &w.Timer7;
    case SentenceRecallMode: return &w.Timer6;
    case OrderingMode: return &w.Timer9;
    case ReverseDictationMode: return &w.Timer10;
    case MiniMode: return &w.Timer12;
    default: return nullptr;
    }
}

int Playback::ModeReadCount(int mode) const
{
    switch (mode) {
    case FullTextMode: return w.AllReadCount;
    case SentenceStudyMode: return w.SenReadCount;
    case WordDictationMode: return w.WriteReadCount;
    case WordBrowseMode: return w.RecordReadCount;
    case SentenceTypingMode: return w.PenReadCount;
    case SentenceRecallMode: return w.ClickReadCount;
    case OrderingMode: return w.OrderReadCount;
    case ReverseDictationMode: return w.BackReadCount;
    case MiniMode: return w.MiniReadCount;
    default: return 0;
    }
}

// Every reading of the current sentence starts alike: seek to S1, play, watch for the end.
void Playback::StartReading(bool closeTimers)
{
    VoiceSetPosition(true);
    VoicePlay();
    w.ReadTimer.SetEnabled(true);
    if (closeTimers)
        CloseTimer();
}

// Whether the loop has waited longer than the sentence's length at the speed it is read (slow
// reading takes twice as long) and the margin.
bool Playback::ReadingOverdue() const
{
    const double scale = w.Option3.Value() ? 1 : 1000;
    const double length = std::max(0.0, (Val(w.S2) - Val(w.S1)) * scale);
    const bool slow = !BackupEngine() && !app().Form2().AllSpeedSet(0).Checked;
    const auto bound = std::int64_t(length * (slow ? 2 : 1)) + kStallMarginMs;
    return w.ReadWaitedMs > bound;
}

// Besides the position passing S2: a recording that ran out before S2 ends the reading, and a
// player that cannot play (a missing or broken file) keeps the sentence's time in silence, so
// the loop never waits for ever. Nor does it for a player that says it plays, or opens, while its
// position stands still: past the sentence's length and a margin the reading ends, and the next
// one opens the voice afresh.
bool Playback::ReadingEnded()
{
    if (w.ReadStartMs < 0)
        return false;
    const platform::MediaBackend* backend = SentenceBackend(w, app().VideoForm.IfLoaded());
    const auto state = backend ? backend->state() : platform::MediaBackend::State::Closed;
    using State = platform::MediaBackend::State;
    if (state == State::Playing || state == State::Loading) {
        w.ReadPlayerSeenPlaying = w.ReadPlayerSeenPlaying || state == State::Playing;
        const std::int64_t now = platform::Clock::NowMs();
        w.ReadWaitedMs += std::min(now - std::exchange(w.ReadPolledMs, now), kBusyStepMs);
        if (!ReadingOverdue())
            return false;
        w.VoiceStalled = true;
        return true;
    }
    // A player that stopped, or paused by itself at the sentence's end, has read it.
    if (state == State::Stopped || state == State::Paused)
        return w.ReadPlayerSeenPlaying;
    if (state == State::Failed || state == State::Closed)
        return platform::Clock::NowMs() - w.ReadStartMs >= w.ReadInterval;
    return false;
}

void Playback::ReadTimer_Timer()
{
    VoiceGetPosition();
    double position = 0;
    if (!CDbl(CStr(w.GetCurrentPosition), position))
        return;
    if (!(position > Val(w.S2)) && !ReadingEnded()) {
        AimNextPoll(w, position);
        return;
    }
    const bool comparing = std::exchange(w.CompareWithRecording, false);
    VoicePause();
    w.VideoReadCommand.SetVisible(true);
    w.VideoPauseCommand.SetVisible(false);
    w.ReadTimer.SetEnabled(false);
    w.ReadTimer.SetInterval(kReadPollMs);
    if (comparing) {
        UserVoiceCommand_Click();
        return;
    }
    w.CurrentReadCount = w.CurrentReadCount + 1;
    if (platform::Timer* repeat = RepeatTimer(w.ModeIndex))
        repeat->SetEnabled(true);
    if ((w.ModeIndex == TextRecallMode || w.ModeIndex == WordFillInMode) && w.TM14 == QStringLiteral("1"))
        StartChineseReading();
    if (w.VoiceStalled)
        TellVoiceStalled();
}

// Told after the reading has ended, so that the loop goes on while the box is open.
void Playback::TellVoiceStalled()
{
    if (std::exchange(w.VoiceStallTold, true))
        return;
    platform::MsgBox(QStringLiteral("声音输出停止了：这一句没有读出声音。请检查扬声器和系统的声音设置；下次朗读时将重新打开本课的录音。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Playback::StartChineseReading()
{
    app().Form16().Command1_Click();
}

// One tick of a repeat timer: replay while readings are missing, else what follows the last.
void Playback::RepeatTick(int mode)
{
    if (platform::Timer* repeat = RepeatTimer(mode))
        repeat->SetEnabled(false);
    if (w.CurrentReadCount < ModeReadCount(mode)) {
        if (mode == FullTextMode) {
            w.sentence.ShowCurrentSen();
            w.words.GetWord();
        }
        StartReading();
        return;
    }
    AfterLastReading(mode);
}

void Playback::AfterLastReading(int mode)
{
    const bool movesOn = mode == FullTextMode || mode == SentenceStudyMode || mode == WordBrowseMode || mode == MiniMode;
    if (!movesOn) {
        if (w.TM14 == QStringLiteral("1"))
            StartChineseReading();
        return;
    }
    if (w.TM14 != QStringLiteral("0")) {
        StartChineseReading();
        return;
    }
    switch (mode) {
    case FullTextMode: AllNextSen(); break;
    case SentenceStudyMode: SenAutoRead(); break;
    case WordBrowseMode: w.words.WordNextSen(); break;
    default: MiniNextSen(); break;
    }
}

void Playback::Timer3_Timer() { RepeatTick(SentenceStudyMode); }
void Playback::Timer4_Timer() { RepeatTick(WordDictationMode); }
void Playback::Timer5_Timer() { RepeatTick(FullTextMode); }
void Playback::Timer6_Timer() { RepeatTick(SentenceRecallMode); }
void Playback::Timer7_Timer() { RepeatTick(SentenceTypingMode); }
void Playback::Timer9_Timer() { RepeatTick(OrderingMode); }
void Playback::Timer10_Timer() { RepeatTick(ReverseDictationMode); }
void Playback::Timer12_Timer() { RepeatTick(MiniMode); }

void Playback::SenAutoRead()
{
    if (w.PlayMode != 1 || !ReadingsDone(w.SenReadCount, w.CurrentReadCount))
        return;
    if (w.f < int(Val(w.SenCountLabel.Caption())))
        SenNextCommand_Click();
    else
        SenBegainCommand_Click();
}

// Continuous play is on unless its slot says "0", as its menu item shows it: a slot that no
// settings file filled does not leave the item ticked and the reading standing still.
void Playback::AllNextSen()
{
    if (w.TM24 != QStringLiteral("0") && w.SeeMode == 1 && ReadingsDone(w.AllReadCount, w.CurrentReadCount)) {
        w.Picture7(kTranslationTip).SetVisible(false);
        w.f = w.f + 1;
        const int count = int(Val(w.SenCountLabel.Caption()));
        if (w.f <= count) {
            w.sentence.ShowCurrentSen();
            w.CurrentReadCount = 0;
            w.words.GetWord();
            if (w.AllReadCount > 0)
                StartReading();
            w.wordcard.HideCard();
        } else {
            w.f = count;
            Form2& menus = app().Form2();
            if (menus.ReadEnd(2).Checked) {
                w.catalog.IntoNextLesson();
            } else if (menus.ReadEnd(1).Checked) {
                SenFrist();
                ResetTextPagesToTop();
            }
        }
    }
    KeepCurrentSentenceInView();
}

void Playback::ResetTextPagesToTop()
{
    const double thumbTop = 255 * w.DpiRatio;
    w.AllWordMainPicture.SetTop(0);
    w.AllWordMoveImage.SetTop(thumbTop);
    w.MainPicture.SetTop(0);
    w.MoveImage.SetTop(thumbTop);
}

// Scrolls the full text half a page (or to its end) when the current sentence's last word lies
// below the viewport, and places the scroll thumb for the new top.
void Playback::KeepCurrentSentenceInView()
{
    int last = 0;
    for (int i = w.AllWordTextLabel.UBound(); i >= 1; --i)
        if (w.AllWordLine(i).Visible()) {
            last = i;
            break;
        }
    const double view = w.AllWordTextPicture.Height(), page = w.AllWordMainPicture.Height();
    double top = w.AllWordMainPicture.Top();
    const platform::Label& word = w.AllWordTextLabel(last);
    if (top + word.Top() + word.Height() <= view)
        return;
    qint64 half = 0;
    IntDiv(CLng(view), 2, half);
    top = page - view + top >= double(half) ? top - double(half) : view - page;
    w.AllWordMainPicture.SetTop(top);
    double share = 0;
    if (!SafeDiv(-top, page - view, share))
        return;
    const double r = w.DpiRatio;
    const double track = w.AllWordDownCommand.Top() - w.AllWordUpCommand.Top() - w.AllWordMoveImage.Height() - 255 * r;
    w.AllWordMoveImage.SetTop(Int(share * 100) * track / 100 + 255 * r);
}

void Playback::MiniNextSen()
{
    if (!ReadingsDone(w.MiniReadCount, w.CurrentReadCount))
        return;
    if (w.f < int(Val(w.SenCountLabel.Caption())))
        SenNextCommand_Click();
    else if (w.MiniNextLesson == 0)
        SenFrist();
    else
        NextLessonOfMiniStrip();
}

// The next lesson of the course, or its first lesson after the last or a missing one: lesson
// nodes follow their course node in lesson order.
void Playback::NextLessonOfMiniStrip()
{
    w.LessonIndex = w.LessonIndex + 1;
    const QString file = ProgramPath(QStringLiteral("\\Book\\") + SafeName(w.CurrentBook) + QStringLiteral("\\")
                                     + CStr(w.LessonIndex) + QStringLiteral(".dat"));
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    if (w.LessonIndex <= int(Val(w.BookLessonCountLabel.Caption())) && exists)
        w.NodeIndex = w.NodeIndex + 1;
    else
        w.NodeIndex = w.NodeIndex - w.LessonIndex + 2;
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    w.catalog.TreeToNum();
    w.SenIndex = 1;
    w.lesson.LoadData();
    w.SetFocusTimer.SetEnabled(true);
}
