/*
 * Checks the text and number helpers of common/strings.h through tables of inputs and expected
 * results, plus single calls for the odd cases. Positions count from one, in QString characters
 * and not bytes, and a search that finds nothing gives 0. Table texts are UTF-8 literals, turned
 * into QString for the call; text results come back through U8, so a failure prints readable text.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QString>

#include "common/strings.h"

namespace {
std::string U8(const QString& s)
{
    return s.toStdString();
}
}  // namespace

TEST(Mid, ClampsStartAndLength)
{
    // A start below 1 counts as 1 and a negative length runs to the end, so -5 with -1 gives the
    // whole text. A length past the end is cut: start 6, length 9 gives "f".
    const struct { const char* text; int start; int length; const char* out; } cases[] = {
        {"abcdef", 1, 3, "abc"}, {"abcdef", 0, 2, "ab"}, {"abcdef", -5, -1, "abcdef"},
        {"abcdef", 4, -1, "def"}, {"abcdef", 6, 9, "f"}, {"abcdef", 7, 1, ""},
        {"abcdef", 3, 0, ""}, {"", 1, 1, ""}, {"中文句子", 2, 2, "文句"}};
    for (const auto& c : cases)
        EXPECT_EQ(U8(Mid(QString::fromUtf8(c.text), c.start, c.length)), c.out)
            << c.text << " " << c.start << " " << c.length;
}

TEST(LeftRight, NegativeAndLongLengthsClamp)
{
    // Unlike in Mid, a negative length here gives nothing.
    EXPECT_EQ(Left(u"abc"_qs, -1), u""_qs);
    EXPECT_EQ(Left(u"abc"_qs, 9), u"abc"_qs);
    EXPECT_EQ(Right(u"abc"_qs, 2), u"bc"_qs);
    EXPECT_EQ(Right(u"abc"_qs, -2), u""_qs);
    EXPECT_EQ(Len(u"你好a"_qs), 3);
}

TEST(InStr, OneBasedWithStartAndEmptyFind)
{
    // The result counts from the beginning of the text, not from start: "#" sought from 3 in
    // "a#b#c" is at 4. An empty find gives start back up to one past the end (4 in "abc"), but an
    // empty text gives 0 even then.
    const struct { int start; const char* text; const char* find; int out; } cases[] = {
        {1, "a#b#c", "#", 2}, {3, "a#b#c", "#", 4}, {5, "a#b#c", "#", 0},
        {0, "a#b#c", "#", 2}, {-3, "a#b#c", "a", 1}, {9, "a#b#c", "#", 0},
        {1, "a#b#c", "", 1}, {3, "abc", "", 3}, {4, "abc", "", 4}, {5, "abc", "", 0},
        {1, "", "", 0}, {1, "", "x", 0}, {1, "abc", "abcd", 0}, {1, "*你*好#", "好#", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(InStr(c.start, QString::fromUtf8(c.text), QString::fromUtf8(c.find)), c.out)
            << c.start << " '" << c.text << "' '" << c.find << "'";
}

TEST(InStr, TextCompareIgnoresCase)
{
    // Without a compare argument, case matters.
    EXPECT_EQ(InStr(u"$Hello[hi]"_qs, u"$hello["_qs), 0);
    EXPECT_EQ(InStr(u"$Hello[hi]"_qs, u"$hello["_qs, Compare::Text), 1);
    EXPECT_EQ(InStrRev(u"aXbxc"_qs, u"x"_qs, -1, Compare::Text), 4);
}

TEST(InStrRev, MatchMustEndAtOrBeforeStart)
{
    // In "abcabc" with start 5, the match at 4 would end at 6, so the one at 1 is taken. A start
    // of -1 means the end of the text; one past the end finds nothing.
    const struct { const char* text; const char* find; int start; int out; } cases[] = {
        {"abcabc", "abc", -1, 4}, {"abcabc", "abc", 5, 1}, {"abcabc", "abc", 2, 0},
        {"a*b*c", "*", -1, 4}, {"a*b*c", "*", 3, 2}, {"abc", "", 2, 2},
        {"abc", "x", -1, 0}, {"abc", "a", 4, 0}, {"", "a", -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(InStrRev(QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.start), c.out)
            << c.text << " " << c.find << " " << c.start;
}

TEST(Replace, SinglePassWithoutOverlap)
{
    // The search goes on behind the inserted text, so replacing "$" by "$$" ends.
    const struct { const char* text; const char* find; const char* with; const char* out; } cases[] = {
        {"aaa", "aa", "b", "ba"}, {"^ $ ^", "^ $", "^＄", "^＄ ^"}, {"abc", "", "x", "abc"},
        {"a-b-c", "-", "--", "a--b--c"}, {"$x$", "$", "$$", "$$x$$"}};
    for (const auto& c : cases)
        EXPECT_EQ(U8(Replace(QString::fromUtf8(c.text), QString::fromUtf8(c.find),
                             QString::fromUtf8(c.with))), c.out) << c.text;
    EXPECT_EQ(Replace(u"Word word"_qs, u"WORD"_qs, u"x"_qs, Compare::Text), u"x x"_qs);
    EXPECT_EQ(CountOf(u"aaaa"_qs, u"aa"_qs), 2);
}

TEST(Trim, OnlyBlanks)
{
    EXPECT_EQ(Trim(u"  a b  "_qs), u"a b"_qs);
    // QString::trimmed would strip the tabs here and the full-width spaces below.
    EXPECT_EQ(Trim(u"\ta\t"_qs), u"\ta\t"_qs);
    EXPECT_EQ(Trim(u"　a　"_qs), u"　a　"_qs);
    EXPECT_EQ(LTrim(u"  a  "_qs), u"a  "_qs);
    EXPECT_EQ(RTrim(u"  a  "_qs), u"  a"_qs);
    EXPECT_EQ(Trim(u"    "_qs), u""_qs);
}

TEST(WordLetters, OnlyATozInEitherCaseAtTheEdges)
{
    const struct { const char* text; bool begins, ends; } cases[] = {
        {"hello", true, true}, {"Hello,", true, false}, {"'tis", false, true}, {"Z", true, true},
        {"", false, false},    {"3rd", false, true},   {"中文a", false, true}, {"é", false, false},
        {" a ", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(BeginsWithLetter(text), c.begins) << c.text;
        EXPECT_EQ(EndsWithLetter(text), c.ends) << c.text;
    }
}

TEST(Split, EmptyTextGivesNoItem)
{
    // QString::split would give one empty item here.
    EXPECT_TRUE(Split(u""_qs, u"#"_qs).isEmpty());
    EXPECT_EQ(Split(u"a##b"_qs, u"#"_qs), (QStringList{u"a"_qs, u""_qs, u"b"_qs}));
    EXPECT_EQ(Split(u"a#"_qs, u"#"_qs), (QStringList{u"a"_qs, u""_qs}));
    EXPECT_EQ(Split(u"a#b"_qs, u""_qs), (QStringList{u"a#b"_qs}));
}

TEST(Val, ReadsTheLeadingNumber)
{
    // Blanks, tabs and line ends are skipped even between digits, and reading stops where the
    // number can't go on: "1e" gives 1. Four hex digits are a signed 16-bit value, so &HFFFF is
    // 65535 - 65536 = -1. Overflow gives 0.
    const struct { const char* text; double out; } cases[] = {
        {"12.5", 12.5}, {"  -3.25abc", -3.25}, {"1 2 3", 123}, {"1\t0\n0", 100},
        {".5", 0.5}, {"1.2.3", 1.2}, {"", 0}, {"abc", 0}, {"-", 0}, {"1e3", 1000},
        {"2.5E-1x", 0.25}, {"1e", 1}, {"1d2", 100}, {"&H10", 16}, {"&HFFFF", -1},
        {"&O17", 15}, {"&Hzz", 0}, {"+7", 7}, {"1e400", 0}, {"12a", 12}, {"0.01", 0.01},
        {"１２", 0}, {"3,5", 3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.out) << "Val(\"" << c.text << "\")";
}

TEST(IsNumeric, WholeTextMustBeOneNumber)
{
    // Stricter than Val: blanks may stand only around the number, and overflow is refused.
    const struct { const char* text; bool out; } cases[] = {
        {"12", true}, {" 12.5 ", true}, {"-0.01", true}, {"1e3", true}, {".5", true},
        {"5.", true}, {"&H1F", true}, {"", false}, {"  ", false}, {"abc", false},
        {"12a", false}, {"1.2.3", false}, {"1e", false}, {"-", false}, {".", false},
        {"1,000", false}, {"1e400", false}, {"1 2", false}, {"０", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.out) << "IsNumeric(\"" << c.text << "\")";
    // The 7 shows that a failed CDbl leaves its output alone.
    double v = 7;
    EXPECT_FALSE(CDbl(u"12a"_qs, v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(CDbl(u" 4.5 "_qs, v));
    EXPECT_EQ(v, 4.5);
}

TEST(CStr, ShortestFormWithinFifteenDigits)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double; rounding to fifteen digits leaves 0.3.
    const struct { double in; const char* out; } cases[] = {
        {3000, "3000"}, {200.0 / 3, "66.6666666666667"}, {100.0 / 3, "33.3333333333333"},
        {0.1 + 0.2, "0.3"}, {-2.5, "-2.5"}, {0, "0"}, {-0.0, "0"}, {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"}, {1e-5, "1E-05"}, {0.0001, "0.0001"},
        {2.9, "2.9"}, {100, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(U8(CStr(c.in)), c.out) << c.in;
    EXPECT_EQ(CStr(qint64(-42)), u"-42"_qs);
    EXPECT_EQ(CStr(qsizetype(7)), u"7"_qs);
    EXPECT_EQ(CStr(3000), u"3000"_qs);
    // A blank takes the place of the minus sign, and the zero before the point is dropped.
    EXPECT_EQ(Str(0.5), u" .5"_qs);
    EXPECT_EQ(Str(-0.5), u"-.5"_qs);
    EXPECT_EQ(Str(12), u" 12"_qs);
}

TEST(Format, ScoresPercentsAndFixedPlaces)
{
    // Width counts digits without the sign, and longer numbers are never cut.
    const struct { qint64 in; int width; const char* out; } pads[] = {
        {85, 3, "085"}, {7, 3, "007"}, {100, 3, "100"}, {1234, 3, "1234"}, {-5, 3, "-005"},
        {0, 3, "000"}, {5, 2, "05"}};
    for (const auto& c : pads)
        EXPECT_EQ(U8(ZeroPad(c.in, c.width)), c.out) << c.in;
    EXPECT_EQ(FormatFixed(2.345, 2), u"2.35"_qs);
    // Halves round away from zero; rounding to even would give -2.
    EXPECT_EQ(FormatFixed(-2.5, 0), u"-3"_qs);
    EXPECT_EQ(FormatFixed(1, 1), u"1.0"_qs);
    EXPECT_EQ(FormatPercent(0.756), u"76%"_qs);
    EXPECT_EQ(FormatPercent(0.005), u"1%"_qs);
}
