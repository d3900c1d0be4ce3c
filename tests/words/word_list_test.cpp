#include "words_fixture.h"

#include "common/text_file.h"

#include "exercises/controls.h"
#include "menus/menu_holder.h"
#include "platform/inert_writes.h"
#include "platform/msgbox.h"
#include "platform/phonetic_font.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "wordwindows/word_selector.h"

namespace {
// "Leaves" twice: first the verb (leave), then the marked noun (leaf).
const QString kLeaves = WordsTest::RawSen(QStringLiteral("^Leaves$leave$$$$$^ ^fall$fall$$$$$^.^"));
const QString kLeavesMarked = WordsTest::RawSen(QStringLiteral("^Leaves$leaf$◆$$$$^ ^and$and$$$$$^ ^trees$tree$◆$$$$^"));
const QString kTreeAgain = WordsTest::RawSen(QStringLiteral("^Big$big$◆$$$$^ ^trees$tree$◆$$$$^"));
}  // namespace

class WordList : public WordsTest
{
protected:
    // The program started again on the word library as its file holds it.
    void StartOnLibrary(const QString& library)
    {
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), EncodeText(library));
        RestartApp();
    }
    QStringList Rows()
    {
        QStringList rows;
        for (int k = 1; k <= w().WordListCount; ++k)
            rows << w().WordEnglishLabel(k).Caption() + u'|' + w().WordPronLabel(k).Caption() + u'|' +
                        w().WordChineseLabel(k).Caption();
        return rows;
    }
};

// One row per marked place in text order, each with the base form of its own token and its entry
// found without regard to case (the template's captions when there is none); the store holds the
// rows for the next rebuild.
TEST_F(WordList, RowsFollowTheMarkedPlacesAndTheirOwnTokens)
{
    StartOnLibrary(QStringLiteral("$Leaf[li:f]叶子$tree[]树$"));
    OpenRecords({kLeaves, kLeavesMarked, kTreeAgain});
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("leaf|[li:f]|叶子"), QStringLiteral("tree|[]   |树"),
                                   QStringLiteral("big|[]       |暂无解释"), QStringLiteral("tree|[]   |树")}));
    EXPECT_EQ(w().ListWordData, QStringLiteral("$leaf[li:f]叶子$tree[]树$big[]暂无解释$tree[]树$"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(w().WordEnglishLabel(k).Visible()) << k;
        EXPECT_GT(w().WordEnglishLabel(k).Top(), w().WordEnglishLabel(k - 1).Top()) << k;
        EXPECT_EQ(w().WordChineseLabel(k).Left(), w().WordChineseLabel(1).Left()) << k;
    }
    EXPECT_EQ(w().Label1(kListMeaningTitle).Left(), w().WordChineseLabel(1).Left());
    EXPECT_GT(w().Picture7(kWordListResetBox).Left(), 0);
}

// Every opening of the lesson rebuilds the list from the store of the one before: a word without
// a phonetic keeps its meaning as it was, and the columns stay where the first opening put them.
TEST_F(WordList, AReopenedLessonKeepsItsEntriesAndColumns)
{
    // The library as its file's read gives it, a text of its own that every rebuild finds unchanged.
    StartOnLibrary(QStringLiteral("$Leaf[li:f]叶子$tree[]树$"));
    OpenRecords({kLeavesMarked, kTreeAgain});
    const QStringList meanings{QStringLiteral("叶子"), QStringLiteral("树"), QStringLiteral("暂无解释"),
                               QStringLiteral("树")};
    double meaningLeft = 0, iconLeft = 0;
    for (int opened = 1; opened <= 5; ++opened) {
        if (opened > 1)
            Open(1);
        ASSERT_EQ(w().WordListCount, 4) << opened;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w().WordChineseLabel(k).Caption(), meanings[k - 1]) << opened << " row " << k;
        EXPECT_EQ(w().WordPronLabel(2).Caption(), QStringLiteral("[]   ")) << opened;
        if (opened == 2) {
            meaningLeft = w().WordChineseLabel(1).Left();
            iconLeft = w().WordAddImage(1).Left();
        } else if (opened > 2) {
            EXPECT_EQ(w().WordChineseLabel(1).Left(), meaningLeft) << opened;
            EXPECT_EQ(w().WordAddImage(1).Left(), iconLeft) << opened;
        }
    }
}

// The list's phonetic column and word browse's phonetic line are in the phonetic font, so the
// stored digits draw as their symbols.
TEST_F(WordList, PhoneticsTakeThePhoneticFont)
{
    StartOnLibrary(QStringLiteral("$tree[tri:]树$"));
    OpenRecords({kTreeAgain});
    EXPECT_TRUE(platform::IsPhoneticFont(w().WordPronLabel(2).FontName()));
    EXPECT_TRUE(platform::IsPhoneticFont(w().Label1(kHeadwordPhonetic).FontName()));
}

// A rebuild after the word library changed shows the library's entry, not the old list's. The
// library is read once at the start and grows only by words missing from it, so an entry changed
// under the list is put in by hand here.
TEST_F(WordList, AChangedLibraryDropsTheStore)
{
    StartOnLibrary(QStringLiteral("$tree[tri:]树$"));
    OpenRecords({kTreeAgain});
    EXPECT_EQ(w().WordChineseLabel(2).Caption(), QStringLiteral("树"));
    w().WordData = QStringLiteral("$tree[tri:]树木$");
    w().words.LoadWordList();
    EXPECT_EQ(w().WordChineseLabel(2).Caption(), QStringLiteral("树木"));
}

// Fewer rows after a rebuild hide the rows left over; a lesson without new words has none.
TEST_F(WordList, ALessonWithoutNewWordsHasNoRows)
{
    OpenRecords({kLeavesMarked, kTreeAgain});
    ASSERT_EQ(w().WordListCount, 4);
    OpenRecords({kLeaves});
    EXPECT_EQ(w().WordListCount, 0);
    EXPECT_EQ(w().ListWordData, QStringLiteral("$"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(w().WordEnglishLabel(k).Visible()) << k;
    EXPECT_LT(w().Picture7(kWordListResetBox).Left(), 0);
    EXPECT_EQ(w().Label1(kListPhoneticTitle).Left(), w().Label1(kListWordTitle).Left() + 1500);
}

// The study modes hide columns by painting them in the page colour.
TEST_F(WordList, StudyModesHideTheirColumns)
{
    OpenRecords({kLeavesMarked});
    const platform::VbColor page = w().AllWordTextPicture.BackColor();
    const struct { int mode; bool word, meaning, reset; } cases[] = {
        {0, false, false, false}, {1, false, true, true}, {2, true, false, true}, {3, true, true, true}};
    for (const auto& c : cases) {
        a().Form2().WordPoint(c.mode).Click();    // the list's study mode in the word menu
        EXPECT_EQ(w().WordEnglishLabel(1).ForeColor() == page, c.word) << c.mode;
        EXPECT_EQ(w().WordPronLabel(1).ForeColor() == page, c.word) << c.mode;
        EXPECT_EQ(w().WordChineseLabel(1).ForeColor() == page, c.meaning) << c.mode;
        EXPECT_EQ(w().Picture7(kWordListResetBox).Visible(), c.reset) << c.mode;
    }
}

// A row press with the mouse makes its word current in the first sentence that carries it marked.
TEST_F(WordList, WordInLessonFindsTheFirstMarkedSentence)
{
    OpenRecords({kLeaves, kLeavesMarked, kTreeAgain});
    const struct { int row, sentence; const char* word; } cases[] = {{4, 2, "trees"}, {3, 3, "Big"}, {1, 2, "Leaves"}};
    EnterMode(w(), FullTextMode);
    for (const auto& c : cases) {
        ClickControl(w(), w().EnglishClickLabel(c.row));
        EXPECT_EQ(w().f, c.sentence) << c.row;
        EXPECT_EQ(CurrentCaption(), QString::fromUtf8(c.word)) << c.row;
        EXPECT_EQ(w().CurrentReadCount, -100);
    }
}

// "开始考试" takes the first word of the list that opening the lesson built: without new words it
// refuses and opens the selector; with them the exam starts on word browse at the first of them.
TEST_F(WordList, TheExamStartsOnTheFirstWordOfTheList)
{
    const struct
    {
        QStringList lesson;
        bool starts;
        int sentence;
    } cases[] = {{{kLeaves}, false, 1}, {{kLeaves, kLeavesMarked, kTreeAgain}, true, 2}};
    for (const auto& c : cases) {
        app().Form18.Unload();
        OpenRecords(c.lesson);
        ASSERT_EQ(w().ShowLessonMode, 0) << "the lesson opens on every sentence shown";
        platform::MsgBox::script().Clear();
        w().Command12.Click(kExamStartButton);
        EXPECT_EQ(w().Picture7(kExamBanner).Visible(), c.starts) << c.sentence;
        EXPECT_EQ(platform::MsgBox::script().shown.empty(), c.starts) << c.sentence;
        EXPECT_EQ(app().Form18.Loaded(), !c.starts) << c.sentence;
        EXPECT_EQ(w().f, c.sentence);
    }
    EXPECT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_EQ(CurrentCaption(), QStringLiteral("Leaves"));
}

// The full text holds labels for a lesson's first 32,767 tokens (about 81 sentences of 401 here):
// a new word past them has no label, so the list and the count hold the labelled new words only,
// and opening the lesson writes to no missing label.
TEST_F(WordList, ALessonPastTheFullTextsLastLabelListsItsLabelledNewWords)
{
    QStringList words;
    for (int i = 0; i < 199; ++i)
        words << QStringLiteral("w");
    const QString plain = QStringLiteral("w ") + words.join(u' ') + u'.';
    const QString marked = QStringLiteral("*leaf ") + words.join(u' ') + u'.';
    QStringList records;
    for (int n = 1; n <= 85; ++n)
        records << Sen(n == 1 || n == 84 ? marked : plain, QStringLiteral("句"));
    StartOnLibrary(QStringLiteral("$leaf[li:f]叶子$"));
    OpenRecords(records);
    ASSERT_GT(w().AllWordCount, w().AllWordTextLabel.UBound());
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("leaf|[li:f]|叶子")});
    EXPECT_EQ(w().WordCountLabel.Caption(), QStringLiteral("1"));
    for (const platform::InertWrite& write : platform::InertWrites())
        EXPECT_LE(write.index, w().AllWordTextLabel.UBound())
            << write.array.toStdString() << "(" << write.index << ") written " << write.count << " times";
}
