#include "modes/modes.h"

#include "app/form1.h"

void Modes::connect()
{
}
