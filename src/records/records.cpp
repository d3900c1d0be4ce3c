#include "records/records.h"

#include "app/form1.h"

void Records::connect()
{
}

void Records::StudySave()
{
}

void Records::StudyWin()
{
}

void Records::SetNumForm()
{
}

void Records::SenStudyAdd()
{
}

void Records::mbw()
{
}

void Records::mbl()
{
}

void Records::SaveWordLib()
{
}
