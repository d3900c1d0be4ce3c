#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "records/count_tag.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"

void Menus::connect()
{
    Form2& m = app().Form2();
    for (int i : {2, 3})
        m.OpenWin(i).Click = [this, i] { OpenWin_Click(i); };
}

// The overview is refreshed before it shows; the study-count tag would stand over it.
void Menus::OpenWin_Click(int Index)
{
    switch (Index) {
    case 2:
        w.records.StudyFace();
        w.Picture7(overview::kPanel).SetVisible(true);
        if (Form32* tag = app().Form32.IfLoaded())
            tag->Hide();
        break;
    case 3: app().Form23().Show(platform::vbModeless, &w); break;
    default: break;
    }
}
