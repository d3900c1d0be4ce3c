#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"

namespace {
// The fourteen pause codes in menu order; items 9 to 13 scale the sentence's length.
constexpr double kPauseCodes[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000,
                                  70000, 80000, 90000, 100000, 110000};
constexpr double kLengthFactors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
constexpr double kLongestReading = 20000;

// The interval of pause item k; a sentence without length still waits the shortest pause, so
// that its mode's loop goes on.
int PauseInterval(int item, double readInterval)
{
    if (item == 0)
        return 10;
    if (item < 9)
        return int(kPauseCodes[item]);
    return qMax(10, CInt(readInterval * kLengthFactors[item - 9]));
}
}  // namespace

// The current sentence's length: end less start, rounded to 15 digits, in milliseconds, at most
// 20 seconds. A time that is not a number keeps the previous sentence's length.
void Sentence::SetReadInterval()
{
    double start = 0, end = 0;
    if (CDbl(w.S1, start) && CDbl(w.S2, end)) {
        double length = 0;
        CDbl(CStr(end - start), length);
        w.ReadInterval = BackupEngine() ? length : length * 1000;
    }
    if (w.ReadInterval > kLongestReading)
        w.ReadInterval = kLongestReading;
}

// Every mode's repeat timer gets the pause its code names, and the code's menu item its tick; a
// code that is none of the fourteen changes nothing.
void Sentence::SetPauses()
{
    SetReadInterval();
    Form2& menus = app().Form2();
    struct Member
    {
        double code;
        MenuArray& group;
        platform::Timer& timer;
    };
    const Member members[] = {
        {w.Timer12Interval, menus.MiniReadTimeSet, w.Timer12},
        {w.RecordInterval, menus.RecordReadTimeSet, w.Timer25(kSentenceRepeatJob)},
        {w.Timer10Interval, menus.BackReadTimeSet, w.Timer10},
        {w.Timer9Interval, menus.OrderReadTimeSet, w.Timer9},
        {w.Timer4Interval, menus.WriteReadTimeSet, w.Timer4},
        {w.Timer6Interval, menus.ClickReadTimeSet, w.Timer6},
        {w.Timer3Interval, menus.SenReadTimeSet, w.Timer3},
        {w.Timer5Interval, menus.AllReadTimeSet, w.Timer5},
        {w.Timer7Interval, menus.PenReadTimeSet, w.Timer7},
    };
    for (const Member& m : members)
        for (int item = 0; item < 14; ++item)
            if (m.code == kPauseCodes[item]) {
                m.group(item).Checked = true;
                m.timer.SetInterval(PauseInterval(item, w.ReadInterval));
            }
}
