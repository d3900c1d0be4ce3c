#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "wordcard/level_tip.h"

using namespace wordbox;

namespace {
// Slot k is a blank again: its word in the page colour over its underline.
void MakeBlank(Form1& w, int k)
{
    w.WriteWordLabel(k).SetForeColor(w.AllWordTextPicture.BackColor());
    w.WriteWordLine(k).SetVisible(true);
}

// The box at the sentence's first word: the first word, or the second after a word that is
// no letter word.
bool AtFirstWord(Form1& w)
{
    const int k = w.WriteWordIndex;
    return k == 1 || (k == 2 && !BeginsWithLetter(w.SenWordLabel(1).Caption()));
}

int FirstLetterWord(Form1& w)
{
    for (int k = 1; k <= w.SenWordCount; ++k)
        if (IsLetterWord(w, k))
            return k;
    return w.SenWordCount + 1;
}

// The box over slot k, as wide as its word and at least one letter, with the reveal box on it.
void PutBoxOn(Form1& w, int k)
{
    platform::TextBox& box = w.WriteWordText;
    const platform::Label& word = w.WriteWordLabel(k);
    box.Move(word.Left(), word.Top(), word.Width(), box.Height());
    w.Timer25(kDictationLevelTipJob).SetEnabled(true);
    PlaceLevelTip(w);
    w.modes.SetFoc();
    box.Move(box.Left(), box.Top(), qMax(box.Width(), w.Label1(kDictationFontLabel2).Width()), word.Height());
    box.SetVisible(true);
    w.modes.SetFoc();
    w.Text1(kDictationAnswerBox).Move(box.Left(), box.Top(), box.Width(), box.Height());
}

void ShowWriteCommand4(Form1& w)
{
    w.WriteCommand(4).SetVisible(w.WriteTestMode != 0 || !w.WriteCommand(5).Enabled());
}
}  // namespace

// The word at the box is taken as written and the box goes on; no typed word is counted.
void Dictation::WritWordNext()
{
    w.WordCuePicture.SetVisible(false);
    w.WriteCommand(6).SetEnabled(true);
    PlaySound(QStringLiteral("WordRight.wav"));
    WriteResults();
    w.WriteWordText.SetText(QString());
    w.WriteLetterCount = 0;
}

// A box with text is emptied; an empty box goes back to the letter word before it (from a
// complete sentence, its last one), which becomes a blank again.
void Dictation::WritWordBack()
{
    platform::TextBox& box = w.WriteWordText;
    if (!box.Text().isEmpty()) {
        box.SetText(QString());
        w.modes.SetFoc();
        w.WriteLetterCount = 0;
        w.WriteWordDoneCount = 0;
        if (AtFirstWord(w))
            w.WriteCommand(6).SetEnabled(false);
        return;
    }
    w.wnt = 0;
    w.WordCuePicture.SetVisible(false);
    const int first = FirstLetterWord(w);
    w.WriteCommand(5).SetEnabled(true);
    int k = w.WriteWordIndex;
    if (w.Picture7(kDictationDoneBanner).Visible())
        ++k;
    w.Picture7(kDictationDoneBanner).SetVisible(false);
    do
        --k;
    while (k > first && !IsLetterWord(w, k));
    if (k < 1)
        return;                  // no word to go back to: the delete button guards this
    w.WriteWordIndex = k;
    MakeBlank(w, k);
    PutBoxOn(w, k);
    w.WriteCommand(6).SetEnabled(k > first);
    box.SetText(QString());
    w.WriteLetterCount = 0;
    if (!w.FillRepeating)
        w.Timer20.SetEnabled(true);
    PlaySound(QStringLiteral("WordRight.wav"));
    w.CueWordIndex = k;
    w.WordTokenIndex = k;
    w.words.GetWordToken();
    w.CurrentWord = w.WordTokenBase;
    ShowWriteCommand4(w);
}

// The sentence starts again: every letter word a blank, the score 100, the counters 0, the box
// on the first blank and the sentence played again.
void Dictation::WriteToRest()
{
    w.Label1(kDictationWrongWords).SetCaption(QStringLiteral("*"));
    w.CurrentWriteCount = 0;
    for (int k = 1; k <= w.SenWordCount; ++k) {
        if (w.WriteWordLabel(k).MousePointer() == platform::vbCustom) {
            MakeBlank(w, k);
        } else {
            w.WriteWordLabel(k).SetForeColor(platform::vbBlack);
            w.WriteWordLine(k).SetVisible(false);
        }
    }
    StartAtFirstBlank(w);
    for (platform::Label* counter : {&w.WrongCountLabel, &w.NextCueCountLabel, &w.WordCueCountLabel})
        counter->SetCaption(QStringLiteral("0"));
    w.SenFractionLabel.SetCaption(QStringLiteral("100"));
    w.playback.SenPlaySound();
    w.Text1(kDictationAnswerBox).SetVisible(false);
}

// The whole word into the box (its change shows the done marker); once the box holds the word
// as shown, on to the next. With the banner up, on to the next sentence.
void Dictation::WordFill()
{
    if (w.Picture7(kDictationDoneBanner).Visible()) {
        w.playback.NextSentenceOrEnd();
        return;
    }
    const QString word = WordAtBox(w);
    platform::TextBox& box = w.WriteWordText;
    if (box.Text() == word) {
        w.wordcard.HideCard();
        WritWordNext();
        return;
    }
    box.SetText(word);
    box.SetSelStart(Len(word));
    ++w.WriteFillCount;
    PlaceBubble(w, w.WriteFillCount == 1 && w.UseNum < 3);
}

// One more letter of the word into the box in practice, on once the box holds it; test mode
// takes the keyboard only.
void Dictation::LetterFill()
{
    if (w.Picture7(kDictationDoneBanner).Visible()) {
        w.playback.NextSentenceOrEnd();
        return;
    }
    if (w.WriteTestMode != 0) {
        TellUseKeyboard();
        return;
    }
    w.FillActionCode = 6;
    const bool goesOn = BoxIsRight(w);
    FillOrGoOn();
    if (goesOn) {
        ++w.WriteFillCount;
        w.wordcard.HideCard();
    } else {
        w.modes.SetFoc();
    }
}

// The whole sentence shows for a look, at the reveal's charge: the blanks take the reveal box's
// colour and the reveal box stands in for the typing box.
void Dictation::WriteCueMode()
{
    SetShowEnglish();
    platform::TextBox& reveal = w.Text1(kDictationAnswerBox);
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    for (int k = 1; k <= w.SenWordCount; ++k) {
        if (!w.WriteWordLine(k).Visible())
            continue;
        w.WriteWordLabel(k).SetForeColor(reveal.ForeColor());
        w.WriteWordLabel(k).SetBackColor(page);
    }
    w.WriteWordText.SetVisible(false);
    app().Form26().SetVisible(false);
    reveal.SetFontName(w.SenWordLabel(0).Font().Name);
    reveal.SetFontSize(w.SenWordLabel(0).Font().Size);
    reveal.SetBackColor(page);
    reveal.SetVisible(true);
    reveal.SetText(WordAtBox(w));
    reveal.SetFocus();
    reveal.SetSelStart(0);
}
