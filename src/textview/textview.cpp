#include "textview/textview.h"

#include "app/form1.h"

void TextView::connect()
{
}
