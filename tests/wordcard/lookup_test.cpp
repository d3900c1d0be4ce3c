#include "wordcard_fixture.h"

#include <QFile>

#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace {
const QString kLibrary = QStringLiteral("$the[72]art. 这；那$The[0]大写的$go[g2u]v. 去$box[b5ks]n. 盒子$");
}  // namespace

class LookUpTest : public WordCardTest {};

// The headword shows as the library stores it; the first of two case twins wins.
TEST_F(LookUpTest, AHitFillsTheCardWithTheStoredEntry)
{
    UseLibrary(kLibrary);
    const struct { const char* word; const char* head; const char* pron; const char* meaning; int pos; } cases[] = {
        {"The", "the", "72", "art. 这；那", 1}, {"GO", "go", "g2u", "v. 去", 27}, {"box", "box", "b5ks", "n. 盒子", 39}};
    for (const auto& c : cases) {
        LookUp(QString::fromUtf8(c.word));
        EXPECT_EQ(Card().WordEnglishTextLabel.Caption(), QString::fromUtf8(c.head)) << c.word;
        EXPECT_EQ(Card().WordPronTextLabel.Caption(), QString::fromUtf8(c.pron)) << c.word;
        EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QString::fromUtf8(c.meaning)) << c.word;
        // A click on the meaning opens its box holding the meaning; Enter commits it unchanged.
        Card().Label5.Click(1);
        EXPECT_EQ(Card().Text1(WordPictureForm::kMeaningBox).Text(), QString::fromUtf8(c.meaning)) << c.word;
        int enter = platform::vbKeyReturn;
        Card().Text1.KeyDown(WordPictureForm::kMeaningBox, enter, 0);
        EXPECT_FALSE(Card().Text1(WordPictureForm::kMeaningBox).Visible()) << c.word;
        EXPECT_EQ(w().WordFindPos, c.pos) << c.word;
        EXPECT_EQ(w().WordMid, Mid(kLibrary, c.pos, w().WordFindEnd - c.pos)) << c.word;
    }
    EXPECT_EQ(LibraryFile(), kLibrary);
}

// The meaning is laid out one label per character.
TEST_F(LookUpTest, TheMeaningIsLaidOutOneLabelPerCharacter)
{
    UseLibrary(kLibrary);
    LookUp(QStringLiteral("go"));
    EXPECT_EQ(w().MeaningLength, 4);
    QString shown;
    for (int k = 1; k <= w().MeaningLength; ++k)
        shown += Card().Label5(k).Caption();
    EXPECT_EQ(shown, QStringLiteral("v. 去"));
}

// A hand-edited library whose last entry lost its "$" still gives that entry.
TEST_F(LookUpTest, AnEntryWithoutItsClosingMarkRunsToTheEnd)
{
    UseLibrary(QStringLiteral("$a[2]一个$go[g2u]v. 去"));
    LookUp(QStringLiteral("go"));
    EXPECT_EQ(w().WordFindEnd, 0);
    EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QStringLiteral("v. 去"));
}

// A missing word shows itself with "暂无解释", is added to the library once, and is found there
// afterwards; a library without its last "$" gets one first.
TEST_F(LookUpTest, AMissingWordIsAddedAndSaved)
{
    const struct { const char* before; const char* after; } cases[] = {
        {"", "$zebra[]暂无解释$"},
        {"$go[g2u]走$", "$go[g2u]走$zebra[]暂无解释$"},
        {"$go[g2u]走", "$go[g2u]走$zebra[]暂无解释$"},
    };
    for (const auto& c : cases) {
        UseLibrary(QString::fromUtf8(c.before));
        w().LastFindWord.clear();
        LookUp(QStringLiteral("zebra"));
        EXPECT_EQ(w().WordData, QString::fromUtf8(c.after)) << c.before;
        EXPECT_EQ(LibraryFile(), QString::fromUtf8(c.after)) << c.before;
        EXPECT_EQ(Card().WordEnglishTextLabel.Caption(), QStringLiteral("zebra"));
        EXPECT_TRUE(Card().WordPronTextLabel.Caption().isEmpty());
        EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QStringLiteral("暂无解释"));
        w().LastFindWord.clear();
        LookUp(QStringLiteral("Zebra"));
        EXPECT_EQ(w().WordData, QString::fromUtf8(c.after)) << c.before;
    }
}

// The same word again leaves the card as it is, so a change made meanwhile shows only for a new
// word; "The" after "the" is a new word.
TEST_F(LookUpTest, TheSameWordAgainLeavesTheCardAsItIs)
{
    UseLibrary(kLibrary);
    LookUp(QStringLiteral("go"));
    w().WordData.replace(QStringLiteral("v. 去"), QStringLiteral("v. 走"));
    LookUp(QStringLiteral("go"));
    EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QStringLiteral("v. 去"));
    LookUp(QStringLiteral("Go"));
    EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QStringLiteral("v. 走"));
}

// A library that could not be read whole is never written over: the added entry stays in memory
// and the learner is told once.
TEST_F(LookUpTest, AnUnreadableLibraryIsLeftAlone)
{
    const QByteArray broken = QByteArrayLiteral("$go[g2u]\xff\xff$");
    WriteBytes(QStringLiteral("SETTING/lib.dll"), broken);
    LoadWordData();
    LookUp(QStringLiteral("zebra"));
    LookUp(QStringLiteral("yak"));
    EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/lib.dll")), broken);
    EXPECT_TRUE(w().WordData.endsWith(QStringLiteral("$yak[]暂无解释$")));
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("提示"));
}

// The base form of an inflected form: the first candidate the library holds wins.
TEST_F(LookUpTest, TheSuffixLookUpFindsTheBaseForm)
{
    UseLibrary(QStringLiteral("$make[meik]做$run[r4n]跑$happy[h3pi]快乐的$large[la:d9]大的$city[siti]城市$"
                              "$study[st4di]学习$stop[st5p]停$box[b5ks]盒子$Look[luk]看$"));
    const struct { const char* form; const char* head; } cases[] = {
        {"making", "make"}, {"running", "run"}, {"happier", "happy"}, {"largest", "large"}, {"cities", "city"},
        {"studied", "study"}, {"stopped", "stop"}, {"boxes", "box"}, {"looked", "Look"}};
    for (const auto& c : cases) {
        w().WordFindPos = 0;
        w().WinWord = QString::fromUtf8(c.form);
        w().wordcard.FindWinWord();
        EXPECT_GT(w().WordFindPos, 0) << c.form;
        EXPECT_EQ(w().WinWordHead, QString::fromUtf8(c.head)) << c.form;
    }
    // No row applies: nothing changes. Words shorter than a candidate fail nothing.
    for (const char* form : {"READING", "children", "s", "is", "ed", "er", "ing", "est"}) {
        w().WordFindPos = 0;
        w().WinWordHead = QStringLiteral("before");
        w().WinWord = QString::fromUtf8(form);
        w().wordcard.FindWinWord();
        EXPECT_EQ(w().WordFindPos, 0) << form;
    }
}

class WordDataLoad : public WordCardTest {};

// The five-star list follows the 高中 list in memory; without S2.dat it is that list alone.
TEST_F(WordDataLoad, TheHighSchoolListHoldsTheFiveStarWords)
{
    WriteWordFile(QStringLiteral("SETTING/Level/5.dat"), QStringLiteral("$apple$"));
    WriteWordFile(QStringLiteral("SETTING/Level/S2.dat"), QStringLiteral("$pear$"));
    WriteWordFile(QStringLiteral("SETTING/wg.dll"), QStringLiteral("$take care[teik]照顾$"));
    LoadWordData();
    EXPECT_EQ(a().Form4().WordSort2, QStringLiteral("$pear$$apple$"));
    EXPECT_EQ(a().Form4().wbr, QStringLiteral("$take care[teik]照顾$"));
    EXPECT_TRUE(a().Form4().WordSort1.isEmpty());
    QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/Level/S2.dat"));
    ForgetAllFolderListings();
    LoadWordData();
    EXPECT_EQ(a().Form4().WordSort2, QStringLiteral("$apple$"));
}
