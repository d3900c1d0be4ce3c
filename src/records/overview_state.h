#pragma once

// Variables of the time counters, the study overview and the star ratings, kept on Form1 under
// their own names.
struct StudyOverviewState
{
};
