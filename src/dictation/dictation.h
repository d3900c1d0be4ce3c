#pragma once

#include <QString>

class Form1;

// Dictation, spelling and the hint panel.
class Dictation
{
public:
    explicit Dictation(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Puts the five slots of the hint panel back to their key captions.
    void SetCueStart();
    // The masked sentence of free spelling.
    void SetWriteSenEnglishLabel();
    // Lays out the free-spelling panel.
    void SetWriteSenLayout();
    // The sentence box of free spelling over its sizing label, its text where the label's is, and
    // the typing box under the box's left edge.
    void FitSentenceBox();
    // Moves the dictation box onto the first blank word.
    void WriteResults();
    // Reverse dictation: the pointer onto the first unfilled hidden word.
    void FindNextBack();
    // The text of the sentence-done banner of the dictation panels.
    void SetWritePicture();
    // Places the two beginner tips of word dictation.
    void SetUseNum();
    // True while word dictation's hint-button tip stands in view under its bar, over the
    // sentence's first line, where the study-count tag, a window above the main window, would
    // cover its text.
    bool HintButtonTipShown() const;
    // Hides the hint-button tip; the study-count tag comes back where it hid for the tip.
    void HideHintButtonTip();

    // Reverse dictation: places the word-level tip above the chosen hidden word.
    void SetBackXY();
    // Reverse dictation: shows the word-level tip for the chosen hidden word.
    void SetBackLevel();
    // Reverse dictation: hides the word-level tip.
    void SetBackNo();
    // Brings the dictation tab to the chosen dictation sub-mode.
    void ApplyWriteMode();
    // Widths of the five hint rows for the hint panel's width.
    void SetOrderWidth();
    // Lays out the button bars of the dictation panels.
    void SetModeCommand();
    // Free spelling's bar, fitted before its panel's settings icon.
    void LaySpellingBar();
    // One whole-sentence hint penalty (through ChargeScore).
    void SetShowEnglish();
    // Reverse dictation: the whole-sentence penalty, and every masked word readable on its mask.
    void RevealMaskedWords();
    // Word dictation: the deferred take of the word under the dictation box; it runs once.
    void DictationWordPickJob();
    // The deferred step to the next sentence once a sentence is done; it runs once.
    void NextSentenceJob();
    // The reverse-dictation panel Picture7(kReverseInputArea) and the result panel Picture7(kDictationStrip).
    void BackPanel_Click();
    void BackPanel_MouseDown(int Button);
    void DictationStrip_Click();
    void DictationStrip_MouseDown(int Button);
    void DictationStrip_MouseMove();
    // The clear icons of the reverse-dictation and the word-dictation boxes.
    void ClearBackBox();
    void ClearWriteWordBox();
    // Word dictation: shows every hidden word and the answer box over the current word.
    void WriteCueMode();
    // Word dictation's typing box: every change of its text (typed, or set by the program, which
    // runs this nested before the setting statement returns), its keys and its mouse-up.
    void WriteWordText_Change();
    void WriteWordText_KeyPress(int& KeyAscii);
    void WriteWordText_MouseUp(int Button);
    // The wrong-letter check of the box against the base form of the word at the box: the wrong
    // part is selected, the score charged and the word counted in the wrong-word file.
    void WordCheck();
    // Word dictation: the next letter of the word into the box, or on once the box holds it.
    void LetterFill();
    // The lesson's dictation tally from the stored sentence scores, drawn on the results strip.
    void RecountWriteScores();
    // Ends a running exam after its dictation step; outside an exam it does nothing.
    void WriteTestEnd();
    // Word dictation's button bar with its held repeats, its word labels, panel and Chinese line.
    void WriteCommand_MouseDown(int Index, int Button);
    void WriteCommand_MouseMove(int Index);
    void WriteCommand_MouseUp(int Index, int Button);
    void Timer16_Timer();
    void Timer17_Timer();
    void WriteWordLabel_MouseMove(int Index);
    void WriteWordLabel_MouseUp(int Index, int Button);
    void WriteWordModePicture_Click();
    void WriteWordModePicture_MouseDown(int Button);
    void WriteWordModePicture_MouseMove();
    void WriteWordChineseLabel_Click();
    // The two prompt labels of reverse dictation, by how the word to type is chosen.
    void BackCaption();
    // Fixes the step of each hint and the rows' order from the top by CueOrderMode (1 or 2).
    void WriteCueOrder();
    // Word dictation: fills the next word.
    void WritWordNext();
    // Free spelling: reveals the next letter.
    void WriteNextText();
    // Free spelling: takes the last revealed letter back.
    void WriteBackText();

    // Word dictation: clears the box or goes back one word and hides it again.
    void WritWordBack();
    // Reverse dictation: the pointer to the previous or next still-hidden word.
    void OrderPointBack();
    void OrderPointNext();
    // Restart the current sentence of word dictation and of reverse dictation.
    void WriteToRest();
    void BackToRest();
    // Reverse dictation's input box: every change of its text (typed, or set by the program,
    // which runs this nested before the setting statement returns) and every key it takes.
    void BackText_Change();
    void BackText_KeyPress(int& KeyAscii);
    // Reverse dictation: the test score of a complete sentence, stored once.
    void BackResults();
    // Counts one mistake of the pointed word in the lesson's wrong-word file. A save that fails
    // keeps the count for the next save and is told only when the sentence is left or the
    // lesson ends (TellWrongWordsUnsaved), so that no box stops the learner inside a word.
    void WrongWordList();
    void TellWrongWordsUnsaved();
    // Word dictation: leaves the answer box of the sentence reveal and returns to typing.
    void ReturnWrite();
    // The next progressive hint for word CueWordIndex: word dictation, reverse dictation.
    void SetClickLabel();
    void SetBackLabel();
    // The step to give next (CueStep) from the slots still showing their key captions, and the
    // hint of that step, or at step 6 the word finished.
    void SetCueNum();
    void tbm();
    // "当前已是第1句" for a second.
    void SetFristCue();
    // A retest: every dictation score of the lesson emptied and saved, the lesson not dictated
    // in the results list, the tally recounted.
    void ClearToResults();
    // Free spelling: the plain English sentence (a charged hint; after a check its first missed
    // letter marked) and the Chinese sentence (free). F10 and F11 run them too.
    void CueEnglishCommand_Click();
    void CueChineseCommand_Click();
    // Word dictation: fills the whole current word, or moves on from the sentence-done banner.
    void WordFill();
    // The hint panel: its place under the word, the five slots, its width, the small-hint charge
    // (through ChargeScore).
    void SetCueXY();
    void SetCueChineseLabel();
    void SetCueFristLabel();
    void SetWordReadLabel();
    void SetCuePronLabel();
    void SetCueWordTextLabel();
    void SetCueWidth();
    void SetCueFraction();
    // The five slots back to their key captions "(F1)" to "(F5)"; the last counts a study of
    // the current word.
    void CueChineseLabelF1();
    void CueFristLabelF2();
    void WordReadLabelF3();
    void CuePronLabelF4();
    void CueWordTextLabelF5();

    // A hint or a correction costs points of the sentence score SenFractionLabel, never below 0;
    // every charge goes through here.
    void ChargeScore(double points);

    // The hint keys outside the full text, for the word in hand of the mode: the meaning (F1),
    // one more first letter (F2), the sound (F3), the phonetic (F4) and the whole word (F5),
    // which pressed again on the same word accepts it in practice.
    void MeaningHint();
    void LetterHint();
    void SoundHint();
    void PhoneticHint();
    void WholeWordHint();
    // Word fill-in's hint of a kind (0 meaning, 1 first letters, 2 reading, 3 phonetic, 4 word).
    void FillInHint(int kind);
    // W: a finished word-dictation sentence hides its wrongly typed words again for retyping.
    void RetypeWrongWords();

    // What the keys do in word dictation, reverse dictation and sentence typing.
    // F7/F8, Left/Right in word dictation: back one word or on to the next; the word panel takes the keys.
    void StepWord(bool forward);
    // F6: the cue of the word in hand, or on from a finished sentence.
    void CueWordInHand();
    // Backspace: clears a finished word, else takes back a letter (in reverse dictation a
    // correction, which costs); in sentence typing it hides the done tip.
    void EraseLetter();
    // Space: a finished sentence goes on, or in test mode below the pass mark is done again.
    void GoOnFromDoneSentence();
    // F10 in reverse dictation: the English of the masked words shows.
    void ShowReverseEnglish();
    // F12 in sentence typing: the typing box starts again.
    void ClearTypingBox();
    // After a sentence step the typing panel takes the keys again.
    void RefocusTyping();
    // Reverse dictation's results strip under its completion prompt, while the prompt shows.
    void PlaceStripUnderReversePrompt();

private:
    void ReadHintWord(int token);
    void TakeHintWord();
    void PanelHint(void (Dictation::*slot)(), int key);
    bool IsHintPanelMode() const;
    // The word card's word (0), meaning (1) or phonetic (2).
    QString CardText(int row) const;
    void PlaceReverseHintPanel();
    void KeepHintPanelInside();
    void NextHintLetter();
    void WholeWordCharge();
    void ShowWholeWord();
    void AcceptShownWord();
    void AcceptReverseWord();
    // Every masked word of reverse dictation becomes readable on its mask.
    void ReadableMaskedWords();
    void EraseReverseLetter();
    void EraseWordLetter();
    // Word dictation: moves the typing box onto blank k; completes the sentence when none is left.
    bool MoveBoxToNextBlank();
    void CompleteWordSentence();
    void ScoreWordSentence();
    void FinishDictatedLesson();
    // The results-list mark of the open lesson: true for dictated ("★"). A mark that cannot be
    // stored is told; false when the list's write failed.
    bool MarkLessonResult(bool dictated);
    // Tells a failed score save; true when saved.
    bool TellScoreSave(bool saved);
    void TellEntryUnmarkable(const QString& heading, const QString& path, const QString& title, bool unmarked);
    // Word dictation's typing box: a space confirming a complete word, the fill-or-go-on of the
    // backslash key and of a click, the hint panel opened afresh under word k or reset to its start.
    void CountTypedWord();
    void FillOrGoOn();
    void OpenHintPanelAtWord(int k);
    void ResetHintPanel();
    void ConnectWordBar();
    // Reverse dictation: slot k is hidden (its back colour is the mask colour); the first hidden
    // slot, or one past the last; the marker and the level tag at the pointed slot.
    bool IsHiddenSlot(int k) const;
    int FirstHiddenSlot() const;
    void PlaceBackPointer();
    void CompleteReverseSentence();
    void StartPointing();
    void HideReverseWords();
    void ConnectReverseBox();
    void JudgeEndedWord();
    void MarkPointedWordWrong();
    void RecordPointedWordWrong();
    void FollowTypedText();
    void ShowTypedWordWaiting();
    void ConfirmTypedWord();
    void FillFromKey(bool wholeWord);
    void RewriteReverseWrongWords();
    // Hint panel: slot k (1 to 5) shows its hint rather than its key caption; the panel under
    // word k, `gap` twips below it; the next step for the word; the request after the fifth hint.
    bool SlotShown(int slot);
    void PlaceHintPanelUnder(int word, double gap);
    void NextHintStep();
    void FinishHintedWord();

    Form1& w;
};
