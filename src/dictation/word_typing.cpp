#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/panel_design.h"
#include "dictation/screen_handlers.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

using namespace wordbox;

namespace {
const QString kKeyBubble = QStringLiteral("请按空格键继续，或按删除键重写");
const QString kClickBubble = QStringLiteral("继续点击进入下一词，点击右侧图标可以重写");

bool IsSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

// The box is as wide as what it holds, at least as wide as its word and as one letter.
void FitBoxWidth(Form1& w)
{
    platform::TextBox& box = w.WriteWordText;
    const double typed = w.Label1(kDictationFontLabel).Width();
    box.SetWidth(typed > box.Width() ? typed : w.WriteWordLabel(w.WriteWordIndex).Width());
    if (box.Width() < w.Label1(kDictationFontLabel2).Width())
        box.SetWidth(w.Label1(kDictationFontLabel2).Width());
}

// A typed word ended by a separator: right, the box goes on; wrong, one check. False when the
// change goes on with its length check.
bool ConfirmBySeparator(Form1& w, Dictation& d)
{
    platform::TextBox& box = w.WriteWordText;
    box.SetText(Left(box.Text(), Len(box.Text()) - 1));
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    if (BoxIsRight(w)) {
        w.WriteCommand(6).SetEnabled(true);
        d.WriteResults();
        box.SetText(QString());
        w.WriteLetterCount = 0;
        PlaySound(QStringLiteral("WordRight.wav"));
        return true;
    }
    // A text as long as the word was judged by the nested change of the shortening.
    if (Len(box.Text()) < Len(WordAtBox(w)))
        d.WordCheck();
    return false;
}

bool EndsInConfirmation(Form1& w)
{
    const QString text = w.WriteWordText.Text();
    const int typed = Len(text) - 1;
    return IsSeparator(text.back()) && (typed >= Len(BaseFormAtBox(w)) || typed >= Len(WordAtBox(w)));
}

// The word typed complete the first time: spoken, and its card shown under the box.
void ReadAfterSpelling(Form1& w)
{
    const platform::TextBox& box = w.WriteWordText;
    ShowReadBackCard(w, w.WriteWordIndex, w.Left() + w.WriteWordModePicture.Left() + box.Left(),
                     w.Top() + w.WriteWordModePicture.Top() + box.Top() + box.Height() + 30 * w.DpiRatio);
}

// The done marker after the typed text; before a word that follows without a space it covers
// that word.
void PlaceDoneMarker(Form1& w)
{
    const double r = w.DpiRatio;
    const int k = w.WriteWordIndex;
    const platform::Label& word = w.WriteWordLabel(k);
    platform::PictureBox& marker = w.Picture7(kDictationWordDone);
    platform::Image& icon = w.IconImage(kDictationRewrite);
    marker.SetLeft(word.Left() + w.Label1(kDictationFontLabel).Width() + 15 * r);
    if (k < w.SenWordCount && w.SenWordLabel(k + 1).Caption() != QStringLiteral(" ")) {
        marker.SetHeight(w.SenWordLabel(0).Height());
        marker.SetTop(word.Top());
        marker.SetWidth(qMax(w.WriteWordLabel(k + 1).Width(), 225 * r));
        icon.SetTop(marker.Height() / 2 - icon.Height() / 2);
        return;
    }
    marker.SetHeight(225 * r);
    marker.SetWidth(225 * r);
    marker.SetTop(word.Top() + word.Height() / 2 - marker.Height() / 2);
    icon.SetTop(0);
}

void ShowWordComplete(Form1& w)
{
    ++w.WriteWordDoneCount;
    w.Picture7(kDictationContinueTip).SetVisible(true);
    w.WordEditMode = true;
    w.Picture7(kDictationWrongTip).SetVisible(false);
    w.Picture7(kDictationWordDone).SetVisible(true);
    if (w.WriteWordDoneCount == 1 && app().Form2().WriteReadWord.Checked)
        ReadAfterSpelling(w);
    PlaceDoneMarker(w);
}

// The wrong-spelling tip stands aside while the hint panel is open.
void PlaceWrongTip(Form1& w)
{
    w.Picture7(kDictationWrongTip)
        .SetLeft(w.WordCuePicture.Visible() ? -8760 * w.DpiRatio : w.Picture7(kDictationDoneBanner).Left());
}
}  // namespace

// The word dictation panel is designed here, before its events are given to the handlers.
void Dictation::connect()
{
    DesignWordDictationPanel(w);
    w.WriteWordText.Change = [this] { WriteWordText_Change(); };
    w.WriteWordText.KeyPress = [this](int& KeyAscii) { WriteWordText_KeyPress(KeyAscii); };
    w.WriteWordText.MouseUp = [this](int Button, int, double, double) { WriteWordText_MouseUp(Button); };
    ConnectWordBar();
    DesignReversePanel(w);
    ConnectReverseBox();
    ConnectOptionMenus(w);
    ConnectFreeSpelling(w);
    ConnectReverseMouse(w);
    ConnectHintRows(w);
}

// Every change of the box, typed or set: the separator confirms a complete word, a box as long
// as its word is judged, and a right box shows the done marker and the continue bubble.
void Dictation::WriteWordText_Change()
{
    app().Form26().SetVisible(false);
    platform::TextBox& box = w.WriteWordText;
    bool judge = true;
    if (!box.Text().isEmpty()) {
        w.Label1(kDictationFontLabel).SetCaption(box.Text());
        w.Picture7(kDictationWrongTip).SetVisible(false);
        w.Picture7(kDictationHintTip).SetVisible(false);
        FitBoxWidth(w);
        if (EndsInConfirmation(w))
            judge = ConfirmBySeparator(w, *this);
        else
            PlaySound(QStringLiteral("type.wav"));
    }
    const QString word = WordAtBox(w);
    if (judge && Len(box.Text()) >= Len(word) && !SameText(box.Text(), word))
        WordCheck();
    const bool right = BoxIsRight(w);
    if (right) {
        ShowWordComplete(w);
    } else {
        w.Picture7(kDictationContinueTip).SetVisible(false);
        w.Picture7(kDictationWordDone).SetVisible(false);
        w.WordEditMode = false;
    }
    PlaceWrongTip(w);
    if (right && w.WriteKeyUsed)
        ++w.WriteOnNum;
    PlaceBubble(w, right && w.WriteOnNum == 1 && w.UseNum < 3);
}

// The first wrong letter against the word's base form and everything after it are selected, so
// that the next key replaces them; the check costs the band's charge and counts the word wrong.
void Dictation::WordCheck()
{
    platform::TextBox& box = w.WriteWordText;
    const QString typed = LCase(box.Text()), base = LCase(BaseFormAtBox(w));
    int i = 1;
    while (i <= Len(typed) && i <= Len(base) && typed[i - 1] == base[i - 1])
        ++i;
    box.SetSelStart(i - 1);
    box.SetSelLength(Len(typed) - i + 1);
    w.WrongCountLabel.SetCaption(CStr(Val(w.WrongCountLabel.Caption()) + 1));
    w.wnt = i - 1;
    ChargeScore(BandCharge(w, 10, 5, 3));
    PlaySound(QStringLiteral("wrong.wav"));
    w.Picture7(kDictationWrongTip).SetVisible(true);
    ++w.WrongLetterCount;
    platform::Label& marks = w.Label1(kDictationWrongWords);
    marks.SetCaption(marks.Caption() + CStr(w.WriteWordIndex) + u'*');
    WrongWordList();
}

void Dictation::WriteWordText_KeyPress(int& KeyAscii)
{
    w.WriteKeyUsed = true;
    const bool practice = w.WriteTestMode == 0;
    if (KeyAscii == '-') {
        KeyAscii = 0;
        if (w.WriteCommand(6).Enabled()) {
            w.WriteWordModePicture.SetFocus();
            WritWordBack();
        }
    } else if (KeyAscii == '=') {
        KeyAscii = 0;
        w.FillActionCode = 11;
        if (practice)
            WordFill();
        else
            TellUseKeyboard();
    } else if (KeyAscii == '\\') {
        KeyAscii = 0;
        if (!practice) {
            TellUseKeyboard();
        } else {
            w.FillActionCode = 10;
            FillOrGoOn();
        }
    }
    w.FillActionCode = 2;
    if (w.Picture7(kScoredMark).Visible())
        w.Picture7(kScoredMark).SetVisible(false);
    SetBubbleText(w, kKeyBubble);
    if (KeyAscii == ' ' && w.Picture7(kDictationContinueTip).Visible())
        CountTypedWord();
}

// A space confirming a complete word counts a typed word; the one completing the sentence's
// letter words counts a typed sentence too, once, as the count only grows until a restart.
void Dictation::CountTypedWord()
{
    ++w.WriteWordCount;
    ++w.TodayWordCount;
    ++w.CurrentWriteCount;
    if (w.CurrentWriteCount == w.SenWriteWordCount) {
        ++w.WriteSenCount;
        ++w.TodaySenCount;
    }
}

// One more letter of the word into the box, or, when the box holds the word, on to the next.
void Dictation::FillOrGoOn()
{
    if (BoxIsRight(w)) {
        w.WriteCommand(6).SetEnabled(true);
        w.WriteWordText.SetText(QString());
        w.WriteLetterCount = 0;
        WriteResults();
        PlaySound(QStringLiteral("WordRight.wav"));
        w.WordCuePicture.SetVisible(false);
        return;
    }
    ++w.WriteLetterCount;
    ShowLeadingLetters(w, w.WriteLetterCount);
}

void Dictation::WriteWordText_MouseUp(int Button)
{
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    w.wordcard.HideCard();
    SetBubbleText(w, kClickBubble);
    if (Button == 1) {
        LetterFill();           // one more letter per click, on once the box holds the word
    } else if (Button == 2) {
        w.FillActionCode = 6;
        w.CueWordIndex = w.WriteWordIndex;
        if (w.WordCuePicture.Visible()) {
            SetClickLabel();
            return;
        }
        OpenHintPanelAtWord(w.WriteWordIndex);
    }
}

// The hint panel opened afresh under word k: its slots show their key captions until a hint is
// asked for.
void Dictation::OpenHintPanelAtWord(int k)
{
    w.CueStep = 0;
    w.wnt = 0;
    ResetHintPanel();
    platform::PictureBox& panel = w.WordCuePicture;
    const platform::Label& word = w.ClickWordLabel(k);
    panel.SetLeft(w.BackModePicture.Left() + word.Left());
    panel.SetTop(word.Top() + word.Height() + 1700 * w.DpiRatio);
    const double margin = 180 * w.DpiRatio;
    if (panel.Left() + panel.Width() > w.Width() - margin)
        panel.SetLeft(w.Width() - panel.Width() - margin);
    panel.SetVisible(true);
}
