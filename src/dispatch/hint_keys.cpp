/*
 * Gives the hints for the word in hand on F1 to F5: meaning, first letters, sound, phonetics and
 * whole word. A key first has the mode's word looked up into the word card, then copies a row of
 * that card into a hint slot. Word dictation, sentence recall and reverse dictation share one
 * floating panel, while word fill-in writes to its own labels and word browse uses what the card
 * already holds. Charges lower the sentence score, except in sentence recall. The lookup must come
 * before the slot is filled, or the hint would show the previous word.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
// A score label lowered by a charge: written back as plain decimal text, "0" below 0.
void Charge(platform::Label& score, double amount)
{
    // A score of 12 charged 15 leaves -3 and is written as "0", so the score never shows a
    // negative number.
    const double left = Val(score.Caption()) - amount;
    score.SetCaption(left < 0 ? QStringLiteral("0") : CStr(left));
}
}  // namespace

// Reads token CueWordIndex of the sentence into the word card.
void Dispatch::ReadHintWord()
{
    // The index goes in first and the lookup comes last, since FindWord takes the base form that
    // belongs to the token just read.
    w.WordTokenIndex = w.CueWordIndex;
    w.words.GetWordToken();
    w.wordcard.FindWord(w.WordTokenBase);
}

// The word the hint keys serve in each mode.
void Dispatch::TakeHintWord()
{
    // Sentence recall uses CueWordIndex as it stands, so the word must have been chosen
    // beforehand. Modes without a case leave the card unchanged.
    switch (w.ModeIndex) {
    case WordDictationMode:
        w.CueWordIndex = w.WriteWordIndex;
        ReadHintWord();
        break;
    case SentenceRecallMode: ReadHintWord(); break;
    case ReverseDictationMode:
        w.Picture7(24).SetVisible(true);
        w.dictation.SetBackLevel();
        w.CueWordIndex = w.BackWordIndex;
        ReadHintWord();
        break;
    case WordFillInMode:
        w.NoteReadSen = false;
        // The running word number less the words scanned before gives the position in the
        // sentence: 57 less 50 is token 7.
        w.WordTokenIndex = w.AllCurrentWord - w.AllWordScan;
        w.words.GetWordToken();
        w.wordcard.FindWord(w.WordTokenBase);
        break;
    default: break;
    }
}

// Reverse dictation's hint panel stands under its typing box.
void Dispatch::PlaceReverseHintPanel()
{
    // The lefts of the box, its panel and the mode panel are added to get a position in the
    // window. Lefts of 300, 600 and 1200 give 2085 after the 15 is taken off.
    w.WordCuePicture.SetLeft(w.BackText.Left() + w.Picture7(3).Left() + w.BackModePicture.Left() - 15);
    w.WordCuePicture.SetTop(w.Picture7(3).Top() + 2160 * w.DpiRatio);
}

void Dispatch::KeepHintPanelInside()
{
    platform::PictureBox& panel = w.WordCuePicture;
    // Only the right edge is checked. In a window 12000 wide with a ratio of 1, a panel 3000 wide
    // is pulled back to 8820 if it stands further right.
    const double margin = 180 * w.DpiRatio;
    if (panel.Left() + panel.Width() > w.Width() - margin)
        panel.SetLeft(w.Width() - panel.Width() - margin);
}

// One more first letter per press, back to one after the whole word.
void Dispatch::NextHintLetter()
{
    // For a three-letter word the count runs 1, 2, 3 and then 1 again. An empty card text also
    // gives 1.
    const int length = Len(CardText(0));
    w.wnt = w.wnt + 1;
    if (w.wnt > length)
        w.wnt = 1;
}

// The whole-word hint costs more the fewer words the sentence has to write.
void Dispatch::WholeWordCharge()
{
    w.WordCueCountLabel.SetCaption(CStr(Val(w.WordCueCountLabel.Caption()) + 1));
    // Up to 5 words cost 15 points, 6 to 10 cost 10, and more cost 5.
    const double amount = w.WriteWordNum <= 5 ? 15 : w.WriteWordNum <= 10 ? 10 : 5;
    Charge(w.SenFractionLabel, amount);
}

// The meaning of word browse revealed, with its dictionary entry.
void Dispatch::RevealMeaning()
{
    w.Label1(144).SetForeColor(platform::RGB(0, 0, 0));
    w.Label1(144).SetCaption(CardText(1));
    w.RichTextBox5.SetVisible(true);
    w.Picture7(62).SetVisible(true);
}

// A hint of the panel for the word in hand in word dictation (4), sentence recall (8) and reverse
// dictation (11): the slot filled, the panel sized and kept inside the window; every hint but
// sentence recall's costs points, the whole word (F5) most. F2 shows one more first letter.
void Dispatch::PanelHint(void (Dictation::*slot)(), int key)
{
    const int mode = w.ModeIndex;
    TakeHintWord();
    if (mode == WordDictationMode)
        w.dictation.SetCueXY();
    if ((mode == WordDictationMode && key != 4) || (mode == SentenceRecallMode && key != 1))
        w.WordCuePicture.SetVisible(true);
    if (mode == SentenceRecallMode && key == 4)
        w.WordCuePicture.SetFocus();
    // The letter count moves on before the slot is filled, so that the slot shows the new number
    // of letters.
    if (key == 2)
        NextHintLetter();
    (w.dictation.*slot)();
    // F5 takes its own larger charge in place of the usual one, never both.
    if (mode != SentenceRecallMode && key == 5)
        WholeWordCharge();
    else if (mode != SentenceRecallMode)
        w.dictation.SetCueFraction();
    // The width is set once the slot has its text. The right-edge check needs the final width and
    // position, so it comes after both.
    w.dictation.SetCueWidth();
    if (mode == ReverseDictationMode)
        PlaceReverseHintPanel();
    KeepHintPanelInside();
    // In reverse dictation the panel is shown last, so it does not appear at its old place first.
    if (mode == ReverseDictationMode)
        w.WordCuePicture.SetVisible(true);
}

bool Dispatch::IsHintPanelMode() const
{
    return w.ModeIndex == WordDictationMode || w.ModeIndex == SentenceRecallMode ||
           w.ModeIndex == ReverseDictationMode;
}

QString Dispatch::CardText(int row) const
{
    // Row 0 is the English word, row 1 the Chinese meaning, and other values give the
    // pronunciation.
    WordPictureForm& card = app().WordPictureForm();
    return row == 0 ? card.WordEnglishTextLabel.Caption()
                    : row == 1 ? card.WordChineseTextLabel.Caption() : card.WordPronTextLabel.Caption();
}

void Dispatch::F1Key()
{
    if (w.ModeIndex == FullTextMode) {
        w.wordwindows.ShowWordSelector();
    } else if (w.ModeIndex == WordFillInMode) {
        TakeHintWord();
        w.CurrentWordTextLabel(1).SetCaption(CardText(1) + QStringLiteral("  "));
        w.words.SetCue();
    } else if (w.ModeIndex == WordBrowseMode) {
        // No lookup is made here, so the meaning shown is that of the word already on the card.
        RevealMeaning();
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCueChineseLabel, 1);
    }
}

void Dispatch::F2Key()
{
    if (w.ModeIndex == FullTextMode) {
        if (w.ShowLessonMode == 0)
            w.notebook.ShowKeySenSelector();
        else
            platform::MsgBox(QStringLiteral("请在显示全文模式下使用重点句管理器"), platform::vbInformation,
                             QStringLiteral("提示"));
    } else if (w.ModeIndex == WordFillInMode) {
        TakeHintWord();
        const QString word = CardText(0);
        // With this menu item checked the first press starts from two letters, because the count
        // goes from 0 to 1 and then to 2. A one-letter word wraps back to 1.
        if (w.wnp == 0 && app().Form2().CurrentWordFrist.Checked)
            w.wnp = 1;
        w.wnp = w.wnp + 1;
        if (w.wnp > Len(word))
            w.wnp = 1;
        w.CurrentWordTextLabel(3).SetCaption(Left(word, w.wnp) + QStringLiteral("   "));
        w.words.SetCue();
        // Marks that letters of the answer were given away; F5 sets the same flag, while the
        // meaning and the phonetics do not.
        w.FillHintUsed = true;
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCueFristLabel, 2);
    }
}

// F3 reads the word aloud; its slot text is short, so the panel is not resized.
void Dispatch::F3Key()
{
    const int mode = w.ModeIndex;
    if (mode == FullTextMode) {
        w.textview.SetAnnoShow();
    } else if (mode == WordFillInMode) {
        TakeHintWord();
        w.words.ReadWord();
        w.CurrentWordTextLabel(4).SetCaption(QStringLiteral("复读"));
    } else if (mode == WordBrowseMode) {
        w.playback.VoicePause();
        w.words.ReadWord();
    } else if (IsHintPanelMode()) {
        // F3 takes its own path instead of PanelHint, so the lookup, placing and charge are
        // repeated here and must be kept in step with it.
        TakeHintWord();
        if (mode == WordDictationMode)
            w.dictation.SetCueXY();
        if (mode == SentenceRecallMode)
            w.WordCuePicture.SetVisible(true);
        w.dictation.SetWordReadLabel();
        w.words.ReadWord();
        if (mode == ReverseDictationMode)
            PlaceReverseHintPanel();
        w.WordCuePicture.SetVisible(true);
        if (mode != SentenceRecallMode)
            w.dictation.SetCueFraction();
    }
}

void Dispatch::F4Key()
{
    if (w.ModeIndex == FullTextMode) {
        w.notebook.wsv();
    } else if (w.ModeIndex == WordFillInMode) {
        TakeHintWord();
        w.CurrentWordTextLabel(2).SetCaption(CardText(2) + QStringLiteral("   "));
        w.words.SetCue();
    } else if (IsHintPanelMode()) {
        PanelHint(&Dictation::SetCuePronLabel, 4);
    }
}

// F5 shows the whole word; pressed again on the same word it accepts the word in practice.
void Dispatch::F5Key()
{
    if (w.ModeIndex == FullTextMode)
        w.review.ShowLessonStatistics();
    w.FillActionCode = 8;
    if (w.ModeIndex == WordFillInMode) {
        w.NoteReadSen = false;
        // In word fill-in a filled whole-word label is the sign of a second press, so a new word
        // has to start with this label empty.
        if (!w.CurrentWordTextLabel(0).Caption().isEmpty()) {
            if (w.TM48 == QStringLiteral("0"))
                w.exercises.hmk();
        } else {
            TakeHintWord();
            w.CurrentWordTextLabel(0).SetCaption(CardText(0) + QStringLiteral("  "));
            w.words.SetCue();
            w.FillHintUsed = true;
        }
    }
    if (w.Picture7(5).Visible() && w.ModeIndex == WordDictationMode && w.WriteTestMode == 0)
        w.playback.NextSentenceOrEnd();
    // The comparison uses the card as it was before this press. If the slot already holds the
    // card's word the press counts as the second; otherwise the word is looked up and shown.
    if (w.CueWordTextLabel.Caption() != CardText(0))
        F5WholeWord();
    else
        F5SecondPress();
}

void Dispatch::F5WholeWord()
{
    if (w.ModeIndex == ReverseDictationMode) {
        // With this panel visible the key goes on to the next sentence and returns, so no hint is
        // given and no points are charged.
        if (w.Picture7(2).Visible()) {
            w.playback.NextSentenceOrEnd();
            return;
        }
        w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
        w.BackLabel(w.BackWordIndex).SetMousePointer(platform::vbArrow);
    }
    if (IsHintPanelMode())
        PanelHint(&Dictation::SetCueWordTextLabel, 5);
}

void Dispatch::F5SecondPress()
{
    // Accepting a word by a second press is limited to practice in the two dictation modes;
    // sentence recall does not look at the test mode.
    const bool practice = w.WriteTestMode == 0;
    if (w.ModeIndex == WordDictationMode && practice) {
        if (w.Picture7(5).Visible())
            w.playback.NextSentenceOrEnd();
        else
            w.dictation.WritWordNext();
    } else if (w.ModeIndex == ReverseDictationMode && practice) {
        if (w.Picture7(2).Visible()) {
            w.playback.NextSentenceOrEnd();
            return;
        }
        const platform::VbColor page = w.AllWordTextPicture.BackColor();
        const platform::VbColor mask = w.Label1(220).BackColor();
        // The label is finished before FindNextBack moves on, while BackWordIndex still names the
        // accepted word.
        w.BackLabel(w.BackWordIndex).SetBackColor(page);
        w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
        w.BackText.SetText(QString());
        w.BackLetterCount = 0;
        w.dictation.FindNextBack();
        w.Picture7(24).SetVisible(false);
        w.dictation.SetBackNo();
        platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\WordRight.wav")));
        // Words still on the mask colour get their text in that same colour, which hides them.
        // Accepted words have the page colour behind them and stay readable. Labels count from 1.
        for (int i = 1; i <= w.SenWordCount; ++i)
            if (w.BackLabel(i).BackColor() == mask)
                w.BackLabel(i).SetForeColor(mask);
    } else if (w.ModeIndex == SentenceRecallMode) {
        platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\MouUp.wav")));
        w.WordCuePicture.SetVisible(false);
        // The word becomes plain black text on the page colour and its line is hidden, so it looks
        // like the solved words around it.
        w.ClickWordLabel(w.CueWordIndex).SetForeColor(platform::vbBlack);
        w.ClickWordLabel(w.CueWordIndex).SetBackColor(w.AllWordTextPicture.BackColor());
        w.ClickWordLine(w.CueWordIndex).SetVisible(false);
    }
}
