#include "display/display.h"

#include "app/form1.h"

void DisplaySettings::connect()
{
}
