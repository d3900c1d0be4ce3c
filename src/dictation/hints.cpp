#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

// A hint or a correction costs points of the sentence score, written back as plain decimal
// text and never below 0.
void Dictation::ChargeScore(double points)
{
    const double left = Val(w.SenFractionLabel.Caption()) - points;
    w.SenFractionLabel.SetCaption(left < 0 ? QStringLiteral("0") : CStr(left));
}

// Reads a token of the sentence and fills the word card with its word.
void wordbox::ReadHintWord(Form1& w, int token)
{
    w.WordTokenIndex = token;
    w.words.GetWordToken();
    w.wordcard.FindWord(w.WordTokenBase);
}

void Dictation::ReadHintWord(int token)
{
    wordbox::ReadHintWord(w, token);
}

// The word the hint keys serve in each mode.
void Dictation::TakeHintWord()
{
    switch (w.ModeIndex) {
    case WordDictationMode:
        w.CueWordIndex = w.WriteWordIndex;
        ReadHintWord(w.CueWordIndex);
        break;
    case SentenceRecallMode: ReadHintWord(w.CueWordIndex); break;
    case ReverseDictationMode:
        w.Picture7(kReversePointer).SetVisible(true);
        SetBackLevel();
        w.CueWordIndex = w.BackWordIndex;
        ReadHintWord(w.CueWordIndex);
        break;
    case WordFillInMode:
        w.NoteReadSen = false;
        ReadHintWord(w.AllCurrentWord - w.AllWordScan);
        break;
    default: break;
    }
}

// Reverse dictation's hint panel stands under its typing box.
void Dictation::PlaceReverseHintPanel()
{
    w.WordCuePicture.SetLeft(w.BackText.Left() + w.Picture7(kReverseInputArea).Left() + w.BackModePicture.Left() - 15);
    w.WordCuePicture.SetTop(w.Picture7(kReverseInputArea).Top() + 2160 * w.DpiRatio);
}

void wordbox::KeepHintPanelInside(Form1& w)
{
    platform::PictureBox& panel = w.WordCuePicture;
    const double margin = 180 * w.DpiRatio;
    if (panel.Left() + panel.Width() > w.Width() - margin)
        panel.SetLeft(w.Width() - panel.Width() - margin);
}

void Dictation::KeepHintPanelInside()
{
    wordbox::KeepHintPanelInside(w);
}

// One more first letter per press, back to one after the whole word.
void wordbox::NextHintLetter(Form1& w)
{
    const int length = Len(HintCardText(0));
    w.wnt = w.wnt + 1;
    if (w.wnt > length)
        w.wnt = 1;
}

void Dictation::NextHintLetter()
{
    wordbox::NextHintLetter(w);
}

// The whole-word hint costs more the fewer letter words the sentence has.
void wordbox::WholeWordCharge(Form1& w)
{
    w.WordCueCountLabel.SetCaption(CStr(Val(w.WordCueCountLabel.Caption()) + 1));
    w.dictation.ChargeScore(BandCharge(w, 15, 10, 5));
}

void Dictation::WholeWordCharge()
{
    wordbox::WholeWordCharge(w);
}

// A hint of the panel for the word in hand in word dictation (4), sentence recall (8) and reverse
// dictation (11): the slot filled, the panel sized and kept inside the window; every hint but
// sentence recall's costs points, the whole word (F5) most. F2 shows one more first letter.
void Dictation::PanelHint(void (Dictation::*slot)(), int key)
{
    const int mode = w.ModeIndex;
    TakeHintWord();
    if (mode == WordDictationMode)
        SetCueXY();
    if ((mode == WordDictationMode && key != 4) || (mode == SentenceRecallMode && key != 1))
        w.WordCuePicture.SetVisible(true);
    if (mode == SentenceRecallMode && key == 4)
        w.WordCuePicture.SetFocus();
    if (key == 2)
        NextHintLetter();
    (this->*slot)();
    if (mode != SentenceRecallMode && key == 5)
        WholeWordCharge();
    else if (mode != SentenceRecallMode)
        SetCueFraction();
    SetCueWidth();
    if (mode == ReverseDictationMode)
        PlaceReverseHintPanel();
    KeepHintPanelInside();
    if (mode == ReverseDictationMode)
        w.WordCuePicture.SetVisible(true);
}

bool Dictation::IsHintPanelMode() const
{
    return w.ModeIndex == WordDictationMode || w.ModeIndex == SentenceRecallMode ||
           w.ModeIndex == ReverseDictationMode;
}

QString wordbox::HintCardText(int row)
{
    WordPictureForm& card = app().WordPictureForm();
    return row == 0 ? card.WordEnglishTextLabel.Caption()
                    : row == 1 ? card.WordChineseTextLabel.Caption() : card.WordPronTextLabel.Caption();
}

QString Dictation::CardText(int row) const
{
    return wordbox::HintCardText(row);
}

void Dictation::MeaningHint()
{
    if (w.ModeIndex == WordFillInMode) {
        FillInHint(0);
    } else if (w.ModeIndex == WordBrowseMode) {
        w.words.RevealMeaning();
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCueChineseLabel, 1);
    }
}

// Word fill-in's hints by key are its hints by kind (0 meaning to 4 word).
void Dictation::FillInHint(int kind)
{
    w.NoteReadSen = false;
    w.pmk = kind;
    w.exercises.TextWordMenu();
}

// Word fill-in shows one more first letter per press, starting past the letter its option
// already shows.
void Dictation::LetterHint()
{
    if (w.ModeIndex == WordFillInMode) {
        FillInHint(1);
        w.FillHintUsed = true;
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCueFristLabel, 2);
    }
}

// The word read aloud; the panel's reading slot is short, so the panel is not resized.
void Dictation::SoundHint()
{
    const int mode = w.ModeIndex;
    if (mode == WordFillInMode) {
        FillInHint(2);
    } else if (mode == WordBrowseMode) {
        w.playback.VoicePause();
        w.words.ReadWord();
    } else if (IsHintPanelMode()) {
        TakeHintWord();
        if (mode == WordDictationMode)
            SetCueXY();
        if (mode == SentenceRecallMode)
            w.WordCuePicture.SetVisible(true);
        SetWordReadLabel();
        w.words.ReadWord();
        if (mode == ReverseDictationMode)
            PlaceReverseHintPanel();
        w.WordCuePicture.SetVisible(true);
        if (mode != SentenceRecallMode)
            SetCueFraction();
    }
}

void Dictation::PhoneticHint()
{
    if (w.ModeIndex == WordFillInMode) {
        FillInHint(3);
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCuePronLabel, 4);
    }
}

// The whole word; pressed again on the same word it accepts the word in practice.
void Dictation::WholeWordHint()
{
    w.FillActionCode = 8;
    if (w.ModeIndex == WordFillInMode) {
        w.NoteReadSen = false;
        if (!w.CurrentWordTextLabel(0).Caption().isEmpty()) {
            if (w.TM48 == QStringLiteral("0"))
                w.exercises.hmk();
        } else {
            FillInHint(4);
            w.FillHintUsed = true;
        }
    }
    if (w.Picture7(kDictationDoneBanner).Visible() && w.ModeIndex == WordDictationMode && w.WriteTestMode == 0)
        w.playback.NextSentenceOrEnd();
    if (w.CueWordTextLabel.Caption() != CardText(0))
        ShowWholeWord();
    else
        AcceptShownWord();
}

void Dictation::ShowWholeWord()
{
    if (w.ModeIndex == ReverseDictationMode) {
        if (w.Picture7(kReverseDoneBanner).Visible()) {
            w.playback.NextSentenceOrEnd();
            return;
        }
        w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
        w.BackLabel(w.BackWordIndex).SetMousePointer(platform::vbArrow);
    }
    if (IsHintPanelMode())
        PanelHint(&Dictation::SetCueWordTextLabel, 5);
}

// The whole word pressed again: practice takes the word as written, sentence recall uncovers it.
void Dictation::AcceptShownWord()
{
    const bool practice = w.WriteTestMode == 0;
    if (w.ModeIndex == WordDictationMode && practice) {
        if (w.Picture7(kDictationDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        else
            WritWordNext();
    } else if (w.ModeIndex == ReverseDictationMode && practice) {
        if (w.Picture7(kReverseDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        else
            AcceptReverseWord();
    } else if (w.ModeIndex == SentenceRecallMode) {
        platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\MouUp.wav")));
        w.WordCuePicture.SetVisible(false);
        w.ClickWordLabel(w.CueWordIndex).SetForeColor(platform::vbBlack);
        w.ClickWordLabel(w.CueWordIndex).SetBackColor(w.AllWordTextPicture.BackColor());
        w.ClickWordLine(w.CueWordIndex).SetVisible(false);
    }
}

// Reverse dictation: the hidden word stands uncovered and the pointer goes to the next one.
void Dictation::AcceptReverseWord()
{
    wordbox::AcceptReverseWord(w);
}

void wordbox::AcceptReverseWord(Form1& w)
{
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    w.BackLabel(w.BackWordIndex).SetBackColor(page);
    w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
    w.dictation.FindNextBack();
    w.Picture7(kReversePointer).SetVisible(false);
    w.dictation.SetBackNo();
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\WordRight.wav")));
    for (int i = 1; i <= w.SenWordCount; ++i)
        if (w.BackLabel(i).BackColor() == mask)
            w.BackLabel(i).SetForeColor(mask);
}
