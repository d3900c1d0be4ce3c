#include "dictation/screen_handlers.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"
#include "platform/vb.h"
#include "reference/phonetic_chart.h"
#include "wordcard/word_card.h"

namespace {
enum HintKindSlot { kMeaningKind = 1, kLettersKind, kReadingKind, kPhoneticKind, kWordKind };
}  // namespace

namespace {
// One hint kind for the word on the word card, the panel widened and kept inside the window. The
// reading is heard at once, or (automatic hints) a moment later and not over the sentence-done
// banner.
void ShowKindOnCard(Form1& w, int kind, bool readNow)
{
    Dictation& d = w.dictation;
    switch (kind) {
    case kMeaningKind: d.SetCueChineseLabel(); break;
    case kLettersKind:
        wordbox::NextHintLetter(w);
        d.SetCueFristLabel();
        break;
    case kReadingKind:
        d.SetWordReadLabel();
        if (readNow)
            w.words.ReadWord();
        else if (!w.Picture7(kDictationDoneBanner).Visible())
            w.Timer25(kReadWordJob).SetEnabled(true);
        return;
    case kPhoneticKind: d.SetCuePronLabel(); break;
    case kWordKind: d.SetCueWordTextLabel(); break;
    default: return;
    }
    d.SetCueWidth();
    wordbox::KeepHintPanelInside(w);
}
}  // namespace

void dictation::ShowHintKind(Form1& w, int kind, bool fromMenu)
{
    w.CueWordIndex = w.WriteWordIndex;
    wordbox::ReadHintWord(w, w.CueWordIndex);
    ShowKindOnCard(w, kind, fromMenu);
}

// A hint kind asked for from the menu: the word browser's word refreshed, the hint shown where
// the panel stands, charged in test mode.
void dictation::MenuHint(Form1& w, int kind)
{
    w.words.GetWord();
    ShowHintKind(w, kind, true);
    if (w.WriteTestMode == 1) {
        if (kind == kWordKind)
            wordbox::WholeWordCharge(w);
        else
            w.dictation.SetCueFraction();
    }
    w.WordCuePicture.SetVisible(true);
}

namespace {
// A tip under the hint panel, in front of the screen it stands over.
void ShowRowTip(Form1& w, int tip)
{
    w.Picture7(tip).SetVisible(true);
    w.Picture7(tip).ZOrder(0);
}

// The hinted word looked up on the word card.
void LookUpHintWord(Form1& w)
{
    wordbox::ReadHintWord(w, w.CueWordIndex);
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
}

// The right button on the word row opens the word card of the hinted word, read aloud; no charge.
void OpenHintWordCard(Form1& w)
{
    LookUpHintWord(w);
    w.words.ReadWord();
    w.wordcard.WordPictureSet();
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

// The tips under the panel after the whole word is shown, during the program's first uses: how
// to have the word filled, for the first three clicks on the row, and how to see a phrase's
// words, for the first three phrases.
void ShowWordRowTips(Form1& w, bool practice)
{
    const int mode = w.ModeIndex;
    const platform::PictureBox& panel = w.WordCuePicture;
    for (int tip : {kFillInAgainTip, kPhraseTip})
        w.Picture7(tip).Move(panel.Left(), panel.Top() + panel.Height() + 45 * w.DpiRatio);
    const bool firstUses = w.UseNum < 5;
    const bool dictating = mode == WordDictationMode || mode == ReverseDictationMode;
    if (w.WordRowClickCount <= 3 && firstUses && ((dictating && practice) || mode == SentenceRecallMode))
        ShowRowTip(w, kFillInAgainTip);
    const QString word = w.CueWordTextLabel.Caption();
    if (!word.contains(u'-') && !word.contains(u' '))
        return;
    if (++w.PhraseTipCount <= 3 && firstUses && (dictating || mode == SentenceRecallMode))
        ShowRowTip(w, kPhraseTip);
}

// The first left click on the word row shows the whole word (charged in the test of either
// word dictation, as the whole-word step is); a second one fills it in practice, or on the
// recall screen reveals it and closes the panel.
void WordRowLeftClick(Form1& w)
{
    Dictation& d = w.dictation;
    w.FillActionCode = 9;
    ++w.WordRowClickCount;
    const int mode = w.ModeIndex;
    const bool practice = w.WriteTestMode == 0;
    LookUpHintWord(w);
    if (w.CueWordTextLabel.Caption() != wordbox::HintCardText(0)) {
        if (mode == ReverseDictationMode)
            w.BackLabel(w.BackWordIndex).SetForeColor(platform::vbBlack);
        w.WordCuePicture.SetVisible(true);
        d.SetCueWordTextLabel();
        d.SetCueWidth();
        wordbox::KeepHintPanelInside(w);
        ShowWordRowTips(w, practice);
        if ((mode == WordDictationMode || mode == ReverseDictationMode) && !practice)
            wordbox::WholeWordCharge(w);
        return;
    }
    if (mode == WordDictationMode && practice) {
        d.WritWordNext();
    } else if (mode == ReverseDictationMode && practice) {
        wordbox::AcceptReverseWord(w);
    } else if (mode == SentenceRecallMode) {
        wordbox::PlaySound(QStringLiteral("MouUp.wav"));
        w.WordCuePicture.SetVisible(false);
        platform::Label& word = w.ClickWordLabel(w.CueWordIndex);
        word.SetForeColor(platform::vbBlack);
        word.SetBackColor(w.AllWordTextPicture.BackColor());
        w.ClickWordLine(w.CueWordIndex).SetVisible(false);
    }
}

// A row of the hint panel gives its kind for the hinted word; the phonetic row's right button
// opens the phonetic chart, the word row's the word card.
void WordCueImage_MouseUp(Form1& w, int Index, int Button)
{
    Dictation& d = w.dictation;
    w.words.WordStudyAdd();
    if (w.Text1(kDictationAnswerBox).Visible() && w.ModeIndex == WordDictationMode)
        d.ReturnWrite();
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    const bool left = Button == platform::vbLeftButton;
    if (Index == kPhoneticKind && !left) {
        app().Form19().Show(0, &w);
        return;
    }
    if (Index == kWordKind) {
        left ? WordRowLeftClick(w) : OpenHintWordCard(w);
        return;
    }
    if (Index < kMeaningKind || Index > kPhoneticKind)
        return;
    LookUpHintWord(w);
    if (Index != kMeaningKind)
        w.WordCuePicture.SetVisible(true);
    ShowKindOnCard(w, Index, true);
    if (w.WriteTestMode == 1)
        d.SetCueFraction();
}
}  // namespace

// The rows of the hint panel and the texts of its slots; a text click shows its slot again with
// no look-up and no charge.
void ConnectHintRows(Form1& w)
{
    for (int i = kMeaningKind; i <= kWordKind; ++i)
        w.WordCueImage(i).MouseUp = [&w, i](int Button, int, double, double) { WordCueImage_MouseUp(w, i, Button); };
    w.CueFristLabel.Click = [&w] {
        w.wnt = 1;
        w.dictation.SetCueFristLabel();
    };
    w.WordReadLabel.Click = [&w] {
        w.dictation.SetWordReadLabel();
        w.words.ReadWord();
    };
    w.CuePronLabel.Click = [&w] { w.dictation.SetCuePronLabel(); };
    w.CueWordTextLabel.Click = [&w] { w.dictation.SetCueWordTextLabel(); };
}
