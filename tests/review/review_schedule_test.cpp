/*
 * Table-driven checks of the review arithmetic, with no window or file involved. Each function
 * works from the whole days since the first study, and those that handle marks also take the
 * seven-mark field. A mark is open, done or missed, and its position in the field is its review
 * number.
 */
#include <gtest/gtest.h>

#include "review/review_schedule.h"
#include "support/qt_printers.h"

TEST(ReviewSchedule, ReviewsFallOnTheirDaysOnly)
{
    // Here k is the number of the review falling on day d, and 0 means none: day 7 gives review 5,
    // while day 3 and a first study still ahead (-1) give 0.
    const struct { qint64 d; int k; } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 4}, {5, 0}, {7, 5},
                                                 {15, 6}, {20, 0}, {30, 7}, {31, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ReviewDueOn(c.d), c.k) << c.d;
}

TEST(ReviewSchedule, MarksAgeIntoMissedOnceTheirDayHasPassed)
{
    const QString fresh = QStringLiteral("①②③④⑤⑥⑦");
    // A mark turns missed only after its day: at 3 review 3 (day 2) is missed but review 4 (day 4)
    // stays open, and at 30 review 7 is still open.
    const struct { qint64 d; const char* aged; } cases[] = {
        {-3, "①②③④⑤⑥⑦"}, {0, "①②③④⑤⑥⑦"}, {1, "⒈②③④⑤⑥⑦"}, {3, "⒈⒉⒊④⑤⑥⑦"},
        {8, "⒈⒉⒊⒋⒌⑥⑦"}, {30, "⒈⒉⒊⒋⒌⒍⑦"}, {31, "⒈⒉⒊⒋⒌⒍⒎"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeReviewMarks(fresh, c.d), QString::fromUtf8(c.aged)) << c.d;
    EXPECT_EQ(AgeReviewMarks(QStringLiteral("⑴②③④⑤⑥⑦"), 3), QStringLiteral("⑴⒉⒊④⑤⑥⑦")) << "done stays done";
    EXPECT_EQ(MarkReviewDone(QStringLiteral("⒈②③④⑤⑥⑦"), 2), QStringLiteral("⒈⑵③④⑤⑥⑦"));
    EXPECT_EQ(MarkReviewDone(QStringLiteral("⒈⑵"), 5), QStringLiteral("⒈⑵")) << "a short field changes nowhere else";
}

TEST(ReviewSchedule, CellsAndRatesOfARow)
{
    const QString blank = QStringLiteral("     ");
    // The rate is done over due, cut to a whole percent: 2 of 3 gives 66, 6 of 7 gives 85. With
    // nothing due yet it is -1, which keeps that case apart from a true 0.
    const struct { const char* marks; qint64 d; QString cells; int rate; } cases[] = {
        {"①②③④⑤⑥⑦", 0, QStringLiteral("□   ") + blank.repeated(6), 0},
        {"⑴②③④⑤⑥⑦", 0, QStringLiteral("√   ") + blank.repeated(6), 100},
        {"⒈②③④⑤⑥⑦", 1, QStringLiteral("×   □   ") + blank.repeated(5), 0},
        {"⒈⑵③④⑤⑥⑦", 1, QStringLiteral("×   √   ") + blank.repeated(5), 50},
        {"⑴⑵⒊④⑤⑥⑦", 3, QStringLiteral("√   √   ×   ") + blank.repeated(4), 66},
        {"⑴⑵⑶⑷⑸⑹⒎", 31, QStringLiteral("√   ").repeated(6) + QStringLiteral("×   "), 85},
        {"①②③④⑤⑥⑦", -2, blank.repeated(7), -1},
        {"⑴", 0, QStringLiteral("√   ") + blank.repeated(6), 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReviewCells(QString::fromUtf8(c.marks), c.d), c.cells) << c.marks << " " << c.d;
        EXPECT_EQ(ReviewRate(QString::fromUtf8(c.marks), c.d), c.rate) << c.marks << " " << c.d;
    }
}
