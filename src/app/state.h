#pragma once

// Shared variables that belong to no one subsystem.
struct AppState
{
    // The layout scale: the screen's logical dots per inch over 96.
    double DpiRatio = 1;
};
