#include "exercises/recall_screen.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"

namespace {
bool SubModeOne(const Form1& w)
{
    return w.TM27 == QStringLiteral("1");
}

const QString kNextSentenceTip = QStringLiteral("点击页面空白处可以进入下一句");
}  // namespace

bool RecallScreen::IsLetterWord(int i) const
{
    return wordbox::IsLetterWord(w, i);
}

bool RecallScreen::IsListenChoiceUp() const
{
    return w.SoundChineseModePicture.Visible();
}

bool RecallScreen::WordHidden(int i) const
{
    const platform::Label& word = w.ClickWordLabel(i);
    return word.ForeColor() == word.BackColor();
}

void RecallScreen::CoverWord(int i)
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    w.ClickWordLabel(i).SetForeColor(mask);
    w.ClickWordLabel(i).SetBackColor(mask);
    w.ClickWordLine(i).SetVisible(true);
    w.ModeShape(kRecallWordFrame).SetVisible(true);
}

void RecallScreen::UncoverWord(int i)
{
    w.ClickWordLabel(i).SetForeColor(platform::vbBlack);
    w.ClickWordLabel(i).SetBackColor(w.AllWordTextPicture.BackColor());
    w.ClickWordLine(i).SetVisible(false);
    w.ModeShape(kRecallWordFrame).SetVisible(false);
}

void RecallScreen::FrameWord(int i)
{
    const double m = 30 * w.DpiRatio;
    const platform::Label& word = w.ClickWordLabel(i);
    platform::Shape& frame = w.ModeShape(kRecallWordFrame);
    frame.Move(word.Left() - m, word.Top() - m, word.Width() + 2 * m, word.Height() + 2 * m);
    frame.ZOrder(0);
}

// The tips of the fill-in and text screens that a word press makes obsolete.
void RecallScreen::HideOtherScreenTips()
{
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
}

void RecallScreen::StopWordLoop()
{
    w.Timer25(kWordRepeatJob).SetEnabled(false);
}

// A press sets the frame on the word and silences the word being read; in sub-mode "0" a press
// held for the hold job's time uncovers the whole sentence.
void RecallScreen::ClickWordLabel_MouseDown(int Index, int Button)
{
    (void)Button;
    if (IsListenChoiceUp() || !IsLetterWord(Index))
        return;
    FrameWord(Index);
    if (!SubModeOne(w)) {
        w.Timer25(kRecallHoldJob).SetEnabled(true);
        AllShownTest(kNextSentenceTip);
    }
    HideOtherScreenTips();
    wordbox::PlaySound(QStringLiteral("MouDown.wav"));
    w.wordcard.HideCard();
    w.ClickWordRead = false;
    w.playback.WordSoundStop();
    StopWordLoop();
}

void RecallScreen::ClickWordLabel_MouseUp(int Index, int Button)
{
    if (IsListenChoiceUp())
        return;
    if (IsLetterWord(Index)) {
        w.Timer25(kHideWordPopupJob).SetEnabled(false);
        w.WordEditMode = false;
        if (!SubModeOne(w))
            w.Timer25(kRecallHoldJob).SetEnabled(false);
        wordbox::PlaySound(QStringLiteral("MouUp.wav"));
        w.CueWordIndex = Index;
        w.ChosenWordIndex = Index;
        if (Button == platform::vbLeftButton)
            LeftRelease(Index);
        else if (Button == platform::vbRightButton)
            RightRelease(Index);
        w.LastClickHintWord = Index;
    }
    w.words.GetWord();
}

// Sub-mode "1" flips the word; sub-mode "0" uncovers a hidden word and reads a shown one again
// with its card (the press has just hidden the card, so every click brings it back).
void RecallScreen::LeftRelease(int i)
{
    const bool hidden = WordHidden(i);
    if (SubModeOne(w)) {
        w.WordCuePicture.SetVisible(false);
        if (hidden)
            UncoverWord(i);
        else
            CoverWord(i);
        MoveHintPanelUnder(i);
        AllShownTest(kNextSentenceTip);
        return;
    }
    if (hidden) {
        UncoverWord(i);
        MoveHintPanelUnder(i);
        AllShownTest(kNextSentenceTip);
    } else if (!w.wordcard.CardShown()) {
        LookUp(i);
    }
}

// Sub-mode "1": a hidden word gets its hints step by step, a shown one its card (and with Ctrl
// its new-word mark); sub-mode "0": the word is covered again and read.
void RecallScreen::RightRelease(int i)
{
    app().Form26().Hide();
    if (SubModeOne(w)) {
        w.Timer25(kRecallDoubleClickJob).SetEnabled(false);
        if (WordHidden(i)) {
            if (w.WordCuePicture.Visible() && w.LastClickHintWord == i)
                w.dictation.SetClickLabel();
            else
                OpenHintPanelUnder(w.CueWordIndex);
            return;
        }
        w.SenCurrentWord = i;
        w.WordTokenIndex = i;
        w.words.GetWordToken();
        w.CurrentWriteIndex = i;
        w.words.SetSenKeyWord();
        LookUp(i);
        return;
    }
    w.wordcard.HideCard();
    w.ClickWordRead = false;
    w.Picture7(kRecallTip).SetVisible(false);
    CoverWord(i);
    StopWordLoop();
    w.playback.WordSoundStop();
    TakeAndRead(i, true);
    w.ClickWordRead = true;
    w.words.SetWordCommand();
}

// The platform raises a double click for the left button only, so the button of the press
// before it is always the left one.
void RecallScreen::ClickWordLabel_DblClick(int Index)
{
    if (IsListenChoiceUp() || !IsLetterWord(Index))
        return;
    if (SubModeOne(w)) {
        w.Timer25(kRecallDoubleClickJob).SetEnabled(true);
        return;
    }
    w.WordCuePicture.SetVisible(false);
    if (WordHidden(Index)) {
        w.wordcard.HideCard();
        CoverWord(Index);
        return;
    }
    UncoverWord(Index);
    LookUp(Index);
    AllShownTest(kNextSentenceTip);
}

void RecallScreen::ClickWordLabel_MouseMove(int Index)
{
    if (IsListenChoiceUp())
        return;
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
    if (Index != w.HoverWordIndex)
        w.ClickWordRead = false;
    if (IsLetterWord(Index) && WordHidden(Index)) {
        // The pointer reads in twips of this screen already; only the offset takes the scale.
        const QPointF pointer = platform::Screen::CursorPos();
        app().Form26().Move(pointer.x() + 150 * w.DpiRatio, pointer.y() + 150 * w.DpiRatio);
        if (Index != w.HoverWordIndex)
            HoverOnHiddenWord(Index);
    } else {
        w.ModeShape(kRecallWordFrame).SetVisible(false);
        app().Form26().Hide();
    }
    w.HoverWordIndex = Index;
    if (!w.WordEditMode && Index != w.LastCardHoverWord && BeginsWithLetter(w.ClickWordLabel(Index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.LastCardHoverWord = Index;
}

// The pointer has just come onto a hidden word: it is framed, looked up and counted, and in
// sub-mode "0" read while the sentence pauses.
void RecallScreen::HoverOnHiddenWord(int i)
{
    const bool listen = !SubModeOne(w);
    w.ClickWordRead = false;
    w.wordcard.HideCard();
    FrameWord(i);
    w.ModeShape(kRecallWordFrame).SetVisible(true);
    w.WordCuePicture.SetVisible(false);
    StopWordLoop();
    if (listen)
        w.playback.WordSoundStop();
    TakeAndRead(i, false);
    if (listen)
        w.playback.VoicePause();
    w.wordcard.SetWordLevel();
    w.words.WordStudyAdd();
    if (w.TM49 == QStringLiteral("1"))
        app().Form26().Show(platform::vbModeless, &w);
    w.wordcard.SetLevelPicture();
    if (listen)
        w.words.ReadWord();
    w.ClickWordRead = true;
    w.words.SetWordCommand();
}

// Word i becomes the current word with its base form looked up; `read` reads it at once.
void RecallScreen::TakeAndRead(int i, bool read)
{
    w.SenCurrentWord = i;
    w.WordTokenIndex = i;
    w.words.GetWordToken();
    w.ChosenWordIndex = i;
    w.words.GetWord();
    wordbox::ReadHintWord(w, i);
    if (read)
        w.words.ReadWord();
}

void RecallScreen::LookUp(int i)
{
    w.SenCurrentWord = i;
    w.WordTokenIndex = i;
    w.words.GetWordToken();
    wordbox::TakeWordForCard(w, i);
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

void RecallScreen::MoveHintPanelUnder(int i)
{
    const double r = w.DpiRatio;
    const platform::Label& word = w.ClickWordLabel(i);
    w.WordCuePicture.SetLeft(word.Left() + 3125 * r);
    w.WordCuePicture.SetTop(word.Top() + word.Height() + 1700 * r);
    wordbox::KeepHintPanelInside(w);
}

// The five-step hint starts over under word i: its slots at their key captions, the panel at its
// start width.
void RecallScreen::OpenHintPanelUnder(int i)
{
    const double r = w.DpiRatio;
    platform::PictureBox& panel = w.WordCuePicture;
    w.CueStep = 0;
    w.wnt = 0;
    panel.SetWidth(1935 * r);
    w.dictation.SetOrderWidth();
    w.Shape1.SetWidth(panel.Width());
    w.ModeShape(kCueFrame).SetWidth(panel.Width() - 45 * r);
    w.dictation.SetCueStart();
    const platform::Label& word = w.ClickWordLabel(i);
    panel.SetLeft(word.Left() + w.BackModePicture.Left());
    panel.SetTop(word.Top() + word.Height() + 1700 * r);
    wordbox::KeepHintPanelInside(w);
    panel.SetVisible(true);
}
