#pragma once

#include <QString>

#include <vector>

namespace platform {

// A missing element of a control array, as its stand-in knows it: the array's name and the
// index asked for.
struct InertSlot
{
    const char* array = "";
    int index = 0;
};

// Counts one write to a missing element's stand-in. A write there changes nothing on the screen:
// a design step is missing, and the screen tests read these counts to find it.
void CountInertWrite(const InertSlot& slot);

struct InertWrite
{
    QString array;
    int index = 0;
    int count = 0;
};
// The writes counted since the last clear, one entry per array name and index, in that order.
std::vector<InertWrite> InertWrites();
void ClearInertWrites();

}  // namespace platform
