#pragma once

#include "platform/text_controls.h"

// The hidden rich-text boxes the settings file goes through: the settings line as read at
// start-up or last written, and the study list rewritten on a new day.
struct SettingsControls
{
    platform::RichTextBox SetRichTextBox;
    platform::RichTextBox RichTextBox4;
};
