/*
 * Switches what the text views and the sentence-study view display: Chinese lines, and sentence
 * numbers or speaker icons in the full text. Turning the Chinese lines on or off stores the flag
 * on the form first, then runs the layout chosen by it, and only then sets the scroll bars, which
 * compare the finished content heights with the views. After a font change, ReflowTextPage
 * rebuilds the text page sentence by sentence.
 */
#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "textview/text_rules.h"

using namespace textrules;
using platform::BottomOf;

namespace {
QString TickPicture(bool on)
{
    return ProgramPath(on ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg"));
}
}  // namespace

void TextView::ShowChineseTick(bool on)
{
    w.AllChineseCheckImage.LoadPicture(TickPicture(on));
}

// The layout for the current Chinese state: a prose course without Chinese lines runs as prose
// over the sentence layout (which also lays the text page out).
void TextView::ApplyChineseLayout()
{
    if (w.AllChineseCheck != 0) {
        ShowEnglishChinese();
    } else if (IsProseCourse()) {
        ShowEnglishChinese();
        ShowTextMode();
    } else {
        OnlyShowEnglish();
    }
}

// Flips the Chinese lines: 1 becomes 0, any other value becomes 1. The flag changes before the
// layout because ApplyChineseLayout chooses by it.
void TextView::kmb()
{
    const bool off = w.AllChineseCheck == 1;
    w.AllChineseCheck = off ? 0 : 1;
    ShowChineseTick(!off);
    // Here ResetCommand_Click runs between the two layouts, so the prose layout comes last; in the
    // other branch the reset follows the layout.
    if (off && IsProseCourse()) {
        ShowEnglishChinese();
        ResetCommand_Click();
        ShowTextMode();
    } else {
        ApplyChineseLayout();
        ResetCommand_Click();
    }
    w.Picture7(kDoubleClickTip).SetVisible(off);
    AfterChineseSwitch();
}

void TextView::AllChineseCheckLabel_Click()
{
    kmb();
}

void TextView::AfterChineseSwitch()
{
    SetVScroll();
    CenterTextSen();
    w.Picture7(kTranslationTip).SetVisible(false);
    w.words.LoadWordList();
    AllSen();
    w.words.SetWordTop();
    w.words.ListMode();
    w.ListHoverWord = 0;
    w.modes.SetFoc();
}

// Lays the text out again for the stored Chinese state without flipping it, unlike kmb; a nonzero
// flag is brought back to 1.
void TextView::SetEnglishMode()
{
    if (w.AllChineseCheck == 0) {
        ShowChineseTick(false);
        ApplyChineseLayout();
        ResetCommand_Click();
        return;
    }
    w.AllChineseCheck = 1;
    ShowChineseTick(true);
    ShowEnglishChinese();
    ResetCommand_Click();
    w.Picture7(kDoubleClickTip).SetVisible(false);
}

void TextView::TheSenIndex()
{
    Form2& menus = app().Form2();
    // The menu caption holds the state: it names the next action, so the numbers count as shown
    // unless it offers to show them.
    const bool shown = menus.ShowIndex.Caption != QStringLiteral("显示句子序号");
    menus.ShowIndex.Caption = shown ? QStringLiteral("显示句子序号") : QStringLiteral("隐藏句子序号");
    for (int i = 1; i <= w.AllSenCount; ++i) {
        w.SenNumLabel(i).SetVisible(!shown);
        w.AllVoiceImage(i).SetVisible(shown);
    }
    w.SenIndexCheck = shown ? 0 : 1;
    SetEnglishMode();
    SetVScroll();
    w.records.SetNumForm();
}

void TextView::SenChineseCheckImage_Click()
{
    w.SenChineseCheck = w.SenChineseCheck == 1 ? 0 : 1;
    const bool on = w.SenChineseCheck == 1;
    w.SenChineseCheckImage.LoadPicture(TickPicture(on));
    w.SenChineseLabel.SetVisible(on);
    w.SenNoteText.SetVisible(on);
    // Switching off also hides this picture; switching on does not bring it back.
    if (!on)
        w.NoneNotePicture.SetVisible(false);
}

void TextView::SenShowChineseLabel_Click()
{
    SenChineseCheckImage_Click();
}

void TextView::SenModePicture_Click()
{
    w.wordcard.HideCard();
    w.WordEditMode = false;
}

// After a font change: the full text laid out again, and the text page re-flowed from its labels'
// new sizes.
void TextView::ResetTextLayout()
{
    if (w.AllChineseCheck == 0) {
        ShowChineseTick(false);
        if (IsProseCourse())
            ShowTextMode();
        else
            OnlyShowEnglish();
    } else {
        ShowChineseTick(true);
        w.AllChineseCheck = 1;
        ShowEnglishChinese();
    }
    SetVScroll();
    ReflowTextPage();
    ResetCommand_Click();
    w.modes.SetFoc();
}

// Sentences go top down, since each English line hangs below the Chinese line of the sentence
// before; label 0 serves sentence 1.
void TextView::ReflowTextPage()
{
    const double r = w.DpiRatio, W = w.ChineseLineWidth;
    const int count = int(Val(w.SenCountLabel.Caption()));
    for (int n = 1; n <= count; ++n) {
        platform::Label& english = w.EnglishTextLabel(n);
        // Auto-size restores the one-line width, which the wrap count below measures.
        english.SetAutoSize(true);
        english.SetBackStyle(platform::vbTransparent);
        english.SetTop(BottomOf(w.ChineseTextLabel(n - 1)) + 60 * r);
        const int lines = WrappedLineCount(english.Width(), W, r);
        if (lines > 0) {
            english.SetAutoSize(false);
            english.Move(english.Left(), english.Top(), W, lines * w.EnglishTextLabel(0).Height());
            english.ZOrder(0);
            english.SetWidth(W + 45 * r);
        }
        PlaceTextPageLines(n);
    }
}
