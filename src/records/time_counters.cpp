#include "records/records.h"

#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"

namespace {
// Figures of the frame "其它统计": study and reading time, all days and today.
constexpr int kStudyTotal = 66, kStudyToday = 203, kSpokenTotal = 145, kSpokenToday = 204;
// The study-time ticker among the deferred jobs, and the study overview panel.
constexpr int kStudyTicker = 20, kOverviewPanel = 46;

QString TwoDigits(qint64 part)
{
    return (part < 10 ? QStringLiteral("0") : QString()) + CStr(part);
}
}  // namespace

// hh = t \ 3600, mm = t \ 60 - 60 hh, ss = t - 60 (t \ 60); a part below 10 gets a leading "0".
QString Records::TimeText(double seconds)
{
    qint64 hours = 0, minutes = 0;
    IntDiv(seconds, 3600, hours);
    IntDiv(seconds, 60, minutes);
    return TwoDigits(hours) + QStringLiteral(":") + TwoDigits(minutes - 60 * hours) + QStringLiteral(":") +
           TwoDigits(CLng(seconds) - 60 * minutes);
}

void Records::mbw()
{
    w.StudyTime += 1;
    w.Label1(kStudyTotal).SetCaption(TimeText(w.StudyTime));
    w.TodayStudyTime += 1;
    w.Label1(kStudyToday).SetCaption(TimeText(w.TodayStudyTime));
}

void Records::mbl()
{
    w.SpokenTime += 1;
    w.Label1(kSpokenTotal).SetCaption(TimeText(w.SpokenTime));
    w.TodaySpokenTime += 1;
    w.Label1(kSpokenToday).SetCaption(TimeText(w.TodaySpokenTime));
}

// The window gets the focus back also when a popup menu closes, among them the one that opened
// the study overview: the overview's figures stand still until its own close button.
void Records::Form_GotFocus()
{
    if (!w.Picture7(kOverviewPanel).Visible())
        w.Timer25(kStudyTicker).SetEnabled(true);
}

// In mini mode the learner studies from the small strip while other windows have the focus.
void Records::Form_LostFocus()
{
    if (w.ModeIndex != MiniMode)
        w.Timer25(kStudyTicker).SetEnabled(false);
}
