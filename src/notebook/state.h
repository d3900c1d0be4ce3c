#pragma once

// Variables of this subsystem, kept on Form1 under their own names.
struct NotebookState
{
    // The notebook lesson that the notebook commands write into.
    int NoteBookIndex = 1;
};
