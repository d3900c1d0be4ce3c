#include "dispatch/dispatch.h"

#include "app/form1.h"

void Dispatch::connect()
{
}
