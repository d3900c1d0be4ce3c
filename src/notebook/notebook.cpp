#include "notebook/notebook.h"

#include "app/form1.h"

void Notebook::connect()
{
}

void Notebook::SetAllKeySen()
{
}

void Notebook::SetNote()
{
}

void Notebook::ToDel()
{
}

void Notebook::ShowKeySenSelector()
{
}
