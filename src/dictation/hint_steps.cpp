#include "dictation/dictation.h"

#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"

using namespace wordbox;

namespace {
// The counters of the three charges: small hints, and whole words and sentences.
void Charge(Form1& w, platform::Label& counter, double points)
{
    counter.SetCaption(CStr(Val(counter.Caption()) + 1));
    w.dictation.ChargeScore(points);
}
}  // namespace

// The step to give next: the lowest step whose slot still shows its key caption. Counts a study
// of the word.
void Dictation::SetCueNum()
{
    // Slots tested from the last step down, so the lowest unshown step wins.
    static constexpr int kSlotsByStep[2][5] = {{5, 4, 3, 2, 1}, {5, 1, 4, 2, 3}};
    const int* order = kSlotsByStep[w.CueOrderMode == 2 ? 1 : 0];
    for (int i = 0; i < 5; ++i)
        if (!SlotShown(order[i]))
            w.CueStep = 5 - i;
    w.words.WordStudyAdd();
}

// Gives the hint of step CueStep for the word whose card is loaded, or at step 6 finishes it.
void Dictation::tbm()
{
    const int s = w.CueStep;
    const bool test = w.WriteTestMode == 1;
    if (s == w.ah5) {
        if (w.ModeIndex == ReverseDictationMode)
            w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
        SetCueWordTextLabel();
        SetCueWidth();
        Charge(w, w.WordCueCountLabel, BandCharge(w, 15, 10, 5));
        return;
    }
    if (s == w.ah1) {
        SetCueChineseLabel();
        SetCueWidth();
    } else if (s == w.ah2) {
        ++w.wnt;
        SetCueFristLabel();
        SetCueWidth();
    } else if (s == w.ah3) {
        SetWordReadLabel();
        w.words.ReadWord();
    } else if (s == w.ah4) {
        SetCuePronLabel();
        SetCueWidth();
    } else if (s == 6) {
        FinishHintedWord();
        return;
    } else {
        return;
    }
    if (test)
        SetCueFraction();
}

// The request after the fifth hint: word dictation takes the word in practice, the recall
// screen uncovers it; reverse dictation's practice fills the pointed word.
void Dictation::FinishHintedWord()
{
    w.CueStep = 0;
    switch (w.ModeIndex) {
    case WordDictationMode:
        if (w.WriteTestMode == 0)
            WritWordNext();
        ++w.HintRoundCount;
        HideHintButtonTip();
        break;
    case ReverseDictationMode:
        if (w.WriteTestMode == 0) {
            w.words.GetWord();
            AcceptReverseWord();
        }
        break;
    default: {
        platform::Label& word = w.ClickWordLabel(w.CueWordIndex);
        word.SetForeColor(platform::vbBlack);
        word.SetBackColor(w.AllWordTextPicture.BackColor());
        w.ClickWordLine(w.CueWordIndex).SetVisible(false);
        w.WordCuePicture.SetVisible(false);
        break;
    }
    }
}

// The next hint for letter word CueWordIndex, the panel under the word.
void Dictation::SetClickLabel()
{
    const int k = w.CueWordIndex;
    if (!IsLetterWord(w, k))
        return;
    w.WordTokenIndex = k;
    w.words.GetWordToken();
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.WordCuePicture.SetVisible(true);
    NextHintStep();
    PlaceHintPanelUnder(k, 1700);
}

// The next hint for the pointed word of reverse dictation, under the input box after a key.
void Dictation::SetBackLabel()
{
    w.Picture7(kReversePointer).SetVisible(true);
    SetBackLevel();
    w.WordTokenIndex = w.BackWordIndex;
    w.words.GetWordToken();
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.WordCuePicture.SetVisible(true);
    NextHintStep();
    if (w.BackCueAtBox == 1)
        PlaceReverseHintPanel();
    else
        PlaceHintPanelUnder(w.BackClickIndex, 1760);
    KeepHintPanelInside();
}

void Dictation::NextHintStep()
{
    SetCueNum();
    bool all = true;
    for (int slot = 1; slot <= 5; ++slot)
        all = all && SlotShown(slot);
    if (all)
        w.CueStep = 6;
    tbm();
}

void Dictation::SetCueFraction()
{
    Charge(w, w.NextCueCountLabel, BandCharge(w, 3, 2, 1));
}

// The whole sentence revealed.
void Dictation::SetShowEnglish()
{
    Charge(w, w.WordCueCountLabel, BandCharge(w, 70, 50, 30));
}

// "当前已是第1句" for a second.
void Dictation::SetFristCue()
{
    w.Picture7(kFirstSentenceTip).SetVisible(true);
    w.Timer25(kHideEdgeTipJob).SetEnabled(true);
}
