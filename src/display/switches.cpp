#include "display/display_menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"

namespace {
const QString kTagShown = QStringLiteral("隐藏句子学习次数"), kTagHidden = QStringLiteral("显示句子学习次数");
}  // namespace

// The state is set to the opposite of the choice, so that kmb's toggle lands on it: "中英对照"
// ends with the Chinese lines shown, "英文模式" without them.
void DisplayMenus::TextStyle_Click(int Index)
{
    Form2& m = app().Form2();
    const bool english = Index != 0;
    m.TextStyle(0).Checked = !english;
    m.TextStyle(1).Checked = english;
    w.AllChineseCheck = english ? 1 : 0;
    m.RememberOption(m.TextStyle, choice::TextStyle, english ? 1 : 0);
    w.textview.kmb();
}

void DisplayMenus::ShowIndex_Click()
{
    w.textview.TheSenIndex();
}

// The caption names the action it offers; the stored slot follows it.
void DisplayMenus::ShowNumForm_Click()
{
    platform::Menu& item = app().Form2().ShowNumForm;
    const bool show = item.Caption != kTagShown;
    item.Caption = show ? kTagShown : kTagHidden;
    w.TM52 = show ? QStringLiteral("1") : QStringLiteral("0");
    w.records.SetNumForm();
}
