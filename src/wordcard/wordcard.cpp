#include "wordcard/wordcard.h"

#include "app/form1.h"

void WordCard::connect()
{
}
