/*
 * Binds the display menu items to their handlers, once the menu holder exists. Each click builds a
 * short-lived DisplayMenus on the main window, so no state passes from one click to the next.
 */
#include "display/display.h"

#include "app/app.h"
#include "app/form1.h"
#include "display/display_menus.h"
#include "menus/menu_holder.h"

namespace {
constexpr int kFontItems[] = {0, 1, 3};      // English, Chinese, the defaults; 2 is a separator
}  // namespace

void DisplaySettings::connect()
{
    Form2& m = app().Form2();
    MenuArray miniFonts(m.MiniSet.Find(QStringLiteral("MinFont")));
    for (int i : kFontItems) {
        // The lambdas keep this, so the DisplaySettings object must live as long as the menu items
        // can be clicked.
        m.AllFontSize(i).Click = [this, i] { DisplayMenus(w).AllFontSize_Click(i); };
        m.SenSize(i).Click = [this, i] { DisplayMenus(w).SenSize_Click(i); };
        miniFonts(i).Click = [this, i] { DisplayMenus(w).MiniSize_Click(i); };
    }
    // Item 3 gets no handler; 4 is the learner's own colour.
    for (int i : {0, 1, 2, 4})
        m.BackColorSet(i).Click = [this, i] { DisplayMenus(w).BackColorSet_Click(i); };
    for (int i : {0, 1})
        m.FaceColor(i).Click = [this, i] { DisplayMenus(w).FaceColor_Click(i); };
    m.SetSenColor.Click = [this] { DisplayMenus(w).SetSenColor_Click(); };
    m.WordToolColor.Click = [this] { DisplayMenus(w).WordToolColor_Click(); };
    for (int i : {0, 1})
        m.TextStyle(i).Click = [this, i] { DisplayMenus(w).TextStyle_Click(i); };
    m.ShowIndex.Click = [this] { DisplayMenus(w).ShowIndex_Click(); };
    m.ShowNumForm.Click = [this] { DisplayMenus(w).ShowNumForm_Click(); };
}
