#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "video/video_form.h"

namespace {
// The Chinese line of a mode and the placeholder shown in its place while it is hidden.
struct ChineseLine
{
    int mode;
    platform::Label* line;
    platform::Label* placeholder;
};
}  // namespace

// F1 to F5: in the full text the word and sentence tools, elsewhere the hints of the word in hand.
void Dispatch::F1Key()
{
    if (w.ModeIndex == FullTextMode)
        w.wordwindows.ShowWordSelector();
    else
        w.dictation.MeaningHint();
}

void Dispatch::F2Key()
{
    if (w.ModeIndex != FullTextMode)
        w.dictation.LetterHint();
    else if (w.ShowLessonMode == 0)
        w.notebook.ShowKeySenSelector();
    else
        platform::MsgBox(QStringLiteral("请在显示全文模式下使用重点句管理器"), platform::vbInformation,
                         QStringLiteral("提示"));
}

void Dispatch::F3Key()
{
    if (w.ModeIndex == FullTextMode)
        w.textview.SetAnnoShow();
    else
        w.dictation.SoundHint();
}

void Dispatch::F4Key()
{
    if (w.ModeIndex == FullTextMode)
        w.notebook.wsv();
    else
        w.dictation.PhoneticHint();
}

void Dispatch::F5Key()
{
    if (w.ModeIndex == FullTextMode)
        w.review.ShowLessonStatistics();
    w.dictation.WholeWordHint();
}

void Dispatch::F6Key()
{
    if (w.ModeIndex == FullTextMode)
        w.notebook.wsf();
    w.FillActionCode = 5;
    if (w.ModeIndex == WordDictationMode) {
        if (w.Picture7(kDictationDoneBanner).Visible()) {
            if (w.WriteTestMode == 0)
                w.playback.NextSentenceOrEnd();
        } else {
            w.CueWordIndex = w.WriteWordIndex;
            w.dictation.SetClickLabel();
        }
    } else if (w.ModeIndex == ReverseDictationMode) {
        if (w.Picture7(kReverseDoneBanner).Visible()) {
            w.playback.NextSentenceOrEnd();
        } else {
            w.CueWordIndex = w.BackWordIndex;
            w.dictation.SetBackLabel();
        }
    } else if (w.ModeIndex == WordFillInMode) {
        w.NoteReadSen = false;
        w.exercises.TextCueOrder();
    }
}

void Dispatch::F7Key()
{
    switch (w.ModeIndex) {
    case FullTextMode: w.review.ShowCourseReview(); break;
    case WordDictationMode:
        if (w.WriteTestMode == 0 && w.WriteCommand(6).Enabled())
            StepWordDictation(false);
        break;
    case WordFillInMode:
        w.NoteReadSen = false;
        ClearFillInBox();
        break;
    case ReverseDictationMode: w.dictation.OrderPointBack(); break;
    case SentenceTypingMode: w.dictation.WriteBackText(); break;
    default: break;
    }
}

void Dispatch::F8Key()
{
    w.FillActionCode = 7;
    if (w.ModeIndex == WordFillInMode) {
        w.NoteReadSen = false;
        FillInWordOrRefuse();
    } else if (w.ModeIndex == SentenceTypingMode) {
        w.dictation.WriteNextText();
    } else if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0) {
        if (w.WriteCommand(5).Enabled())
            StepWordDictation(true);
        else if (w.KeyReleased == 1)
            w.playback.NextSentenceOrEnd();
    }
    w.KeyReleased = 0;
    if (w.ModeIndex == ReverseDictationMode)
        w.dictation.OrderPointNext();
}

// F9 replays the sentence; with Ctrl held it first switches normal and slow speed.
void Dispatch::F9Key()
{
    if (w.CtrlHeld)
        ToggleSpeed();
    if (w.ModeIndex == WordFillInMode) {
        w.words.PlayWordSen();
        return;
    }
    w.playback.SenPlayCommand_Click();
    if (w.ModeIndex == WordBrowseMode) {
        w.PickReadSen = true;
        w.NoteReadSen = true;
        w.playback.SenPlayCommand_Click();
    }
}

// The speed switch goes through the speed menus' own routine, so it obeys the same rules: the
// backup engine has no speed, and the reading restarts at the new rate.
void Dispatch::ToggleSpeed()
{
    const bool slow = app().VideoForm.Loaded() && app().VideoForm().WindowsMediaPlayer1.settings.rate() == 0.5;
    w.SpeedChoice = slow ? 0 : 1;
    w.menus.SetRateMenu();
    if (w.Option3.Value())
        return;
    Form2& menus = app().Form2();
    for (MenuArray* group : {&menus.PlaySpeedSet, &menus.AllSpeedSet, &menus.RecordSpeedSet, &menus.BackSpeedSet,
                             &menus.OrderSpeedSet, &menus.MiniSpeedSet, &menus.ClickSpeedSet, &menus.PenSpeedSet,
                             &menus.WriteSpeedSet, &menus.CurrentWordSpeedSet, &menus.YlSpeedSet,
                             &menus.SenSpeedSet, &menus.VideoSpeedSet}) {
        (*group)(0).Checked = w.SpeedChoice == 0;
        (*group)(1).Checked = w.SpeedChoice == 1;
    }
}

void Dispatch::F10Key()
{
    switch (w.ModeIndex) {
    case ReverseDictationMode:
        for (int i = 1; i <= w.SenWordCount; ++i)
            if (w.BackLabel(i).BackColor() == w.Label1(kEnglishMask).BackColor())
                w.BackLabel(i).SetForeColor(platform::vbBlack);
        w.dictation.SetShowEnglish();
        break;
    case SentenceTypingMode: w.dictation.CueEnglishCommand_Click(); break;
    case WordFillInMode:
        w.FillActionCode = 9;
        w.NoteReadSen = false;
        FillInWordOrRefuse();
        break;
    case WordDictationMode: w.dictation.WriteCueMode(); break;
    default: break;
    }
}

// F11 shows the Chinese sentence in place of its placeholder, without cost.
void Dispatch::F11Key()
{
    if (w.ModeIndex == SentenceTypingMode) {
        w.dictation.CueChineseCommand_Click();
        return;
    }
    const ChineseLine lines[] = {{ReverseDictationMode, &w.Label1(kReverseChineseLine), &w.Label1(kReverseChineseMask)},
                                 {WordDictationMode, &w.WriteWordChineseLabel, &w.Label1(kDictationChineseMask)},
                                 {WordFillInMode, &w.Label1(kFillInChineseLine), &w.Label1(kFillInChineseMask)},
                                 {WordBrowseMode, &w.VoiceChineseTextLabel, &w.Label1(kWordBrowseChineseMask)}};
    for (const ChineseLine& c : lines) {
        if (c.mode != w.ModeIndex)
            continue;
        if (c.mode == WordFillInMode)
            w.NoteReadSen = false;
        if (c.mode == WordBrowseMode)
            c.line->SetMousePointer(platform::vbArrow);
        c.placeholder->SetVisible(false);
        c.line->SetVisible(true);
    }
}

void Dispatch::F12Key()
{
    switch (w.ModeIndex) {
    case WordDictationMode: w.dictation.WriteToRest(); break;
    case SentenceRecallMode: w.exercises.ClickModeRest(); break;
    case ReverseDictationMode: w.dictation.BackToRest(); break;
    case WordFillInMode:
        w.NoteReadSen = false;
        w.CurrentWordWriteText.SetText(QString());
        w.RevealedLetterCount = 0;
        break;
    case SentenceTypingMode:
        w.WriteText.SetText(QString());
        w.Picture7(kTypingDoneTip).SetVisible(false);
        break;
    default: break;
    }
}
