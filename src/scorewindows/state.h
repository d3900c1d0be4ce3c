#pragma once

// Variables of this subsystem, kept on Form1 under their own names.
struct ScoreWindowsState
{
    // Set only when the program is left: the daily points window then records today's points
    // and ends its load without filling or showing its list.
    bool nhm = false;
};
