#include "selfbooks/selfbooks.h"

#include "app/form1.h"

void SelfBooks::connect()
{
}
