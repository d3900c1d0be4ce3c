/*
 * Defines the connect step of Settings, whose body is empty.
 */
#include "settings/settings.h"

#include "app/form1.h"

void Settings::connect()
{
}
