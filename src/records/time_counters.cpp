#include "records/records.h"

#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "records/overview_panel.h"

namespace {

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
    w.Label1(overview::kStudyTime.total).SetCaption(TimeText(w.StudyTime));
    w.TodayStudyTime += 1;
    w.Label1(overview::kStudyTime.today).SetCaption(TimeText(w.TodayStudyTime));
}

void Records::mbl()
{
    w.SpokenTime += 1;
    w.Label1(overview::kReadingTime.total).SetCaption(TimeText(w.SpokenTime));
    w.TodaySpokenTime += 1;
    w.Label1(overview::kReadingTime.today).SetCaption(TimeText(w.TodaySpokenTime));
}

// The window gets the focus back also when a popup menu closes, among them the one that opened
// the study overview: the overview's figures stand still until its own close button.
void Records::Form_GotFocus()
{
    if (!w.Picture7(overview::kPanel).Visible())
        w.Timer25(kStudyTickerJob).SetEnabled(true);
}

// In mini mode the learner studies from the small strip while other windows have the focus.
void Records::Form_LostFocus()
{
    if (w.ModeIndex != MiniMode)
        w.Timer25(kStudyTickerJob).SetEnabled(false);
}
