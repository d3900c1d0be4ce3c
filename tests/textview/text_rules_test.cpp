/*
 * Checks the text view's caption and layout rules with tables of inputs and expected results,
 * needing no window or fixture. A failing table row prints its input and the loop goes on to the
 * next.
 */
#include <gtest/gtest.h>

#include "textview/text_rules.h"

using namespace textrules;

TEST(TextRules, SentenceNumbersHaveTwoDigitsAtLeastAndAPoint)
{
    // Two digits are a minimum, so 105 keeps all three.
    const struct { int s; const char* caption; } cases[] = {{1, "01."}, {7, "07."}, {9, "09."}, {10, "10."},
                                                            {12, "12."}, {99, "99."}, {105, "105."}};
    for (const auto& c : cases)
        EXPECT_EQ(SentenceNumberCaption(c.s), QString::fromUtf8(c.caption)) << c.s;
}

TEST(TextRules, WordsThatBeginOrEndWithALetter)
{
    // Accented letters do not count: "café" fails at its end, "é" at both. An empty caption counts
    // as beginning with a letter but not as ending with one.
    const struct { const char* caption; bool begins; bool endsSmall; } cases[] = {
        {"word", true, true}, {"Word", true, true}, {"I", true, false}, {"CD", true, false},
        {"", true, false}, {",", false, false}, {"7th", false, true}, {"\"so", false, true},
        {"é", false, false}, {"café", true, false}, {"don't", true, true}, {" ", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartsWithLetter(QString::fromUtf8(c.caption)), c.begins) << c.caption;
        EXPECT_EQ(EndsWithSmallLetter(QString::fromUtf8(c.caption)), c.endsSmall) << c.caption;
    }
}

TEST(TextRules, TheNoteIconStandsAfterTheLastWordOrBackOverItsBlanks)
{
    // From 1000, no blank adds 30, one takes off 45, two take off 135, and a third changes
    // nothing.
    const struct { const char* caption; double left; } cases[] = {
        {"word", 1030}, {"word.", 1030}, {"word ", 955}, {"word  ", 865}, {"word   ", 865},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NoteIconLeft(QString::fromUtf8(c.caption), 1000, 1), c.left) << c.caption;
    // The scale multiplies the offset but not the given position: 1000 - 56.25 = 943.75.
    EXPECT_DOUBLE_EQ(NoteIconLeft(QStringLiteral("a "), 1000, 1.25), 1000 - 45 * 1.25);
}

// A line too wide is wrapped into (width + 45) \ limit + 1 lines of the limit's width.
TEST(TextRules, WrappedLineCounts)
{
    // A width equal to the limit needs no wrapping, and a zero limit gives 0. The 45 moves the
    // step: 5954 + 45 = 5999 gives 2 lines, 5955 + 45 = 6000 gives 3.
    const struct { double width, limit; int lines; } cases[] = {
        {3000, 3000, 0}, {2999, 3000, 0}, {3001, 3000, 2}, {5954, 3000, 2}, {5955, 3000, 3},
        {8955, 3000, 4}, {100, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrappedLineCount(c.width, c.limit, 1), c.lines) << c.width << " in " << c.limit;
}

TEST(TextRules, HalvesRoundToWholeTwipsFirst)
{
    // 243.5 becomes 244, then 122; 241 gives 120, not 120.5, so the half is whole too.
    const struct { double height, half; } cases[] = {{240, 120}, {241, 120}, {240.4, 120}, {243.5, 122}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(HalfTwips(c.height), c.half) << c.height;
}
