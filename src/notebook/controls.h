#pragma once

#include "platform/text_controls.h"

// The note panel Picture7(22): the current sentence's note.
struct NotebookControls
{
    platform::TextBox AllNoteText;
};
