#include "dictation/dictation.h"

#include "app/form1.h"

void Dictation::connect()
{
}
