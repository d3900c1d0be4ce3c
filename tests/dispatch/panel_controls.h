#pragma once

#include "app/form1.h"

// The banners, labels and boxes of the study panels that the keys and links test, loaded as the
// panels' own designs load them.
inline void LoadPanelControls(Form1& f)
{
    for (int k : {0, 2, 5, 6, 10, 23, 24, 31, 35, 38, 49, 62})
        f.Picture7.Load(k);
    for (int k : {1, 13, 89, 114, 115, 116, 117, 118, 119, 120, 121, 122, 144, 151, 153, 220, 221})
        f.Label1.Load(k);
    for (int k : {2, 3})
        f.Text1.Load(k);
    for (int k : {4, 5, 6})
        f.WriteCommand.Load(k);
    f.Command7.Load(2);
    for (int k = 1; k <= 4; ++k)
        f.CurrentWordTextLabel.Load(k);
}
