#pragma once

// Variables of the time counters, the study overview and the star ratings, kept on Form1 under
// their own names.
struct StudyOverviewState
{
    // The three point figures of the overview's rating frame, as its last refresh computed them:
    // all days, today, and all days over the study days.
    double TotalPoints = 0;
    double TodayPoints = 0;
    double DailyAveragePoints = 0;
};
