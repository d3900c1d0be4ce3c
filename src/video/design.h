#pragma once

class Form1;

// Places the video mode's video area, timeline tip, control bar and its buttons on their panel,
// and the backup engine's floating panel on the main window, at their design sizes.
void DesignVideoPanel(Form1& w);
