#include "exercises/exercises.h"

#include "app/form1.h"

void Exercises::connect()
{
}
