#pragma once

// Variables of this subsystem, kept on Form1 under their own names.
struct WordWindowsState
{
};
