#include "scorewindows/scorewindows.h"

#include "app/form1.h"

void ScoreWindows::connect()
{
}

void ScoreWindows::ShowResults()
{
}

// The results icon IconImage(kResultsIcon) opens the score window and takes its pressed look.
void ScoreWindows::ResultsIcon_MouseDown()
{
    ShowResults();
    w.layout.PressIcon(35, 15);
}
