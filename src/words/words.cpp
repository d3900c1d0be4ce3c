#include "words/words.h"

#include "app/form1.h"

void Words::connect()
{
}
