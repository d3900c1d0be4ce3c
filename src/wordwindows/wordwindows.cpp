#include "wordwindows/wordwindows.h"

#include "app/form1.h"

void WordWindows::connect()
{
}
