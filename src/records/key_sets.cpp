#include "records/records.h"

#include "app/form1.h"

void Records::OpenData()
{
}

void Records::SenStudyAdd()
{
}

void Records::SaveWordLib()
{
}
