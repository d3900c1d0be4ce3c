/*
 * An index other than 0 or 1 changes nothing; otherwise the choice is stored before the speed
 * menus are set.
 */
#include "exercises/speed_items.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"

void YlSpeedSet_Click(Form1& w, int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Form2& m = app().Form2();
    w.SpeedChoice = Index;
    w.menus.SetRateMenu();
    m.RememberOption(m.YlSpeedSet, choice::YlSpeedSet, Index);
}
