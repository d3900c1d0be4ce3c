#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class Container;
class Control;
class Form;
}

// What a learner sees wrong on a window that shows: a caption its own box cuts (a label, button,
// check box or text box whose text does not fit in its box at the font it is drawn with), a
// captioned control that reaches out of the part of its container that shows, and a captioned
// control that another control drawn over it covers. A control that shows nowhere (scrolled or
// parked out of its container's sight) is not seen, so it is not checked.
struct ScreenRules
{
    // Which controls a rule names: one control, or every element of an array.
    using Controls = std::function<bool(const platform::Control&)>;
    // Two controls a screen's layout stands one over the other on purpose, and where it does;
    // without `under`, the control over stands over whatever lies under it (a floating panel).
    struct Overlap
    {
        Controls under, over;
        const char* why;
    };
    std::vector<Overlap> overlaps;
    // A control, or a container, whose controls may reach past what shows of their container on
    // purpose (a page the learner scrolls, a row the screen's layout runs on), and where.
    struct Reach
    {
        Controls control;
        const char* why;
    };
    std::vector<Reach> reaching;
    // The program's small windows that stand over the main window's page (a tag, a tip, a bar, a
    // card): a caption of the main window or of another such window that one of them covers is a
    // fault, but where the rules let that window stand over that caption (`under` empty: over any).
    using Windows = std::function<bool(const platform::Form&)>;
    Windows satellites;
    struct WindowOver
    {
        Windows over;
        Controls under;
        const char* why;
    };
    std::vector<WindowOver> windowsOver;
};

// The faults of one window as lines that name the control, its caption and its box (window
// pixels); empty when the window shows nothing wrong.
QStringList ScreenFaults(const platform::Form& form, const ScreenRules& rules);
// The faults of the main window and of every other window of the program that shows, each line
// led by the window's class, and the captions the shown satellite windows cover.
QStringList ShownWindowsFaults(const platform::Form& main, const ScreenRules& rules);
