#pragma once

// Shared variables that belong to no one subsystem.
struct AppState
{
};
