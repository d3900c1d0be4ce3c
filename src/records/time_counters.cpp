#include "records/records.h"

#include "app/form1.h"

void Records::mbw()
{
}

void Records::mbl()
{
}
