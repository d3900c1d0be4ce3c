#pragma once

#include <vector>

class Form1;

namespace platform {
class CommandButton;
}

// The frames, bottom bars and settings icons of the study panels. Element 0 of the frame, icon
// and settings-icon arrays is one of these controls, and every other element of those arrays is
// loaded as a copy of element 0: so this runs once the main window's other designs have loaded
// their elements, and none of them copies a frame's fill or an icon's picture.
void DesignPanelBars(Form1& f);

// A row of buttons on a panel, each at its natural place (its owner has just set it): while the
// row ends before `limit` (the panel's settings icon, or its frame's right line) it stays there; on
// a narrower panel every place and width shrinks by one factor from the row's first left, so that
// the row ends at the limit and no button covers the icon or runs past the frame. Buttons that
// share a place go on sharing it.
void FitButtonRow(const std::vector<platform::CommandButton*>& row, double limit);
