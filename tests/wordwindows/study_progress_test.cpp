/*
 * Table tests for the functions that read and update the word study records, strings of the form
 * "*word$count$◆$...*". LoadProgressLists sorts the marked words by a pass threshold, BadgeLevel
 * and BadgeLegend grade a mastered count, CountWordStudy adds one study to a word, and PassNumFrom
 * reads the threshold from text. Each case runs alone, with no window or program state.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "wordwindows/study_progress.h"

namespace {
TEST(LoadProgressLists, SplitsTheMarkedWordsByTheThreshold)
{
    // Only records with ◆ count, so "cat" lands in no list. Reaching the threshold is enough: with
    // 10, a count of 10 is mastered and 9 gives "[09]a". A count that is no number stays below the
    // threshold and still gets the leading zero, "[0abc]x".
    const struct
    {
        const char* data;
        double passNum;
        QStringList learned, mastered, notMastered;
    } cases[] = {
        {"", 10, {}, {}, {}},
        {"*", 10, {}, {}, {}},
        {"*apple$3$◆$*book$12$◆$*cat$5$$*", 10, {"apple", "book"}, {"book"}, {"[03]apple"}},
        {"*a$9$◆$*b$10$◆$*c$11$◆$*", 10, {"a", "b", "c"}, {"b", "c"}, {"[09]a"}},
        {"*z$1$◆$*y$20$◆$*x$abc$◆$*", 3, {"z", "y", "x"}, {"y"}, {"[01]z", "[0abc]x"}},
        {"*big$150$◆$*", 200, {"big"}, {}, {"[150]big"}},
        // A first record without its leading "*" and text after the last "*" are no records.
        {"apple$3$◆$*book$1$◆$*tail$1$◆", 10, {"book"}, {}, {"[01]book"}},
    };
    for (const auto& c : cases) {
        const ProgressLists lists = LoadProgressLists(QString::fromUtf8(c.data), c.passNum);
        EXPECT_EQ(lists.learned, c.learned) << c.data;
        EXPECT_EQ(lists.mastered, c.mastered) << c.data;
        EXPECT_EQ(lists.notMastered, c.notMastered) << c.data;
    }
}

TEST(BadgeLevel, TheHighestLevelReached)
{
    // The pairs sit on both sides of a limit, such as 9 and 10 or 2999 and 3000; a negative count
    // gives level 0.
    const struct { int mastered, level; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {199, 3},
                                                    {200, 4}, {999, 5}, {1000, 6}, {2999, 7}, {3000, 8},
                                                    {9999, 9}, {10000, 10}, {500000, 10}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BadgeLevel(c.mastered), c.level) << c.mastered;
    EXPECT_EQ(BadgeLegend(0), QStringLiteral("<10"));
    EXPECT_EQ(BadgeLegend(10), QStringLiteral(">=10000"));
    EXPECT_EQ(BadgeLegend(11), QString());
}

TEST(CountWordStudy, RaisesTheCountAndMarksEveryCopyOfTheRecord)
{
    const struct
    {
        const char* word;
        const char* before;
        const char* after;
        // The new count, or -1 when no closed record has exactly this word; the data then stays as
        // it was. "abc" counts as 0, so one study makes it 1.
        int count;
    } cases[] = {
        {"apple", "*apple$3$◆$x$y*book$1$◆$*", "*apple$4$◆$x$y*book$1$◆$*", 4},
        {"cat", "*cat$5$$2026-1-1$*dog$1$*cat$5$$2026-1-1$*", "*cat$6$◆$2026-1-1$*dog$1$*cat$6$◆$2026-1-1$*", 6},
        {"dog", "*dog$abc$◆$*", "*dog$1$◆$*", 1},
        {"eel", "*eel$2$*", "*eel$3$◆*", 3},
        {"fig", "*apple$3$◆$*", "*apple$3$◆$*", -1},
        {"app", "*apple$3$◆$*", "*apple$3$◆$*", -1},
        {"", "*$3$◆$*", "*$3$◆$*", -1},
        {"gnu", "*gnu$3$◆$", "*gnu$3$◆$", -1},
    };
    for (const auto& c : cases) {
        // CountWordStudy edits its argument in place, so each case works on its own string.
        QString data = QString::fromUtf8(c.before);
        EXPECT_EQ(CountWordStudy(data, QString::fromUtf8(c.word)), c.count) << c.word;
        EXPECT_EQ(data, QString::fromUtf8(c.after)) << c.word;
    }
}

TEST(PassNumFrom, OnlyAPositiveNumberIsAThreshold)
{
    // The fallback is 7. Spaces around the number are accepted, trailing letters are not, and 2.5
    // drops its fraction to give 2.
    const struct { const char* text; int passNum; } cases[] = {
        {"3", 3}, {"50", 50}, {" 8 ", 8}, {"0", 7}, {"-5", 7}, {"abc", 7}, {"", 7}, {"12a", 7}, {"2.5", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(PassNumFrom(QString::fromUtf8(c.text), 7), c.passNum) << c.text;
}
}  // namespace
