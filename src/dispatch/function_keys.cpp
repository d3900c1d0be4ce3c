/*
 * Maps the function keys to actions that depend on the current mode of the window. Each key method
 * looks at ModeIndex and calls the member that owns the action; a mode without a branch ignores
 * the key, apart from the calls and flags that stand outside the branches. FillActionCode records
 * which fill action was asked for and is set before the call. The fill-in branches of F6 to F12
 * also clear NoteReadSen first, except for the replay on F9.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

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
    // The selector of key sentences opens only when ShowLessonMode is 0, the whole text; in the
    // other full-text views a message explains this.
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
    // No else stands before this call, so it also runs in the full text after the statistics, and
    // WholeWordHint has to allow for that mode.
    w.dictation.WholeWordHint();
}

void Dispatch::F6Key()
{
    if (w.ModeIndex == FullTextMode)
        w.notebook.wsf();
    // The code is set in all modes, even where no branch below acts on it.
    w.FillActionCode = 5;
    if (w.ModeIndex == WordDictationMode || w.ModeIndex == ReverseDictationMode) {
        w.dictation.CueWordInHand();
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
        // Stepping back is limited to practice, where WriteTestMode is 0, and to moments when the
        // back button is enabled, so key and button agree.
        if (w.WriteTestMode == 0 && w.WriteCommand(6).Enabled())
            w.dictation.StepWord(false);
        break;
    case WordFillInMode:
        w.NoteReadSen = false;
        w.exercises.ClearFillInBox();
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
        w.exercises.FillInWordOrRefuse();
    } else if (w.ModeIndex == SentenceTypingMode) {
        w.dictation.WriteNextText();
    } else if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0) {
        // While the next button is enabled the key steps one word. Once it is disabled, a fresh
        // press goes on to the next sentence, and a held key does not run through sentences.
        if (w.WriteCommand(5).Enabled())
            w.dictation.StepWord(true);
        else if (FreshStepPress())
            w.playback.NextSentenceOrEnd();
    }
    // Cleared after the branches, so that FreshStepPress is asked before this press changes the
    // flag.
    w.KeyReleased = 0;
    if (w.ModeIndex == ReverseDictationMode)
        w.dictation.OrderPointNext();
}

// F9 replays the sentence; with Ctrl held it first switches normal and slow speed.
void Dispatch::F9Key()
{
    // The speed is switched before the replay starts, so the sentence is heard at the new speed at
    // once.
    if (w.CtrlHeld)
        w.menus.ToggleSpeed();
    if (w.ModeIndex == WordFillInMode) {
        w.words.PlayWordSen();
        return;
    }
    w.playback.SenPlayCommand_Click();
    if (w.ModeIndex == WordBrowseMode) {
        // Both flags are set between the two calls, so the second call is the one sure to see
        // them.
        w.PickReadSen = true;
        w.NoteReadSen = true;
        w.playback.SenPlayCommand_Click();
    }
}

void Dispatch::F10Key()
{
    switch (w.ModeIndex) {
    case ReverseDictationMode: w.dictation.ShowReverseEnglish(); break;
    case SentenceTypingMode: w.dictation.CueEnglishCommand_Click(); break;
    case WordFillInMode:
        // F8 calls the same routine with code 7, so the code is what tells the two keys apart and
        // must be set first.
        w.FillActionCode = 9;
        w.NoteReadSen = false;
        w.exercises.FillInWordOrRefuse();
        break;
    case WordDictationMode: w.dictation.WriteCueMode(); break;
    default: break;
    }
}

// F11 shows the Chinese sentence in place of its placeholder, without cost.
void Dispatch::F11Key()
{
    switch (w.ModeIndex) {
    case SentenceTypingMode: w.dictation.CueChineseCommand_Click(); break;
    case ReverseDictationMode: w.sentence.RevealChineseLine(kReverseChineseMask); break;
    case WordDictationMode: w.sentence.RevealChineseLine(kDictationChineseMask); break;
    case WordFillInMode:
        w.NoteReadSen = false;
        w.sentence.RevealChineseLine(kFillInChineseMask);
        break;
    case WordBrowseMode:
        // The pointer goes back to an arrow because the line no longer needs a click once it is
        // revealed.
        w.VoiceChineseTextLabel.SetMousePointer(platform::vbArrow);
        w.sentence.RevealChineseLine(kWordBrowseChineseMask);
        break;
    default: break;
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
        // F12 clears the answer in this mode, while F7 clears the box through a different routine.
        w.exercises.ClearFillInAnswer();
        break;
    case SentenceTypingMode: w.dictation.ClearTypingBox(); break;
    default: break;
    }
}
