/*
 * Checks the string functions behind two list formats: wrong-word text, whose entries read
 * $[count]word$, and lesson lists, whose entries lie between ^ marks and may start with ☆ or ★.
 * CountWrongWord returns the new text, while MarkResultsEntry and RenameListEntries edit the list
 * they are given and return whether the title was found. The table-driven tests put the input into
 * the failure message, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include "dictation/lesson_lists.h"
#include "support/qt_printers.h"

// Each error on a word raises its count up to 9; a word is its own entry only when it matches
// whole and in letter case; broken counts start again from what they read.
TEST(WrongWordFile, CountsOneErrorPerCall)
{
    // Missing outer marks are supplied: both [2]apple$ and the cut-off [1]we come back enclosed in
    // $. Square brackets inside a word turn full-width, which keeps them distinct from those
    // around the count.
    const struct {
        const char* text;
        const char* word;
        const char* after;
    } cases[] = {
        {"$", "went", "$[1]went$"},
        {"", "went", "$[1]went$"},
        {"$[1]went$", "went", "$[2]went$"},
        {"$[9]went$", "went", "$[9]went$"},
        {"$[3]going$", "go", "$[3]going$[1]go$"},
        {"$[1]going$[2]go$", "go", "$[1]going$[3]go$"},
        {"$[1]went$", "Went", "$[1]went$[1]Went$"},
        {"$[x]went$", "went", "$[1]went$"},
        {"$[12]went$", "went", "$[9]went$"},
        {"[2]apple$", "apple", "$[3]apple$"},
        {"$[2]apple$[1]we", "apple", "$[3]apple$[1]we$"},
        {"$", "a[b]", "$[1]a［b］$"},
        // Any count read, past the integer range or below 1, counts on from 1 to 9.
        {"$[99999999999]good$", "good", "$[9]good$"},
        {"$[2147483648]good$", "good", "$[9]good$"},
        {"$[1e300]good$", "good", "$[9]good$"},
        {"$[-1]bank$", "bank", "$[1]bank$"},
        {"$[-99999999999]bank$", "bank", "$[1]bank$"},
        {"$[0]bank$", "bank", "$[1]bank$"},
        {"$[2.5]bank$", "bank", "$[3]bank$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountWrongWord(QString::fromUtf8(c.text), QString::fromUtf8(c.word)), QString::fromUtf8(c.after))
            << c.text << " + " << c.word;
}

// An entry counts only once a $ closes it, so the cut-off [1]we is dropped here, although
// CountWrongWord keeps and closes it.
TEST(WrongWordFile, EntriesStopAtTheLastMark)
{
    const struct {
        const char* text;
        QStringList entries;
    } cases[] = {
        {"$", {}},
        {"", {}},
        {"no marks", {}},
        {"$[2]apple$[1]went$", {"[2]apple", "[1]went"}},
        {"$[2]apple$[1]we", {"[2]apple"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrongWordEntries(QString::fromUtf8(c.text)), c.entries) << c.text;
}

// An entry needs a ^ on both sides: in ^☆A^★B only A counts, and a line break after the last ^
// adds nothing.
TEST(ResultsList, EntriesLieBetweenMarks)
{
    const struct {
        const char* list;
        int entries;
    } cases[] = {{"^☆A^★B^", 2}, {"^", 0}, {"", 0}, {"plain text", 0}, {"^☆A^★B^\r\n", 2}, {"^☆A^★B", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultsEntries(QString::fromUtf8(c.list)).size(), c.entries) << c.list;
}

// The mark of the entry whose title matches whole changes; every other character stays.
TEST(ResultsList, MarksTheEntryOfTheTitleOnly)
{
    // The found column means the title was matched, not that the text changed: marking A in
    // ^★A^☆B^ alters nothing yet returns true. An entry without a star, as in ^A^, is no match.
    const struct {
        const char* list;
        const char* title;
        bool dictated;
        const char* after;
        bool found;
    } cases[] = {
        {"^☆Lesson 1^☆Lesson 10^", "Lesson 1", true, "^★Lesson 1^☆Lesson 10^", true},
        {"^☆Lesson 1^☆Lesson 10^", "Lesson 10", true, "^☆Lesson 1^★Lesson 10^", true},
        {"^★A^☆B^", "A", true, "^★A^☆B^", true},
        {"^★A^★B^", "B", false, "^★A^☆B^", true},
        {"^★A^☆B^", "C", true, "^★A^☆B^", false},
        {"^A^", "A", true, "^A^", false},
        {"", "A", true, "", false},
        {"☆A☆B", "A", true, "☆A☆B", false},
        {"x^☆A^y", "A", true, "x^★A^y", true},
    };
    for (const auto& c : cases) {
        QString list = QString::fromUtf8(c.list);
        EXPECT_EQ(MarkResultsEntry(list, QString::fromUtf8(c.title), c.dictated), c.found) << c.list;
        EXPECT_EQ(list, QString::fromUtf8(c.after)) << c.list;
    }
}

// A list of 750,000 entries is marked in one pass over it.
TEST(ResultsList, AHugeListIsMarkedInOnePass)
{
    QString list = QStringLiteral("^");
    for (int k = 1; k <= 750'000; ++k)
        list += QStringLiteral("☆第%1课^").arg(k);
    const QString before = list;
    // The last title lies farthest from the start, so the search has to pass the 749,999 entries
    // before it.
    ASSERT_TRUE(MarkResultsEntry(list, QStringLiteral("第750000课"), true));
    EXPECT_TRUE(list.endsWith(QStringLiteral("^★第750000课^")));
    // Both stars take one UTF-16 unit, so swapping them must leave the length unchanged.
    EXPECT_EQ(list.size(), before.size());
    EXPECT_FALSE(MarkResultsEntry(list, QStringLiteral("第750001课"), true));
    // The new title is one character shorter, so all later text shifts; the second entry must
    // still follow intact.
    EXPECT_TRUE(RenameListEntries(list, QStringLiteral("第1课"), QStringLiteral("开始"), true));
    EXPECT_TRUE(list.startsWith(QStringLiteral("^☆开始^☆第2课^")));
}

TEST(ResultsList, RenameKeepsTheMark)
{
    // AB begins with the title A and must stay, since only whole titles match.
    QString list = QStringLiteral("^★A^☆B^☆AB^");
    EXPECT_TRUE(RenameListEntries(list, QStringLiteral("A"), QStringLiteral("C"), true));
    EXPECT_EQ(list, QStringLiteral("^★C^☆B^☆AB^"));
    QString titles = QStringLiteral("^A^B^");
    // The false argument goes with entries that carry no star, where the title starts right after
    // the ^.
    EXPECT_TRUE(RenameListEntries(titles, QStringLiteral("B"), QStringLiteral("D"), false));
    EXPECT_EQ(titles, QStringLiteral("^A^D^"));
    EXPECT_FALSE(RenameListEntries(list, QStringLiteral("X"), QStringLiteral("Y"), true));
}
