/*
 * Routes clicks on the tab images to this class's own handler.
 */
#include "modes/modes.h"

#include "app/form1.h"

void Modes::connect()
{
    w.TabImage.Click = [this](int index) { TabImage_Click(index); };
}
