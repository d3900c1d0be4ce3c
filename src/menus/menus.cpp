#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

void Menus::connect()
{
    w.PopupOpening = [this] { PinPopupSentence(); };
    w.PopupItemChosen = [this](platform::Menu& item) { return ReturnToPopupSentence(item); };
    ConnectReadingOptions();
    ConnectReadingFlow();
    ConnectDisplaySwitches();
    ConnectDictationOptions();
    ConnectExerciseOptions();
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
