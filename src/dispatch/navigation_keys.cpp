/*
 * Routes the space, paging, home and arrow keys to the word, sentence, dictation and exercise
 * code, chosen by the study mode in w.ModeIndex. Many steps first ask whether the matching button
 * is enabled, so a key keeps to the same limits as that button. In sentence typing, the paging and
 * up/down handlers finish by calling RefocusTyping. RightKey also keeps KeyReleased, which
 * FreshStepPress reads to tell a new press from a held key.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/keyboard.h"
#include "platform/vb.h"

namespace {
bool IsWordScreen(int mode)
{
    return mode == WordBrowseMode || mode == WordFillInMode;
}

bool IsDictation(int mode)
{
    return mode == WordDictationMode || mode == SentenceTypingMode || mode == ReverseDictationMode;
}
}  // namespace

void Dispatch::SpaceKey()
{
    if (w.ModeIndex == ReverseDictationMode || w.ModeIndex == WordDictationMode)
        w.dictation.GoOnFromDoneSentence();
}

void Dispatch::PageUpKey()
{
    if (IsWordScreen(w.ModeIndex)) {
        if (w.Command5.Enabled())
            w.words.BackWord();
        // Returns even with Command5 disabled, so on a word screen the key can't fall through to
        // the sentence buttons below.
        return;
    }
    if (w.SenBackCommand.Enabled()) {
        w.playback.SenBackCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            w.WriteText.SetText(QString());
    }
    if (w.ModeIndex == SentenceTypingMode)
        w.dictation.RefocusTyping();
}

void Dispatch::PageDownKey()
{
    if (IsWordScreen(w.ModeIndex)) {
        w.words.StepToNextWord();
        return;
    }
    if (w.SenNextCommand.Enabled()) {
        w.playback.SenNextCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            w.WriteText.SetText(QString());
    } else {
        // With SenNextCommand disabled the key runs SenBegainCommand_Click instead. Only the
        // branch above empties WriteText here.
        w.playback.SenBegainCommand_Click();
    }
    if (w.ModeIndex == SentenceTypingMode)
        w.dictation.RefocusTyping();
}

void Dispatch::HomeKey()
{
    if (w.ModeIndex == WordFillInMode) {
        // Cleared whether or not Command6 is enabled, so the flag is reset even when the jump
        // itself is refused.
        w.NoteReadSen = false;
        if (w.Command6.Enabled())
            w.words.WordFrist();
        return;
    }
    w.playback.SenFrist();
}

void Dispatch::LeftKey()
{
    // When word dictation fails one of the other two tests, the chain goes on to modes that can't
    // match either, and the key does nothing.
    if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0 && w.WriteCommand(6).Enabled())
        w.dictation.StepWord(false);
    else if (w.ModeIndex == ReverseDictationMode)
        w.dictation.OrderPointBack();
    else if (w.ModeIndex == WordFillInMode)
        w.exercises.ClearFillInBox();
}

void Dispatch::UpKey()
{
    if (IsDictation(w.ModeIndex)) {
        if (w.SenBackCommand.Enabled())
            w.playback.SenBackCommand_Click();
        if (w.ModeIndex == SentenceTypingMode)
            w.dictation.RefocusTyping();
    } else if (IsWordScreen(w.ModeIndex) && w.Command5.Enabled()) {
        w.words.BackWord();
    }
}

// Right accepts the word of dictation practice; with the sentence's words all done, a held key
// stops there and only a fresh press moves on.
bool Dispatch::FreshStepPress() const
{
    // RightKey leaves KeyReleased at 0, so a further press counts only after it has been set to 1
    // again. KeyRepeats is a second, separate check against auto-repeat.
    return w.KeyReleased == 1 && !platform::KeyRepeats();
}

void Dispatch::RightKey()
{
    w.FillActionCode = 4;
    if (w.ModeIndex == WordDictationMode && w.WriteTestMode == 0) {
        if (w.WriteCommand(5).Enabled())
            w.dictation.StepWord(true);
        else if (FreshStepPress())
            w.playback.NextSentenceOrEnd();
    } else if (w.ModeIndex == ReverseDictationMode) {
        w.dictation.OrderPointNext();
    } else if (w.ModeIndex == WordFillInMode) {
        w.exercises.FillInWordOrRefuse();
    }
    // Has to stay last: FreshStepPress reads the flag above, and clearing it earlier would refuse
    // every move to the next sentence from here.
    w.KeyReleased = 0;
}

void Dispatch::DownKey()
{
    if (IsDictation(w.ModeIndex)) {
        w.playback.NextSentenceOrEnd();
        if (w.ModeIndex == SentenceTypingMode)
            w.dictation.RefocusTyping();
    } else if (IsWordScreen(w.ModeIndex)) {
        w.words.StepToNextWord();
    }
}
