#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "records/count_tag.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"
#include "video/video_form.h"

void Menus::connect()
{
    Form2& m = app().Form2();
    for (int i : {2, 3})
        m.OpenWin(i).Click = [this, i] { OpenWin_Click(i); };
    ConnectReadingOptions();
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

// The settings icon Image10(index) of a mode panel pops up that mode's options menu at the
// pointer; the full text's icon has its own menu.
void Menus::PopupModeSettings(int index)
{
    Form2& menus = app().Form2();
    platform::Menu* const popups[] = {&menus.OrderSet, &menus.ClickSet,   &menus.SenModeSet,
                                      &menus.WriteSet, nullptr,           &menus.PenModeSet,
                                      &menus.BackSet,  &menus.CurrentWordModeSet, &menus.VideoModeSet,
                                      &menus.RecordSet};
    if (index >= 0 && index < int(std::size(popups)) && popups[index])
        w.PopupMenu(*popups[index]);
}

// A press on a mode's panel: the left button pauses the voice, the right one opens the options.
void Menus::PanelPress(int Button, platform::Menu& options)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    if (Button == platform::vbRightButton)
        w.PopupMenu(options);
}
