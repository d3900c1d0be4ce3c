#include "reference/reference.h"

#include "app/form1.h"

void Reference::connect()
{
}

void Reference::ShowInformation(const QString&, const QString&)
{
}
