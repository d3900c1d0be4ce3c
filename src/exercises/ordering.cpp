#include "exercises/exercises.h"

#include <QStringList>

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// How far a pressed pool word sinks, in unscaled twips.
constexpr double kPressOffset = 15;

platform::VbColor PageColour(Form1& w)
{
    return w.AllWordTextPicture.BackColor();
}
}  // namespace

// Sorts the pool words, alphabetically (whole words, lower-cased, by character code) or by
// length as the menu says, equal keys keeping their present order; then lays them out.
void Exercises::ShowClickSet()
{
    const int n = w.SenWriteWordCount;
    QStringList words;
    for (int k = 1; k <= n; ++k)
        words << w.ShowClickLabel(k).Caption();
    const bool alphabetical = app().Form2().WordOrderTab(0).Checked;
    std::stable_sort(words.begin(), words.end(), [alphabetical](const QString& a, const QString& b) {
        return alphabetical ? LCase(a) < LCase(b) : Len(a) < Len(b);
    });
    const float size = w.SenWordLabel(1).FontSize();
    for (int k = 1; k <= n; ++k) {
        platform::Label& word = w.ShowClickLabel(k);
        word.SetCaption(words[k - 1]);
        word.SetFontSize(size);
        word.SetVisible(true);
    }
    w.sentence.ReflowPool();
}

// The marker goes onto the next blank; with none left the sentence is scored.
void Exercises::OrderNextWord()
{
    const double r = w.DpiRatio;
    for (int i = w.OrderExpectIndex + 1; i <= w.SenWordCount; ++i) {
        if (w.OrderLine(i).Visible()) {
            w.OrderExpectIndex = i;
            const platform::Label& blank = w.OrderLabel(i);
            w.Label1(kOrderingMarker).Move(blank.Left() + blank.Width() / 2 - 60 * r,
                                           blank.Top() + blank.Height() / 2 - 60 * r);
            return;
        }
    }
    ScoreOrderedSentence();
}

// The sentence starts again: every letter word back in the pool, its blank shown, the counts of
// wrong clicks at zero; the pool keeps its order.
void Exercises::RestOrder()
{
    const double r = w.DpiRatio;
    for (int i = 1; i <= w.SenWordCount; ++i) {
        const bool letter = BeginsWithLetter(w.SenWordLabel(i).Caption());
        w.OrderLine(i).SetVisible(letter);
        w.OrderLabel(i).SetVisible(!letter);
    }
    for (int k = 1; k <= w.SenWriteWordCount; ++k)
        w.ShowClickLabel(k).SetVisible(true);
    w.OrderExpectIndex = 0;
    OrderNextWord();
    w.OrderWrongNum = 0;
    w.Picture7(kOrderingDoneBanner).SetVisible(false);
    for (int k = 1; k <= w.SenWriteWordCount; ++k)
        w.ShowClickLabel(k).SetBackColor(PageColour(w));
    w.OrderHoverIndex = 0;
    const platform::Label& last = w.ShowClickLabel(w.SenWriteWordCount);
    platform::Label& chinese = w.Label1(kOrderingChineseLine);
    chinese.SetTop(last.Top() + last.Height() + 150 * r);
    w.Label1(kOrderingChineseMask).SetTop(chinese.Top());
    w.Picture7(kOrderingPool).SetTop(chinese.Top() + chinese.Height() + 135 * r);
    for (int k = 1; k <= w.SenWordCount; ++k)
        platform::FrameLabel(w.ShowClickLabel(k), false);
}

int Exercises::FirstSentenceWord(const QString& text) const
{
    for (int i = 1; i <= w.SenWordCount; ++i)
        if (w.SenWordLabel(i).Caption() == text)
            return i;
    return 0;
}

void Exercises::ShowClickLabel_MouseDown(int Index)
{
    platform::Label& word = w.ShowClickLabel(Index);
    word.Move(word.Left() + kPressOffset, word.Top() + kPressOffset);
}

void Exercises::ShowClickLabel_MouseMove(int Index)
{
    if (Index != w.OrderHoverIndex) {
        for (int k = 1; k <= w.SenWriteWordCount; ++k)
            w.ShowClickLabel(k).SetBackColor(PageColour(w));
        w.OrderHoverIndex = Index;
    }
    w.ShowClickLabel(Index).SetBackColor(w.Label1(kEnglishMask).BackColor());
}

// A left release places the word when it is the next one, else counts a wrong click; a right
// release looks the word up.
void Exercises::ShowClickLabel_MouseUp(int Index, int Button)
{
    platform::Label& word = w.ShowClickLabel(Index);
    word.Move(word.Left() - kPressOffset, word.Top() - kPressOffset);
    if (Button == platform::vbRightButton) {
        const int i = FirstSentenceWord(word.Caption());
        if (i > 0)
            LookUpOrderWord(i, false);
        return;
    }
    if (Button != platform::vbLeftButton)
        return;
    if (w.IconImage(kOrderingDoneIcon).Visible()) {
        platform::MsgBox(QStringLiteral("您已完成本课排序，请点击“再次测试”重新开始"), platform::vbInformation,
                         QStringLiteral("提示"));
        return;
    }
    w.OrderClickNum = w.OrderClickNum + 1;
    w.Label1(kOrderingClicks).SetCaption(CStr(w.OrderClickNum));
    w.wordcard.HideCard();
    if (word.Caption() == w.OrderLabel(w.OrderExpectIndex).Caption())
        PlacePoolWord(Index);
    else
        MissPoolWord(Index);
    CompleteOrderingLesson();
}

void Exercises::PlacePoolWord(int k)
{
    const int i = w.OrderExpectIndex;
    w.ShowClickLabel(k).SetVisible(false);
    w.OrderLabel(i).SetBackColor(PageColour(w));
    w.OrderLabel(i).SetVisible(true);
    w.OrderLine(i).SetVisible(false);
    w.ChosenWordIndex = i;
    w.words.GetWord();
    OrderNextWord();
    wordbox::PlaySound(QStringLiteral("WordRight.wav"));
}

void Exercises::MissPoolWord(int k)
{
    const int i = FirstSentenceWord(w.ShowClickLabel(k).Caption());
    if (i > 0) {
        w.ChosenWordIndex = i;
        w.words.GetWord();
    }
    w.OrderWrongNum = w.OrderWrongNum + 1;
    wordbox::PlaySound(QStringLiteral("wrong.wav"));
}

// Sentence word i looked up on the word card and read; from the pool a Ctrl-armed click toggles
// the word's new-word mark, from the sentence the sentence's key mark (and Shift takes it into
// the notebook).
void Exercises::LookUpOrderWord(int i, bool fromSentence)
{
    w.SenCurrentWord = i;
    if (!wordbox::IsLetterWord(w, i))
        return;
    w.WordTokenIndex = i;
    w.words.GetWordToken();
    if (!fromSentence) {
        w.words.SetSenKeyWord();
    } else {
        w.notebook.SetAllKeySen();
        if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
            w.notebook.SetNote();
    }
    wordbox::TakeWordForCard(w, i);
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

void Exercises::OrderLabel_Click(int Index)
{
    LookUpOrderWord(Index, true);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

// The hover tip of the first-sentence button goes once its time is up.
void Exercises::HideStaleHoverTip()
{
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
}

void Exercises::OrderLabel_MouseMove(int Index)
{
    HideStaleHoverTip();
    if (!w.WordEditMode && Index != w.LastCardHoverWord && BeginsWithLetter(w.OrderLabel(Index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.LastCardHoverWord = Index;
}

void Exercises::OrderModePicture_MouseMove()
{
    HideStaleHoverTip();
    w.ShowClickLabel(w.OrderHoverIndex).SetBackColor(PageColour(w));
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// The hint frames the pool word that fills the next blank; it costs a click and a wrong click.
void Exercises::OrderHint()
{
    if (w.Picture7(kOrderingDoneBanner).Visible()) {
        platform::MsgBox(QStringLiteral("本句已排序完成！"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    w.OrderClickNum = w.OrderClickNum + 1;
    w.Label1(kOrderingClicks).SetCaption(CStr(w.OrderClickNum));
    w.OrderWrongNum = w.OrderWrongNum + 1;
    const QString next = w.OrderLabel(w.OrderExpectIndex).Caption();
    for (int k = 1; k <= w.SenWriteWordCount; ++k) {
        platform::Label& word = w.ShowClickLabel(k);
        if (word.Visible() && word.Caption() == next) {
            platform::FrameLabel(word, true);
            return;
        }
    }
}

void Exercises::OrderModeCommand_Click(int Index)
{
    switch (Index) {
    case kOrderingFirstButton:
        if (w.SenBegainCommand.Enabled())
            w.playback.SenBegainCommand_Click();
        break;
    case kOrderingBackButton:
        if (w.SenBackCommand.Enabled())
            w.playback.SenBackCommand_Click();
        break;
    case kOrderingNextButton:
        if (w.SenNextCommand.Enabled())
            w.playback.SenNextCommand_Click();
        break;
    case kOrderingPlayButton: w.playback.SenPlayCommand_Click(); break;
    case kOrderingRestartButton: RestOrder(); break;
    case kOrderingFirstLookAlike: w.dictation.SetFristCue(); break;
    case kOrderingHintButton: OrderHint(); break;
    default: break;
    }
}

void Exercises::OrderModeCommand_MouseDown(int Index, int Button)
{
    if (Index == kOrderingPlayButton && Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
}

void Exercises::OrderModeCommand_MouseMove(int Index)
{
    if (Index != kOrderingFirstButton)
        return;
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}
