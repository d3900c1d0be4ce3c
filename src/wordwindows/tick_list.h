#pragma once

#include <QString>

namespace platform {
class ListBox;
}

// Rows of a list box that carry a check box of their own, which the learner ticks and unticks
// by clicking it; choosing a row does not tick it.
void AddTickRow(platform::ListBox& list, const QString& text, bool ticked);
// False for a row that does not exist.
bool RowTicked(const platform::ListBox& list, int row);
