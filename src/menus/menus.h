#pragma once

class Form1;
namespace platform {
class Menu;
}

// The popup menus and the per-mode options.
class Menus
{
public:
    explicit Menus(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Applies the speed of SpeedChoice (0 normal, 1 slow) the way every speed menu does.
    void SetRateMenu() {}
    // Ctrl+F9: normal and slow speed change places, through the speed menus' own routine, so the
    // same rules hold (the backup engine has no speed; the reading restarts at the new rate).
    void ToggleSpeed();
    // The items of "学习统计": the study overview and the daily points window.
    void OpenWin_Click(int Index);
    // The options menu of the mode panel whose settings icon Image10(index) was clicked.
    void PopupModeSettings(int index);
    // A press on a mode's panel: left pauses the voice, right pops up that mode's options.
    void PanelPress(int Button, platform::Menu& options);
private:
    [[maybe_unused]] Form1& w;
};
