/*
 * Checks the functions that cut "$"-separated word lists and dictionary text into entries, and the
 * function that saves their output. ScanEntries and the list tools run through tables of inputs
 * with exact results, and a mismatch prints the row's text or name. The save checks work in a real
 * temporary folder and build on one another, since a file written by one row decides the outcome
 * of the next.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "reference/data_tools.h"
#include "support/qt_printers.h"

namespace {
TEST(ScanEntries, TheFirstCharacterOpensTheFirstEntryAndTheTailIsNoEntry)
{
    // The first character is dropped whatever it is, so "xa$b$" gives the same entries as "$a$b$".
    // One character goes, not a whole separator, which is why entries cut at "<单词块>" still begin
    // with "单词块>". Text after the last separator is left out: "$a$b" yields just "a".
    const struct
    {
        const char* text;
        const char* separator;
        QStringList entries;
    } cases[] = {
        {"$a$b$", "$", {"a", "b"}},
        {"$a$b", "$", {"a"}},
        {"xa$b$", "$", {"a", "b"}},
        {"$$a$", "$", {"", "a"}},
        {"", "$", {}},
        {"$", "$", {}},
        {"abc", "$", {}},
        {"<单词块>one]x<单词块>two]y<单词块>", "<单词块>", {"单词块>one]x", "单词块>two]y"}},
        {"<单词块>tail only", "<单词块>", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanEntries(QString::fromUtf8(c.text), QString::fromUtf8(c.separator)), c.entries) << c.text;
}

TEST(DataTools, EachToolReducesItsList)
{
    // In "$1.2.3$4[5.6]$" the first entry loses the text up to its first dot and leaves "2.3"; the
    // second ends at its bracket, so the dot inside does not count and "4" remains. PhraseList
    // keeps entries whose word holds a space or a hyphen. With no entry to keep, the result is
    // still one "$".
    const struct
    {
        const char* name;
        QString (*tool)(const QString&);
        const char* in;
        const char* out;
    } cases[] = {
        {"headwords", HeadwordList, "$apple[ˈæpl]n. 苹果$good-bye[x]再见$plain$tail[", "$apple$good-bye$plain$"},
        {"headwords, none", HeadwordList, "", "$"},
        {"one star", JoinedOneStarList, "a$\r\n$b$\r\nc", "$a$b$\r\nc"},
        {"numbered", NumberedListWords, "1.the[ðə]art.\r\n2.of[ɔv]prep.\r\n3.and\r\nbig.x\r\n", "$the$of$and$x$"},
        {"numbered, first dot only", NumberedListWords, "$1.2.3$4[5.6]$", "$2.3$4$"},
        {"phrases", PhraseList, "$look up[]查$apple[x]$well-known[y]$a b$", "$look up[]$well-known[]$a b[]$"},
        {"phrases, none", PhraseList, "$apple[x]$", "$"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tool(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.name;
        // The same input must give the same list again, so a tool may not carry anything over
        // between calls.
        EXPECT_EQ(c.tool(QString::fromUtf8(c.in)), c.tool(QString::fromUtf8(c.in))) << c.name << ": a second run alike";
    }
}

TEST(DataTools, DictionaryBlocksNameTheirWordFromThe19thCharacter)
{
    // Eighteen characters of the block come before each word: "单词块>", a line break, "<单词>"
    // and "<![CDATA[".
    const QString head = QStringLiteral("<单词块>\n<单词><![CDATA[");
    // Four blocks go in and two come out: the second has its "]" right at the 19th character, so
    // its word is empty, and the third has no bracket. The last separator closes the "bee" block.
    const QString text = head + QStringLiteral("apple]]></单词>苹果") + head + QStringLiteral("]]></单词>空") +
        QStringLiteral("<单词块>no bracket") + head + QStringLiteral("bee]]></单词>蜂") + QStringLiteral("<单词块>");
    const std::vector<DictionaryBlock> blocks = DictionaryBlocks(text);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].word, QStringLiteral("apple"));
    EXPECT_EQ(blocks[0].block, head.mid(1) + QStringLiteral("apple]]></单词>苹果"));
    EXPECT_EQ(blocks[1].word, QStringLiteral("bee"));
    EXPECT_TRUE(DictionaryBlocks(QString()).empty());
}

// Saves stay inside the output folder under safe names and never write over a file.
TEST(DataTools, SavesStayInTheOutputFolderAndOverwriteNothing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    // The link lies inside the output folder but leads to its sibling, so names that look harmless
    // can still end up outside.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), out + QStringLiteral("/link")));
    // The order of the rows matters: the first creates the file that makes the second report
    // Exists.
    const struct
    {
        QStringList names;
        ToolSave outcome;
    } cases[] = {
        {{"Word", "a", "apple.txt"}, ToolSave::Written},
        {{"Word", "a", "apple.txt"}, ToolSave::Exists},
        {{"Word", ".", "x.txt"}, ToolSave::BadName},
        {{"..", "x.txt"}, ToolSave::BadName},
        {{"Word", "a/b.txt"}, ToolSave::BadName},
        {{"C:x.txt"}, ToolSave::BadName},
        {{""}, ToolSave::BadName},
        {{"link", "x.txt"}, ToolSave::OutsideFolder},
        {{"link", "deeper", "x.txt"}, ToolSave::OutsideFolder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveToolOutput(out, c.names, QStringLiteral("苹果")), c.outcome) << c.names.join(u'/').toStdString();
    EXPECT_EQ(ReadTextFile(out + QStringLiteral("/Word/a/apple.txt")).text, QStringLiteral("苹果"));
    // An empty folder also shows that "deeper" was not created through the link before the save
    // was refused.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("elsewhere"))).isEmpty());
    EXPECT_EQ(SaveToolOutput(dir.filePath(QStringLiteral("missing")), {QStringLiteral("a.txt")}, QString()), ToolSave::Failed);
}
}  // namespace
