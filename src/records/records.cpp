/*
 * The main window's focus, rating-frame and overview handlers are attached here.
 */
#include "records/records.h"

#include "app/form1.h"

void Records::connect()
{
    WireOverview();
}
