#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "common/strings.h"
#include "modes/controls.h"
#include "modes/panel_bars.h"

#include <vector>

// A request for any dictation screen lands on the screen of the chosen sub-mode WriteMode
// ("1" free spelling, "2" word dictation, "5" reverse dictation); only its tab stays shown and
// the three sub-mode menus tick its item.
void Dictation::ApplyWriteMode()
{
    const int mode = w.ModeIndex;
    const int sub = int(Val(w.WriteMode));
    if ((mode == WordDictationMode || mode == SentenceTypingMode || mode == ReverseDictationMode) &&
        (sub == 1 || sub == 2 || sub == 5)) {
        w.ModeIndex = sub == 1 ? SentenceTypingMode : sub == 2 ? WordDictationMode : ReverseDictationMode;
        for (int tab : {WordDictationMode, SentenceTypingMode, ReverseDictationMode})
            if (tab != w.ModeIndex)
                w.TabImage(tab).SetVisible(false);
        const int item = sub == 2 ? 0 : sub == 5 ? 1 : 2;
        Form2& m = app().Form2();
        for (MenuArray* menu : {&m.LookWriteModeSet, &m.BackWriteModeSet, &m.PenWriteModeSet})
            (*menu)(item).Checked = true;
    }
    if (w.ModeIndex == SentenceTypingMode || w.ModeIndex == WordDictationMode) {
        w.WriteModePicture.SetVisible(w.ModeIndex == SentenceTypingMode);
        w.WriteWordModePicture.SetVisible(w.ModeIndex == WordDictationMode);
        w.ClickWordModePicture.SetVisible(false);
    }
}

namespace {
// Practice places (twips) of word dictation's bar: the buttons of a place share it.
struct BarPlace
{
    int index;
    double left, width;
};
constexpr BarPlace kWordBarPlaces[] = {{1, 15, 1200}, {9, 15, 1200}, {2, 1230, 1200}, {0, 1230, 1200},
                                       {3, 2445, 1170}, {6, 3630, 1170}, {5, 4815, 1170}, {4, 4815, 1170},
                                       {7, 6000, 1170}, {8, 7185, 1170}};
constexpr BarPlace kBackFormPlaces[] = {{1, 15, 1200}, {6, 15, 1200}, {2, 1230, 1200}, {0, 1230, 1200}, {3, 2445, 1170}};

void PlaceAfter(platform::CommandButton& button, const platform::CommandButton& before, double gap)
{
    button.SetLeft(before.Left() + before.Width() + gap);
}
}  // namespace

// The bars of word dictation and reverse dictation for practice or test. In test mode the hint
// and reset buttons take the places of the delete and fill buttons, which the learner then can
// neither see nor click.
void Dictation::SetModeCommand()
{
    const double r = w.DpiRatio;
    for (const BarPlace& p : kWordBarPlaces) {
        platform::CommandButton& button = w.WriteCommand(p.index);
        button.SetLeft(p.index == 1 || p.index == 9 ? p.left : p.left * r);
        button.SetWidth(p.width * r);
    }
    const bool test = w.WriteTestMode == 1;
    if (test) {
        w.WriteCommand(8).SetLeft(4815 * r);
        w.WriteCommand(7).SetLeft(3630 * r);
    }
    w.WriteCommand(4).SetVisible(test || !w.WriteCommand(5).Enabled());
    for (int covered : {5, 6})
        w.WriteCommand(covered).SetVisible(!test);

    platform::ControlArray<platform::CommandButton>& back = w.BackModeCommand;
    // The form's places of the buttons that neither layout moves, as a fitted bar may have left them.
    for (const BarPlace& p : kBackFormPlaces) {
        back(p.index).SetLeft(p.left * r);
        back(p.index).SetWidth(p.width * r);
    }
    for (int i : {4, 5, 7})
        back(i).SetWidth(1170 * r);
    const double gap = 15 * r;
    if (test) {
        back(4).SetLeft(back(7).Left());
        PlaceAfter(back(5), back(7), gap);
    } else {
        PlaceAfter(back(7), back(3), gap);
        PlaceAfter(back(4), back(7), gap);
        PlaceAfter(back(5), back(4), gap);
    }
    back(7).SetVisible(!test);
    // On a panel narrower than the bars' places the bars shrink to end before the settings icon.
    std::vector<platform::CommandButton*> wordBar, backBar;
    for (const BarPlace& p : kWordBarPlaces)
        wordBar.push_back(&w.WriteCommand(p.index));
    for (int i = 0; i <= 7; ++i)
        backBar.push_back(&back(i));
    FitButtonRow(wordBar, w.Image10(kDictationSettingsIcon).Left() - 60 * r);
    FitButtonRow(backBar, w.Image10(kReverseSettingsIcon).Left() - 60 * r);
    LaySpellingBar();
}

