#pragma once

namespace platform {
class ListBox;
}

// A left click (press and release) on a row of a list box, x pixels from the row's left edge;
// the middle of the row when x is negative. A small x hits the row's check box.
void ClickListRow(platform::ListBox& list, int row, int x = -1);
