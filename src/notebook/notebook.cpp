#include "notebook/notebook.h"

#include "app/form1.h"

void Notebook::connect()
{
}
