#pragma once

#include <QString>

class Form1;

// Steps of word dictation that several files of this folder share.
namespace wordbox {

// Plays a feedback sound of \SETTING\Sound\ by its file name.
void PlaySound(const QString& file);
// Test mode takes the words from the keyboard only: the fills and clicks answer with this box.
void TellUseKeyboard();
// The texts are equal once both are lower-cased.
bool SameText(const QString& a, const QString& b);
// The word at the typing box, as its label shows it.
QString WordAtBox(Form1& w);
// The base form of the word at the box, read from its token; other subsystems read tokens of
// other words between two changes of the box, so it is read again where it is compared.
QString BaseFormAtBox(Form1& w);
// The box holds the word at it, or that word's base form.
bool BoxIsRight(Form1& w);
// Word k of the sentence is a letter word: its sentence-panel label has the hand pointer.
bool IsLetterWord(Form1& w, int k);
// The charge of the sentence's band of letter words: up to 5, up to 10, more.
double BandCharge(Form1& w, double few, double some, double many);
// The word-level tip window beside the typing box, shown while its option is ticked.
void PlaceLevelTip(Form1& w);
// The continue bubble's text, with the bubble and its frame sized to it.
void SetBubbleText(Form1& w, const QString& text);
// The continue bubble beside the done marker, in view or parked above the panel.
void PlaceBubble(Form1& w, bool inView);
// The box shows the first `count` letters of the word at it, caret at the end.
void ShowLeadingLetters(Form1& w, int count);
// Word k becomes the current word: read, spoken and its word card filled (not yet shown).
void TakeWordForCard(Form1& w, int k);
// The read-back of a word typed whole: word k becomes the sentence's current word and is spoken,
// its card opens at left, top (screen twips) in place of the hint panel, and the word screens'
// buttons follow the lesson's new words.
void ShowReadBackCard(Form1& w, int k, double left, double top);
// The box starts again at the sentence's first blank, empty, with the fill button on and the
// delete and next-sentence buttons off.
void StartAtFirstBlank(Form1& w);
// The sentence banner shows `text`, sized to it.
void ShowBannerText(Form1& w, const QString& text);
// The completion text of a dictation sentence, worded after the key or button that finished it
// (FillActionCode) in word dictation or reverse dictation; at the lesson's last sentence it
// names the step after it (LessonEndAction, set here).
QString CompletionText(Form1& w, bool reverse);

// The hint panel's word: token `token` of the sentence read and its word on the word card; the
// card's word (0), meaning (1) or phonetic (2); one more first letter (wnt), back to one after
// the whole word; the panel kept inside the window's right edge; the whole-word charge.
void ReadHintWord(Form1& w, int token);
QString HintCardText(int row);
void NextHintLetter(Form1& w);
void KeepHintPanelInside(Form1& w);
void WholeWordCharge(Form1& w);

// Reverse dictation: the pointed word stands uncovered and the pointer goes on; the fill of the
// pointed word by key or mouse (whole or one more letter, or the confirm or the next sentence
// once it stands whole), refused in test mode; `actionCode` words the completion prompt.
void AcceptReverseWord(Form1& w);
void FillPointedWord(Form1& w, bool wholeWord, int actionCode);
// What every fill by the mouse does first, whatever its button: the continue prompt worded for
// the mouse, the word card closed and the completion prompt's action code set.
void BeginFill(Form1& w, int actionCode);
}  // namespace wordbox
