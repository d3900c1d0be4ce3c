/*
 * Installs the window's event handlers; those of the mini strip capture this Layout, which must
 * outlive them.
 */
#include "layout/layout.h"

#include "app/form1.h"

void Layout::connect()
{
    WireChrome();
    WireMiniStrip();
    WireWindowHandlers();
}
