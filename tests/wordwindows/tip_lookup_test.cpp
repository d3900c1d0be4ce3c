/*
 * Table tests for FindTipWord, which looks a word up in a library string of
 * "$headword[phonetic]meaning$" entries. An inflected word is reduced to candidate base forms, and
 * the result carries the matching entry's three parts. Without a match it carries the word as
 * given, no phonetic and the text "暂无解释".
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "wordwindows/tip_lookup.h"

namespace {
TEST(FindTipWord, TakesTheFirstCandidateThatIsAWholeHeadword)
{
    // "us" stands before "use" on purpose: "used" must give "use", although cutting "ed" would
    // leave the headword "us".
    const QString library = QStringLiteral("$Monday[1mVndi]n. 星期一$book[buk]n. 书$booking[1bukiN]n. 预订"
                                           "$us[4s]pron. 我们$use[ju:z]v. 使用$run[r4n]v. 跑$happy[1h3pi]adj. 快乐的"
                                           "$box[b5ks]n. 盒子$");
    const struct
    {
        const char* word;
        // The library's spelling when found, so "monday" gives "Monday". "boo" is only the start
        // of "book" and does not match; "BOOKS" is not reduced to "book" as "books" is.
        const char* headword;
        const char* phonetic;
        const char* meaning;
    } cases[] = {
        {"monday", "Monday", "[1mVndi]", "n. 星期一"},
        {"books", "book", "[buk]", "n. 书"},
        {"used", "use", "[ju:z]", "v. 使用"},
        {"running", "run", "[r4n]", "v. 跑"},
        {"happiest", "happy", "[1h3pi]", "adj. 快乐的"},
        {"boxes", "box", "[b5ks]", "n. 盒子"},
        {"boo", "boo", "", "暂无解释"},
        {"during", "during", "", "暂无解释"},
        {"BOOKS", "BOOKS", "", "暂无解释"},
        {"s", "s", "", "暂无解释"},
        {"", "", "", "暂无解释"},
    };
    for (const auto& c : cases) {
        const TipEntry e = FindTipWord(library, QString::fromUtf8(c.word));
        EXPECT_EQ(e.headword, QString::fromUtf8(c.headword)) << c.word;
        EXPECT_EQ(e.phonetic, QString::fromUtf8(c.phonetic)) << c.word;
        EXPECT_EQ(e.meaning, QString::fromUtf8(c.meaning)) << c.word;
    }
}

TEST(FindTipWord, ABrokenLibraryNeverFailsTheLookUp)
{
    // A missing "]" makes the rest of the entry the phonetic, with the bracket added and no
    // meaning left. For "s", a cut ending would leave nothing, which must not match the entry with
    // the empty headword.
    const struct
    {
        const char* library;
        const char* word;
        const char* phonetic;
        const char* meaning;
    } cases[] = {
        {"", "book", "", "暂无解释"},
        {"$book[buk]n. 书", "book", "[buk]", "n. 书"},          // no closing "$"
        {"$book[buk n. 书$", "book", "[buk n. 书]", ""},        // no "]"
        {"$book[]$", "book", "[]", ""},
        {"$[x]empty headword$", "s", "", "暂无解释"},
    };
    for (const auto& c : cases) {
        const TipEntry e = FindTipWord(QString::fromUtf8(c.library), QString::fromUtf8(c.word));
        EXPECT_EQ(e.phonetic, QString::fromUtf8(c.phonetic)) << c.library;
        EXPECT_EQ(e.meaning, QString::fromUtf8(c.meaning)) << c.library;
    }
}
}  // namespace
