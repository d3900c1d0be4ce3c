#include "scorewindows/scorewindows.h"

#include "app/form1.h"

void ScoreWindows::connect()
{
}

void ScoreWindows::ShowResults()
{
}
