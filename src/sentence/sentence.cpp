/*
 * Defines connect with an empty body, so calling it changes nothing.
 */
#include "sentence/sentence.h"

#include "app/form1.h"

void Sentence::connect()
{
}
