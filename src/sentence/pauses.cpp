#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/gap_code.h"
#include "menus/menu_holder.h"

namespace {
constexpr double kLongestReading = 20000;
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
    for (const Member& m : members) {
        const int item = GapItem(m.code);
        if (item < 0)
            continue;
        m.group(item).Checked = true;
        m.timer.SetInterval(GapInterval(item, w.ReadInterval));
    }
}
