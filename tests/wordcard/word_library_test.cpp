#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "wordcard/word_library.h"

namespace {
const QString kLibrary = QStringLiteral("$the[72]art. 这；那$The[0]大写的$go[g2u]v. 去$goes [x]空格$boxes$box[b5ks]n. 盒子$");
}  // namespace

// The index answers as the plain search does: the first "$" + word + "[" in any case; a blank
// before "[" makes an entry unfindable, and a stretch without "[" is no headword.
TEST(WordLibraryIndex, FindsTheFirstEntryOfAWordInAnyCase)
{
    WordLibraryIndex index;
    for (const char* word : {"the", "THE", "The", "go", "GO", "goes", "box", "boxes", "", "th", "x]"}) {
        const QString w = QString::fromUtf8(word);
        const int plain = int(kLibrary.indexOf(u'$' + w + u'[', 0, Qt::CaseInsensitive)) + 1;
        EXPECT_EQ(index.Find(kLibrary, w), plain) << word;
    }
    EXPECT_EQ(index.Find(kLibrary, QStringLiteral("The")), 1);
}

// A changed library is searched as it now stands.
TEST(WordLibraryIndex, FollowsTheLibraryAsItChanges)
{
    WordLibraryIndex index;
    QString library = QStringLiteral("$go[g2u]去$");
    EXPECT_EQ(index.Find(library, QStringLiteral("zebra")), 0);
    library += QStringLiteral("zebra[]暂无解释$");
    EXPECT_EQ(index.Find(library, QStringLiteral("zebra")), 10);
    library = QStringLiteral("$ZEBRA[z]斑马") + library;
    EXPECT_EQ(index.Find(library, QStringLiteral("zebra")), 1);
}

// A library that grows at its end, as look-ups append entries to it, is answered as the plain
// search answers it after every growth: an appended twin never wins over the first entry, and an
// old last stretch that the growth completes becomes a headword.
TEST(WordLibraryIndex, AnswersAGrowingLibraryAsThePlainSearch)
{
    const struct { const char* start; std::initializer_list<const char*> growths; } cases[] = {
        {"$go[g2u]去$", {"zebra[]暂无解释$", "GO[]重复$", "Zebra[z]又一个$"}},
        {"$go[g2u]去", {"$zebra[]暂无解释$", "go[]$"}},
        {"$abc", {"[]补全$", "abc[]重复$"}},
        {"abc", {"$go[]x$", "$"}},
        {"", {"$", "go[]x$"}},
    };
    const QStringList words = {QStringLiteral("go"), QStringLiteral("zebra"), QStringLiteral("ZEBRA"),
                               QStringLiteral("abc"), QStringLiteral("x")};
    for (const auto& c : cases) {
        WordLibraryIndex index;
        QString library = QString::fromUtf8(c.start);
        for (const QString& word : words)
            index.Find(library, word);
        for (const char* growth : c.growths) {
            library += QString::fromUtf8(growth);
            for (const QString& word : words) {
                const int plain = int(library.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive)) + 1;
                EXPECT_EQ(index.Find(library, word), plain) << c.start << " + " << growth << ": " << word.toStdString();
            }
        }
    }
}

// In a library of many entries the index answers every word as the plain search does: twins in
// other cases (the first of them wins wherever it stands), headwords that begin longer ones,
// letters that fold to one case outside ASCII, Chinese headwords and an empty one; and again after
// entries were appended.
TEST(WordLibraryIndex, AnswersALargeLibraryAsThePlainSearch)
{
    const QStringList stems = {QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"),
                               QStringLiteral("Ab"), QStringLiteral("b"), QStringLiteral("ba"),
                               QStringLiteral("café"), QStringLiteral("CAFÉ"), QStringLiteral("éa"),
                               QStringLiteral("苹果"), QStringLiteral("zz"), QStringLiteral("look up"),
                               QStringLiteral("")};
    QString library;
    QStringList words;
    for (int k = 0; k < 400; ++k) {
        const QString stem = stems[(k * 7) % stems.size()];
        const QString word = k % 3 == 0 ? stem.toUpper() : k % 3 == 1 ? stem : stem + QString::number(k % 11);
        // Every fifth entry has no phonetic's "[": a stretch that names no headword.
        library += u'$' + word + (k % 5 == 4 ? QStringLiteral("]x") : QStringLiteral("[p]m"));
        words << word << word.toLower() << word + u'x';
    }
    words << QStringLiteral("A") << QStringLiteral("CAFé") << QStringLiteral("abcd") << QStringLiteral("");
    const auto expectPlain = [&](WordLibraryIndex& index, const char* when) {
        for (const QString& word : words) {
            const int plain = int(library.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive)) + 1;
            ASSERT_EQ(index.Find(library, word), plain) << when << ": " << word.toStdString();
        }
    };
    WordLibraryIndex index;
    index.IndexWhole(library);
    expectPlain(index, "indexed whole");
    library += QStringLiteral("$ABCD[]appended$zz[]twin$Look Up[]twin$");
    expectPlain(index, "grown at the end");
}

TEST(LibraryEntry, CutsHeadwordPhoneticAndMeaning)
{
    const struct { const char* entry; const char* head; const char* pron; const char* meaning; } cases[] = {
        {"$go[g2u]v. 去", "go", "g2u", "v. 去"},
        {"$the[72]art. [指]这", "the", "72", "art. [指]这"},
        {"$zebra[]暂无解释", "zebra", "", "暂无解释"},
        {"$odd[no close", "odd", "no close", ""},
        {"$bare", "bare", "", ""},
    };
    for (const auto& c : cases) {
        const QString e = QString::fromUtf8(c.entry);
        EXPECT_EQ(EntryHeadword(e), QString::fromUtf8(c.head)) << c.entry;
        EXPECT_EQ(EntryPhonetic(e), QString::fromUtf8(c.pron)) << c.entry;
        EXPECT_EQ(EntryMeaning(e), QString::fromUtf8(c.meaning)) << c.entry;
    }
    // An entry whose closing "$" is missing runs to the end of the text.
    const QString open = QStringLiteral("$a[x]一$go[g2u]去");
    EXPECT_EQ(EntryEnd(open, 7), 0);
    EXPECT_EQ(EntryAt(open, 7, 0), QStringLiteral("$go[g2u]去"));
}

// The five endings pick their row of candidates, compared exactly; the word card's "ed" row takes
// two letters away and adds "e" back, the sentence markup's and the word tip's take one letter
// away and then two. A candidate that takes every letter away is tried, one that needs more
// letters than the word has ends the row, and any other ending gives none.
TEST(StripCandidates, EachUseTriesItsRowInOrder)
{
    const struct
    {
        const char* form;
        QStringList card;          // EndingUse::WordCard
        QStringList markupAndTip;  // EndingUse::SentenceMarkup and EndingUse::WordTip
    } cases[] = {
        {"cats", {"cat", "ca", "cy"}, {"cat", "ca", "cy"}},
        {"boxes", {"boxe", "box", "boy"}, {"boxe", "box", "boy"}},
        {"cities", {"citie", "citi", "city"}, {"citie", "citi", "city"}},
        {"studies", {"studie", "studi", "study"}, {"studie", "studi", "study"}},
        {"studied", {"studi", "studie", "study", "stud"}, {"studie", "studi", "study", "stud"}},
        {"stopped", {"stopp", "stoppe", "stopy", "stop"}, {"stoppe", "stopp", "stopy", "stop"}},
        {"loved", {"lov", "love", "loy", "lo"}, {"love", "lov", "loy", "lo"}},
        {"played", {"play", "playe", "play", "pla"}, {"playe", "play", "play", "pla"}},
        {"used", {"us", "use", "uy", "u"}, {"use", "us", "uy", "u"}},
        {"running", {"runn", "runne", "run"}, {"runn", "runne", "run"}},
        {"making", {"mak", "make", "ma"}, {"mak", "make", "ma"}},
        {"happier", {"happi", "happie", "happy", "happ"}, {"happi", "happie", "happy", "happ"}},
        {"bigger", {"bigg", "bigge", "bigy", "big"}, {"bigg", "bigge", "bigy", "big"}},
        {"largest", {"larg", "large", "lary"}, {"larg", "large", "lary"}},
        {"happiest", {"happi", "happie", "happy"}, {"happi", "happie", "happy"}},
        {"quickly", {}, {}},
        {"children", {}, {}},
        {"book", {}, {}},
        // Short words: the candidates that take the whole word away are tried, the rest end the row.
        {"bed", {"b", "be", "y", ""}, {"be", "b", "y", ""}},
        {"red", {"r", "re", "y", ""}, {"re", "r", "y", ""}},
        {"her", {"h", "he", "y", ""}, {"h", "he", "y", ""}},
        {"is", {"i", ""}, {"i", ""}},
        {"has", {"ha", "h", "y"}, {"ha", "h", "y"}},
        {"ring", {"r", "re", ""}, {"r", "re", ""}},
        {"sing", {"s", "se", ""}, {"s", "se", ""}},
        {"s", {""}, {""}},
        {"ed", {"", "e"}, {"e", ""}},
        {"er", {"", "e"}, {"", "e"}},
        {"ing", {"", "e"}, {"", "e"}},
        {"est", {"", "e"}, {"", "e"}},
        {"", {}, {}},
        // Endings count in lower case only.
        {"READING", {}, {}},
        {"BOOKS", {}, {}},
        {"PlayED", {}, {}},
        {"Played", {"Play", "Playe", "Play", "Pla"}, {"Playe", "Play", "Play", "Pla"}},
    };
    for (const auto& c : cases) {
        const QString form = QString::fromUtf8(c.form);
        EXPECT_EQ(StripCandidates(form, EndingUse::WordCard), c.card) << c.form;
        EXPECT_EQ(StripCandidates(form, EndingUse::SentenceMarkup), c.markupAndTip) << c.form;
        EXPECT_EQ(StripCandidates(form, EndingUse::WordTip), c.markupAndTip) << c.form;
    }
}

// Whole items only, in any case.
TEST(InLevelList, MatchesWholeItemsWithoutRegardToCase)
{
    const QString list = QStringLiteral("$an$Card$take care$");
    const struct { const char* word; bool in; } cases[] = {
        {"an", true}, {"a", false}, {"card", true}, {"CARD", true}, {"car", false}, {"take care", true}, {"take", false}};
    for (const auto& c : cases)
        EXPECT_EQ(InLevelList(list, QString::fromUtf8(c.word)), c.in) << c.word;
}
