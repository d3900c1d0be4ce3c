#include "menus/menus.h"

#include "app/form1.h"

void Menus::connect()
{
}
