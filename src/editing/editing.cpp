#include "editing/editing.h"

#include "app/form1.h"

void Editing::connect()
{
}
