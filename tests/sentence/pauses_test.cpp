#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "support/lesson_opener.h"

namespace {
// The nine members of the pause table: their settings field, menu group and repeat timer.
struct Member
{
    int field;
    MenuArray Form2::*group;
    platform::Timer& (*timer)(Form1&);
};
const Member kMembers[] = {
    {44, &Form2::MiniReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer12; }},
    {71, &Form2::RecordReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer25(kSentenceRepeatJob); }},
    {39, &Form2::BackReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer10; }},
    {37, &Form2::OrderReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer9; }},
    {13, &Form2::WriteReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer4; }},
    {17, &Form2::ClickReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer6; }},
    {11, &Form2::SenReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer3; }},
    {15, &Form2::AllReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer5; }},
    {19, &Form2::PenReadTimeSet, [](Form1& w) -> platform::Timer& { return w.Timer7; }},
};
constexpr int kEngineField = 34;

// The pause codes come from the settings file that the program reads at start-up.
class Pauses : public LessonTest
{
protected:
    // The program started again on its settings file with these fields, every pause code the given
    // one, the first field 1-based.
    void RestartWithCodes(const QString& code, std::map<int, QString> fields = {})
    {
        for (const Member& m : kMembers)
            fields[m.field] = code;
        const QString path = ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat");
        w().settings.SetDat();
        QStringList values = LoadRichTextFile(path).text.split(u'/');
        for (const auto& [k, value] : fields)
            values[k - 1] = value;
        ASSERT_TRUE(SaveRichTextFile(path, values.join(u'/')));
        RestartApp();
        w();
    }
};
}  // namespace

// The sentence's length in milliseconds, at most 20 seconds, scales the five sentence-length
// pauses; every mode gets the same interval for the same code, whatever mode is active.
TEST_F(Pauses, PausesFollowTheSentenceLength)
{
    const struct {
        bool backup;
        const char* start;
        const char* end;
        double length;
        int intervals[5];
    } cases[] = {
        {false, "1.25", "4.5", 3250, {1625, 3250, 4875, 6500, 9750}},
        {false, "0", "26.4", 20000, {10000, 20000, 30000, 40000, 60000}},
        {false, "1.0000", "2.2345", 1234.5, {617, 1234, 1852, 2469, 3704}},
        {false, "1.23", "4.56", 3330, {1665, 3330, 4995, 6660, 9990}},
        {false, "0", "2.345", 2345, {1172, 2345, 3518, 4690, 7035}},
        {true, "1.25", "4.5", 3250, {1625, 3250, 4875, 6500, 9750}},
    };
    const int modes[5] = {FullTextMode, SentenceStudyMode, TextRecallMode, WordDictationMode, OrderingMode};
    for (int item = 0; item < 5; ++item) {
        RestartWithCodes(QString::number(70000 + 10000 * item), {{kEngineField, QStringLiteral("2")}});
        EnterMode(w(), modes[item]);
        for (const auto& c : cases) {
            if (c.backup)
                ChooseEngine(w(), true);
            WriteLesson(2, {Sen("Hi.", "嗨。", QString::fromUtf8(c.start), QString::fromUtf8(c.end))});
            Open(2);
            EXPECT_DOUBLE_EQ(w().ReadInterval, c.length) << c.start << "-" << c.end;
            for (const Member& m : kMembers) {
                EXPECT_EQ(m.timer(w()).Interval(), c.intervals[item]) << c.start << "-" << c.end << " item " << item;
                EXPECT_TRUE((app().Form2().*m.group)(9 + item).Checked);
            }
        }
    }
}

TEST_F(Pauses, FixedPausesAndCodesReadBackAsNumbers)
{
    const struct {
        const char* code;
        int interval;
        int item;
    } cases[] = {{"10", 10, 0}, {"1000", 1000, 1}, {"3000.0", 3000, 3}, {"60000", 60000, 8}};
    WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2")});
    for (const auto& c : cases) {
        RestartWithCodes(QString::fromUtf8(c.code));
        Open(2);
        for (const Member& m : kMembers) {
            EXPECT_EQ(m.timer(w()).Interval(), c.interval) << c.code;
            EXPECT_TRUE((app().Form2().*m.group)(c.item).Checked);
        }
    }
}

// A code none of the fourteen changes nothing; a time that is not a number keeps the previous
// length; a sentence without length still waits the shortest pause.
TEST_F(Pauses, UnknownCodesAndBrokenTimesChangeNothing)
{
    WriteLesson(2, {Sen("One.", "一。", "1", "3"), Sen("Two.", "二。", "1", ""), Sen("Three.", "三。", "0", "0")});
    RestartWithCodes(QStringLiteral("80000"));
    Open(2);
    EXPECT_EQ(w().Timer3.Interval(), 2000);
    Show(2);
    EXPECT_EQ(w().ReadInterval, 2000);
    EXPECT_EQ(w().Timer3.Interval(), 2000);
    Show(3);
    EXPECT_EQ(w().ReadInterval, 0);
    EXPECT_EQ(w().Timer3.Interval(), 10);
    EXPECT_TRUE(app().Form2().SenReadTimeSet(10).Checked);

    // A code of no item leaves the repeat timer at one second and no item of its menu ticked, from
    // the start on and from one sentence of a new length to the next.
    RestartWithCodes(QStringLiteral("4000"));
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            Open(2);
        if (step == 2)
            Show(3);
        EXPECT_EQ(w().Timer3.Interval(), 1000) << step;
        for (int item = 0; item < 14; ++item)
            EXPECT_FALSE(app().Form2().SenReadTimeSet(item).Checked) << step << " " << item;
    }
}
