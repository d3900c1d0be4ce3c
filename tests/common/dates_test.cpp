/*
 * Checks the date helpers against literal dates: slash and dash text forms, parsing, and the count
 * of days between two texts. Tests that depend on today set it through SetTodayOverride, a setting
 * shared by later tests, so each one that sets it also clears it with a null QDate.
 */
#include <gtest/gtest.h>

#include "common/dates.h"

namespace {
// The one-digit month and day would expose any zero padding.
class FixedToday : public testing::Test
{
protected:
    void SetUp() override { SetTodayOverride(QDate(2024, 3, 5)); }
    void TearDown() override { SetTodayOverride(QDate()); }
};
}  // namespace

TEST_F(FixedToday, TodayTextsHaveNoLeadingZeros)
{
    EXPECT_EQ(TodayText(), u"2024/3/5"_qs);
    EXPECT_EQ(SettingsDateText(Today()), u"2024-3-5"_qs);
    EXPECT_EQ(DateText(QDate(2023, 12, 25)), u"2023/12/25"_qs);
    EXPECT_EQ(DateText(QDate()), u""_qs);
}

TEST(Today, OverrideClearsBackToTheSystemDate)
{
    SetTodayOverride(QDate(2001, 1, 1));
    EXPECT_EQ(Today(), QDate(2001, 1, 1));
    SetTodayOverride(QDate());
    EXPECT_EQ(Today(), QDate::currentDate());
}

TEST(ToSettingsDate, DashesAndNoTimeOfDay)
{
    EXPECT_EQ(ToSettingsDate(u"2024/3/5"_qs), u"2024-3-5"_qs);
    EXPECT_EQ(ToSettingsDate(u"2024/3/5 10:22:01"_qs), u"2024-3-5"_qs);
    // A dashed text keeps its leading zeros; it is not brought to the 2024-3-5 form.
    EXPECT_EQ(ToSettingsDate(u"2024-03-05"_qs), u"2024-03-05"_qs);
}

TEST(ParseDate, BothSeparatorsAndLeadingZeros)
{
    const struct { const char* text; QDate out; } cases[] = {
        {"2024/3/5", QDate(2024, 3, 5)}, {"2024-3-5", QDate(2024, 3, 5)},
        {"2024/03/05", QDate(2024, 3, 5)}, {"2024-03-05 8:00:00", QDate(2024, 3, 5)},
        {" 2024/3/5", QDate(2024, 3, 5)}, {"2024/2/30", QDate()}, {"2024/3", QDate()},
        {"0", QDate()}, {"", QDate()}, {"2024/3/5/1", QDate()}, {"a/b/c", QDate()},
        {"2024/-3/5", QDate()}, {"2024/3-5", QDate()}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseDate(QString::fromUtf8(c.text)), c.out) << c.text;
}

TEST(DaysBetween, CountsCalendarDaysAcrossForms)
{
    qint64 days = -1;
    EXPECT_TRUE(DaysBetween(u"2024/2/28"_qs, u"2024-3-1"_qs, days));
    // 2024 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(days, 2);
    EXPECT_TRUE(DaysBetween(u"2024/3/5"_qs, u"2024/3/1"_qs, days));
    // Second date minus first: 1 - 5 = -4.
    EXPECT_EQ(days, -4);
    // The sentinel 77 must survive a failed count.
    days = 77;
    EXPECT_FALSE(DaysBetween(u""_qs, u"2024/3/1"_qs, days));
    EXPECT_EQ(days, 77);
}
