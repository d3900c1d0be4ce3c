#include "review/review.h"

#include "app/form1.h"

void Review::connect()
{
}
