#include "catalog/catalog.h"

#include "app/form1.h"

void Catalog::connect()
{
}
