#include "app/form1.h"
#include "lesson/panel_elements.h"

// The main window's elements the word card keeps: the marker of where the card was last put, an
// empty hidden label in the window's twips.
void Form1::DesignWordCardControls()
{
    LoadOnPanel(Label1, {kCardPlaceMarker}, *this, false);
    Label1(kCardPlaceMarker).SetAutoSize(false);
    Label1(kCardPlaceMarker).Move(0, 0, 15, 15);
}
