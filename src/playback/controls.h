#pragma once

#include "platform/mci_device.h"
#include "platform/option_controls.h"

// The engine panel: the backup engine is in use while Option3 ("备用引擎") is selected, the
// default engine while Option4 ("默认引擎") is. The main window's own multimedia devices: the
// recorder of recording engine 1 and the word player of the backup engine.
struct PlaybackControls
{
    platform::OptionButton Option3;
    platform::OptionButton Option4;
    platform::MciDevice MMControl1;
    platform::MciDevice MMControl3;
};
