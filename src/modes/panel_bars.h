#pragma once

class Form1;

// The frames, bottom bars and settings icons of the study panels. Element 0 of the frame, icon
// and settings-icon arrays is one of these controls, and every other element of those arrays is
// loaded as a copy of element 0: so this runs once the main window's other designs have loaded
// their elements, and none of them copies a frame's fill or an icon's picture.
void DesignPanelBars(Form1& f);
