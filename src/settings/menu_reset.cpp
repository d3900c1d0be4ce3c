/*
 * Sets a fixed starting state straight on the menu objects of Form2: two item groups for each of
 * eight modes and five word hints lose their ticks, and eleven speed groups get item 0 ticked. No
 * stored value is read, so this has to run before saved choices are ticked; run later, it would
 * wipe them.
 */
#include "settings/settings.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

// The menu definitions tick several items of the per-mode groups; afterwards exactly the saved
// choices are ticked, and every speed group stands at "常速" (the speed is not saved).
void Settings::mlt()
{
    Form2& m = app().Form2();
    m.SenReadSet(0).Checked = false;
    m.SenReadSet(1).Checked = false;
    struct Pair
    {
        // References, so that clearing through a Pair reaches the menu arrays themselves.
        MenuArray& reads;
        MenuArray& pauses;
    };
    for (Pair p : {Pair{m.SenModeReadSet, m.SenReadTimeSet}, Pair{m.WriteModeReadSet, m.WriteReadTimeSet},
                   Pair{m.AllModeReadSet, m.AllReadTimeSet}, Pair{m.ClickModeReadSet, m.ClickReadTimeSet},
                   Pair{m.PenModeReadSet, m.PenReadTimeSet}, Pair{m.OrderModeReadSet, m.OrderReadTimeSet},
                   Pair{m.BackModeReadSet, m.BackReadTimeSet}, Pair{m.MiniModeReadSet, m.MiniReadTimeSet}}) {
        for (int i = 0; i <= 7; ++i)
            p.reads(i).Checked = false;
        for (int i = 0; i <= 8; ++i)
            p.pauses(i).Checked = false;
    }
    for (platform::Menu* hint : {&m.CurrentWordChinese, &m.CurrentWordFrist, &m.CurrentWordEnglish, &m.CurrentWordRead,
                                 &m.CurrentWordPron})
        hint->Checked = false;
    // These two groups are not in the loop below, so their item 0 is left as it was.
    m.AllSpeedSet(1).Checked = false;
    m.PlaySpeedSet(1).Checked = false;
    for (MenuArray* speeds : {&m.RecordSpeedSet, &m.BackSpeedSet, &m.OrderSpeedSet, &m.MiniSpeedSet, &m.ClickSpeedSet,
                              &m.PenSpeedSet, &m.WriteSpeedSet, &m.CurrentWordSpeedSet, &m.YlSpeedSet, &m.SenSpeedSet,
                              &m.VideoSpeedSet})
        (*speeds)(0).Checked = true;
}
