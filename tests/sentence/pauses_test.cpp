#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

namespace {
// The nine members of the pause table: their code variable, menu group and repeat timer.
struct Member
{
    double Form1::*code;
    MenuArray Form2::*group;
    platform::Timer& (*timer)(Form1&);
};
const Member kMembers[] = {
    {&Form1::Timer12Interval, &Form2::MiniReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer12; }},
    {&Form1::RecordInterval, &Form2::RecordReadTimeSet,
     [](Form1& w) -> platform::Timer& { return w.Timer25(kSentenceRepeatJob); }},
    {&Form1::Timer10Interval, &Form2::BackReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer10; }},
    {&Form1::Timer9Interval, &Form2::OrderReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer9; }},
    {&Form1::Timer4Interval, &Form2::WriteReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer4; }},
    {&Form1::Timer6Interval, &Form2::ClickReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer6; }},
    {&Form1::Timer3Interval, &Form2::SenReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer3; }},
    {&Form1::Timer5Interval, &Form2::AllReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer5; }},
    {&Form1::Timer7Interval, &Form2::PenReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer7; }},
};
}  // namespace

// The sentence's length in milliseconds, at most 20 seconds, scales the five sentence-length
// pauses; every mode gets the same interval for the same code, whatever mode is active.
TEST_F(LessonTest, PausesFollowTheSentenceLength)
{
    const struct {
        bool backup;
        const char* start;
        const char* end;
        double length;
        int intervals[5];
    } cases[] = {
        {false, "1.25", "4.5", 3250, {1625, 3250, 4875, 6500, 9750}},
        {true, "1.25", "4.5", 3250, {1625, 3250, 4875, 6500, 9750}},
        {false, "0", "26.4", 20000, {10000, 20000, 30000, 40000, 60000}},
        {false, "1.0000", "2.2345", 1234.5, {617, 1234, 1852, 2469, 3704}},
        {false, "1.23", "4.56", 3330, {1665, 3330, 4995, 6660, 9990}},
        {false, "0", "2.345", 2345, {1172, 2345, 3518, 4690, 7035}},
    };
    for (const auto& c : cases) {
        w().Option3.SetValue(c.backup);
        WriteLesson(2, {Sen("Hi.", "嗨。", QString::fromUtf8(c.start), QString::fromUtf8(c.end))});
        for (int item = 0; item < 5; ++item) {
            for (const Member& m : kMembers)
                w().*m.code = 70000 + 10000 * item;
            w().ModeIndex = 1 + item;
            Open(2);
            EXPECT_DOUBLE_EQ(w().ReadInterval, c.length) << c.start << "-" << c.end;
            for (const Member& m : kMembers) {
                EXPECT_EQ(m.timer(w()).Interval(), c.intervals[item]) << c.start << "-" << c.end << " item " << item;
                EXPECT_TRUE((app().Form2().*m.group)(9 + item).Checked);
            }
        }
    }
}

TEST_F(LessonTest, FixedPausesAndCodesReadBackAsNumbers)
{
    const struct {
        double code;
        int interval;
        int item;
    } cases[] = {{10, 10, 0}, {1000, 1000, 1}, {3000.0, 3000, 3}, {60000, 60000, 8}};
    WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2")});
    for (const auto& c : cases) {
        for (const Member& m : kMembers)
            w().*m.code = c.code;
        Open(2);
        for (const Member& m : kMembers) {
            EXPECT_EQ(m.timer(w()).Interval(), c.interval) << c.code;
            EXPECT_TRUE((app().Form2().*m.group)(c.item).Checked);
        }
    }
}

// A code none of the fourteen changes nothing; a time that is not a number keeps the previous
// length; a sentence without length still waits the shortest pause.
TEST_F(LessonTest, UnknownCodesAndBrokenTimesChangeNothing)
{
    WriteLesson(2, {Sen("One.", "一。", "1", "3"), Sen("Two.", "二。", "1", ""), Sen("Three.", "三。", "0", "0")});
    w().Timer3Interval = 80000;
    Open(2);
    EXPECT_EQ(w().Timer3.Interval(), 2000);
    Show(2);
    EXPECT_EQ(w().ReadInterval, 2000);
    EXPECT_EQ(w().Timer3.Interval(), 2000);
    Show(3);
    EXPECT_EQ(w().ReadInterval, 0);
    EXPECT_EQ(w().Timer3.Interval(), 10);
    EXPECT_TRUE(app().Form2().SenReadTimeSet(10).Checked);
    std::vector<bool> marks;
    for (int item = 0; item < 14; ++item)
        marks.push_back(app().Form2().SenReadTimeSet(item).Checked);
    w().Timer3Interval = 4000;
    w().Timer3.SetInterval(777);
    Show(1);
    EXPECT_EQ(w().Timer3.Interval(), 777);
    for (int item = 0; item < 14; ++item)
        EXPECT_EQ(app().Form2().SenReadTimeSet(item).Checked, marks[size_t(item)]) << item;
}
