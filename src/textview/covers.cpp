#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

namespace {
const QString kHintChinese = QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面");
const QString kHintEnglish = QStringLiteral("点击遮挡的英文可显示或隐藏，按重置恢复界面");
const QString kHintBoth = QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏");
}  // namespace

// A covered English line is a block of the English mask colour, its text painted in the same
// colour; a plain one shows the templates' colours on the text area. labelOnPage paints the
// plain label on the text-area colour instead of leaving it transparent (its box lies over it).
void TextView::CoverEnglish(int n, bool covered, bool labelOnPage)
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    platform::EditLine& box = w.Text2(n);
    box.SetForeColor(covered ? mask : w.Text2(0).ForeColor());
    box.SetBackColor(covered ? mask : w.AllWordTextPicture.BackColor());
    box.SetMousePointer(covered ? platform::vbCustom : platform::vbArrow);
    platform::Label& label = w.EnglishTextLabel(n);
    const platform::Label& templ = w.EnglishTextLabel(0);
    if (covered) {
        label.SetBackStyle(platform::vbOpaque);
        label.SetForeColor(templ.BackColor());
    } else if (labelOnPage) {
        label.SetBackColor(w.AllWordTextPicture.BackColor());
        label.SetForeColor(templ.ForeColor());
    } else {
        label.SetBackStyle(platform::vbTransparent);
        label.SetForeColor(templ.ForeColor());
    }
    label.SetMousePointer(covered ? platform::vbCustom : platform::vbDefault);
}

// A sentence that the page does not hold (past the full text's last label) keeps its Chinese line
// and cover off the page with its English line.
void TextView::CoverChinese(int n, bool covered)
{
    platform::Label& chinese = w.ChineseTextLabel(n);
    platform::Label& cover = w.ChinesePointLabel(n);
    const platform::Label& templ = w.ChineseTextLabel(0);
    chinese.SetForeColor(covered ? templ.BackColor() : templ.ForeColor());
    const bool onPage = w.EnglishTextLabel(n).Visible();
    for (platform::Label* l : {&chinese, &cover}) {
        l->SetBackStyle(covered ? platform::vbOpaque : platform::vbTransparent);
        l->SetMousePointer(covered ? platform::vbCustom : platform::vbDefault);
        l->SetVisible(onPage);
    }
}

// The cover state of a line is read back from its colours.
bool TextView::EnglishCovered(int n)
{
    return w.Text2(n).ForeColor() != w.Text2(0).ForeColor();
}

bool TextView::ChineseCovered(int n)
{
    return w.ChineseTextLabel(n).ForeColor() != w.ChineseTextLabel(0).ForeColor();
}

void TextView::CoverPage(int mode)
{
    for (int n = 1; n <= w.AllSenCount; ++n) {
        CoverEnglish(n, mode == 2 || mode == 3, false);
        CoverChinese(n, mode == 1 || mode == 3);
    }
}

void TextView::PointChinese()
{
    w.Label1(kTextPageHint).SetCaption(kHintChinese);
    CoverPage(1);
    w.ClickMode = 1;
}

void TextView::PointEnglish()
{
    w.Label1(kTextPageHint).SetCaption(kHintEnglish);
    CoverPage(2);
    w.ClickMode = 2;
}

void TextView::PointEnglishChinese()
{
    w.Label1(kTextPageHint).SetCaption(kHintBoth);
    CoverPage(3);
    w.ClickMode = 3;
}

// The whole page back to the full cover of its mode, scrolled to its top.
void TextView::ResetCommand_Click()
{
    const int mode = w.ClickMode;
    if (mode >= 1 && mode <= 3)
        for (int n = 1; n <= w.AllSenCount; ++n) {
            CoverEnglish(n, mode != 1, mode == 1);
            CoverChinese(n, mode != 2);
        }
    w.MainPicture.SetTop(0);
    w.MoveImage.SetTop(255 * w.DpiRatio);
    w.modes.SetFoc();
}

// After the cover-mode menu exactly the item of the current mode carries the tick.
void TextView::OptionCommand_Click()
{
    Form2& menus = app().Form2();
    w.PopupMenu(menus.Yl);
    const int ticked[] = {0, 1, 0, 2};
    for (int i = 0; i <= 2; ++i)
        menus.RSW(i).Checked = false;
    if (w.ClickMode >= 1 && w.ClickMode <= 3)
        menus.RSW(ticked[w.ClickMode]).Checked = true;
}

void TextView::MainPicture_MouseDown(int Button, int, double, double)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    else if (Button == platform::vbRightButton)
        OptionCommand_Click();
    w.modes.SetFoc();
}

void TextView::TextPicture_MouseDown(int Button, int Shift, double X, double Y)
{
    MainPicture_MouseDown(Button, Shift, X, Y);
}
