/*
 * Drives the main window through clicks by index and reads back what changed. The first fixture
 * writes a notebook with a title list and a results list, opens its lesson, and renames it through
 * the rename panel; the tests then compare the stored lists with the tree, the title label and the
 * panel. The second fixture sets window state directly and clicks elements of Label1. Both empty
 * the message box script after the base set-up, so the boxes counted are those the test itself
 * caused.
 */
#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "wordcard/word_card.h"
#include "common/rtf.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "platform/msgbox.h"

using platform::MsgBox;

class NotebookRenameTest : public LessonTest
{
protected:
    void AddToProgramFolder() override
    {
        // The second name starts with the first, so replacing bare text would turn ^复习^复习二^ into
        // ^精读^精读二^. Matching the entry between its separators leaves 复习二 alone.
        WriteProgramFile(kTitles, PlainTextToRtf(QStringLiteral("^复习^复习二^")));
        // Here each name carries a mark, ☆ or ★, in front of it, which the rename has to keep.
        WriteProgramFile(kResults, PlainTextToRtf(QStringLiteral("^☆复习^★复习二^")));
        WriteLesson(1, {Sen("Hello.", "你好。")}, QStringLiteral("我的笔记本"));
    }
    void SetUp() override
    {
        LessonTest::SetUp();
        Open(1, 1, QStringLiteral("我的笔记本"));
        ASSERT_EQ(w().Label1(kFullTextLessonTitle).Caption(), QStringLiteral("复习"));
        MsgBox::script().Clear();
    }
    // The tree node of the open notebook, the first.
    platform::Node& NotebookNode() { return w().TreeView1.Nodes(CourseNodeOf(w(), QStringLiteral("我的笔记本")) + 1); }
    void Rename(const QString& name)
    {
        // Shown first, so that a test can tell from its visibility whether the click closed the
        // panel.
        w().Picture7(kRenamePanel).SetVisible(true);
        w().Text1(kRenameBox).SetText(name);
        w().Command12.Click(34);
    }
    static constexpr const char* kTitles = "SETTING/booklist/我的笔记本.dat";
    static constexpr const char* kResults = "SETTING/Results/我的笔记本.dat";
};

// Only the whole entry of the old name changes; a name that contains it keeps it.
TEST_F(NotebookRenameTest, RenamesTheWholeEntryEverywhere)
{
    Rename(QStringLiteral("精读"));
    EXPECT_EQ(ProgramText(kTitles), QStringLiteral("^精读^复习二^"));
    EXPECT_EQ(ProgramText(QStringLiteral("SETTING/Results/我的笔记本.dat")), QStringLiteral("^☆精读^★复习二^"));
    EXPECT_EQ(NotebookNode().Text(), QStringLiteral("精读"));
    EXPECT_EQ(w().Label1(kFullTextLessonTitle).Caption(), QStringLiteral("精读"));
    EXPECT_EQ(app().Form2().CurrentNoteIndex(0).Caption, QStringLiteral("精读"));
    EXPECT_FALSE(w().Picture7(kRenamePanel).Visible());
}

TEST_F(NotebookRenameTest, SeparatorsAreStoredFullWidth)
{
    // The list separates its entries with ^, so a typed ^ stored as it is would split this name
    // into two entries.
    Rename(QStringLiteral("a^b*c"));
    EXPECT_EQ(ProgramText(kTitles), QStringLiteral("^a＾b＊c^复习二^"));
}

TEST_F(NotebookRenameTest, EmptyNamesAndCancelChangeNothing)
{
    // The raw bytes are compared, so even a rewrite that gives the same text with other markup
    // would show.
    const QByteArray before = ReadProgramFile(kTitles);
    for (const char* name : {"", "   "}) {
        MsgBox::script().Clear();
        Rename(QString::fromUtf8(name));
        EXPECT_EQ(MsgBox::script().shown.size(), 1u);
        EXPECT_TRUE(w().Picture7(kRenamePanel).Visible());
    }
    w().Text1(kRenameBox).SetText(QStringLiteral("精读"));
    // The box holds a usable name here, so the unchanged file is owed to the cancel button and not
    // to a refused name.
    w().Command12.Click(35);
    EXPECT_FALSE(w().Picture7(kRenamePanel).Visible());
    EXPECT_EQ(ReadProgramFile(kTitles), before);
    EXPECT_EQ(w().Label1(kFullTextLessonTitle).Caption(), QStringLiteral("复习"));
}

// No results list was read for the notebook: none is written.
TEST_F(NotebookRenameTest, NoResultsListReadNoneWritten)
{
    ASSERT_TRUE(QFile::remove(ProgramFolder() + u'/' + QString::fromUtf8(kResults)));
    // SetUp has already opened the notebook with its results list present; opening it again makes
    // the window's data reflect the removed file.
    Open(1, 1, QStringLiteral("我的笔记本"));
    ASSERT_TRUE(w().LessonResultsData.isEmpty());
    Rename(QStringLiteral("精读"));
    EXPECT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("/SETTING/Results/我的笔记本.dat")));
}

// A title list that cannot take the new name (a folder in its place) is told as every failed
// save is, and the notebook keeps its old name everywhere, its panel open.
TEST_F(NotebookRenameTest, ATitleListThatCannotBeSavedKeepsTheOldName)
{
    const QString titles = ProgramFolder() + u'/' + QString::fromUtf8(kTitles);
    ASSERT_TRUE(QFile::remove(titles));
    // A folder now stands at the file's path, so opening that path for writing fails. The file has
    // to go first, as a folder cannot be made over it.
    ASSERT_TRUE(QDir().mkpath(titles));
    Rename(QStringLiteral("精读"));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(MsgBox::script().shown[0].prompt.contains(QStringLiteral("booklist"), Qt::CaseInsensitive)) << MsgBox::script().shown[0].prompt.toStdString();
    EXPECT_EQ(NotebookNode().Text(), QStringLiteral("复习"));
    EXPECT_EQ(w().Label1(kFullTextLessonTitle).Caption(), QStringLiteral("复习"));
    EXPECT_TRUE(w().Picture7(kRenamePanel).Visible());
    // The results list is untouched because a failed title list ends the rename before the results
    // are changed.
    EXPECT_EQ(ProgramText(kResults), QStringLiteral("^☆复习^★复习二^"));
}

// A results list that cannot be written (a file where its folder should be) is told; the name
// the title list took stands.
TEST_F(NotebookRenameTest, AResultsListThatCannotBeSavedIsTold)
{
    const QString results = ProgramFolder() + QStringLiteral("/SETTING/Results");
    QDir(results).removeRecursively();
    // With a plain file named Results, no path below it can be created. The list read in SetUp is
    // still held by the window, so the rename does have results to write.
    WriteProgramFile(QStringLiteral("SETTING/Results"), "not a folder");
    Rename(QStringLiteral("精读"));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(MsgBox::script().shown[0].prompt.contains(QStringLiteral("Results"), Qt::CaseInsensitive)) << MsgBox::script().shown[0].prompt.toStdString();
    EXPECT_EQ(ProgramText(kTitles), QStringLiteral("^精读^复习二^"));
    EXPECT_EQ(NotebookNode().Text(), QStringLiteral("精读"));
}

class LabelClickTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        MsgBox::script().Clear();
    }
};

TEST_F(LabelClickTest, MeaningLineTogglesBetweenMaskAndMeaning)
{
    w().Label1(kChineseMask).SetBackColor(0x123456);
    w().Label1(kHeadwordMeaning).SetForeColor(0x123456);
    w().MeaningMask = QStringLiteral("■■");
    // The revealed meaning is taken from the word card's label, the mask from MeaningMask, so the
    // two captions tell which state a click led to.
    app().WordPictureForm().WordChineseTextLabel.SetCaption(QStringLiteral("书本"));
    w().Label1.Click(144);
    EXPECT_EQ(w().Label1(kHeadwordMeaning).Caption(), QStringLiteral("书本"));
    EXPECT_TRUE(w().RichTextBox5.Visible());
    w().Label1.Click(144);
    EXPECT_EQ(w().Label1(kHeadwordMeaning).Caption(), QStringLiteral("■■"));
    EXPECT_EQ(w().Label1(kHeadwordMeaning).ForeColor(), 0x123456);
    EXPECT_FALSE(w().Picture7(kDictionaryStrip).Visible());
}

// A placeholder gives way to its line; in modes 9, 10 and 11 a click on the line brings it back.
TEST_F(LabelClickTest, ChinesePlaceholdersAndLines)
{
    for (int placeholder : {kFillInChineseMask, kOrderingChineseMask, kReverseChineseMask}) {
        w().Label1(placeholder).SetVisible(true);
        // The loop relies on each line having the index just below its placeholder's.
        w().Label1(placeholder - 1).SetVisible(false);
        w().Label1.Click(placeholder);
        EXPECT_TRUE(w().Label1(placeholder - 1).Visible()) << placeholder;
        EXPECT_FALSE(w().Label1(placeholder).Visible()) << placeholder;
        w().Label1.Click(placeholder - 1);
        EXPECT_TRUE(w().Label1(placeholder).Visible()) << placeholder;
    }
    w().Label1.Click(114);
    EXPECT_TRUE(w().SenChineseLabel.Visible());
}

// The key help of a mode panel: its text by practice or test, and the title.
TEST_F(LabelClickTest, KeyHelpFollowsPracticeOrTest)
{
    // The line count tells which text was chosen. Link 74 goes by WriteTestMode, 19 lines at 0 and
    // 13 at 1, while link 85 goes by TM48, 10 lines at "0" and 4 at "1" with WriteTestMode at 0
    // both times.
    const struct {
        int link, test;
        const char* fillTest;
        int lines;
        const char* title;
    } cases[] = {{267, 0, "0", 30, "快捷键 & 操作说明"}, {74, 0, "0", 19, "操作说明 & 快捷键"},
                 {74, 1, "0", 13, "操作说明 & 快捷键"},  {85, 0, "0", 10, "操作说明 & 快捷键"},
                 {85, 0, "1", 4, "操作说明 & 快捷键"},   {109, 0, "0", 18, "操作说明 & 快捷键"},
                 {109, 1, "0", 15, "操作说明 & 快捷键"}, {155, 1, "1", 15, "操作说明 & 快捷键"}};
    for (const auto& c : cases) {
        MsgBox::script().Clear();
        // Both settings are written on each pass, or a row would inherit those of the row before.
        w().WriteTestMode = c.test;
        w().TM48 = QString::fromUtf8(c.fillTest);
        w().Label1.Click(c.link);
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << c.link;
        const QString text = MsgBox::script().shown[0].prompt;
        // Splitting gives one piece more than there are breaks, so 30 lines mean 29 breaks; a
        // trailing break would count as an extra, empty line.
        EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), c.lines) << c.link << " " << c.test;
        EXPECT_FALSE(text.endsWith(u'\n'));
        EXPECT_EQ(MsgBox::script().shown[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(text.contains(QStringLiteral("F9： 朗读句子")), c.link != 267) << c.link;
    }
}

TEST_F(LabelClickTest, UnhandledLabelsDoNothing)
{
    w().Label1.Click(377);
    EXPECT_TRUE(MsgBox::script().shown.empty());
}
