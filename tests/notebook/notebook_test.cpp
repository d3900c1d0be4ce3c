#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include "common/rtf.h"
#include "notebook_fixture.h"

using NotebookEntries = NotebookTest;

namespace {
QStringList Sentences(int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << LessonTest::Sen(QStringLiteral("Line %1.").arg(QChar(u'A' + i - 1)), QStringLiteral("第%1句").arg(i),
                                   QString::number(i), QString::number(i + 1));
    return records;
}
}  // namespace

// Shift and a click collect the sentence with its source; a key sentence keeps its mark at the
// end; a sentence whose English is there already is refused and nothing is written.
TEST_F(NotebookEntries, ShiftClickCollectsTheSentenceOnce)
{
    QStringList records = Sentences(3);
    records[1] += QStringLiteral("@#");
    OpenLesson(records);
    ShiftClick(1);
    ShiftClick(2);
    EXPECT_EQ(NotebookText(), QStringLiteral("*") + records[0] + QStringLiteral("#英语口语句型速成~1#*") +
                                  Left(records[1], Len(records[1]) - 2) + QStringLiteral("#英语口语句型速成~1#@#*"));
    EXPECT_TRUE(w().Picture7(kNotebookTip).Visible());
    EXPECT_EQ(w().Label1(kNotebookTipText).Caption(), QStringLiteral("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
    EXPECT_FALSE(w().ShiftHeld);
    const QString before = NotebookText();
    ShiftClick(1);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("当前句子在笔记本中已存在")});
    EXPECT_EQ(NotebookText(), before);
}

// A sentence is there already only where an entry has exactly its English: one whose English is
// part of a longer entry's is collected, and each is refused the second time.
TEST_F(NotebookEntries, OnlyTheSameEnglishIsThereAlready)
{
    const QStringList records = {Sen(QStringLiteral("Yes. Thank you."), QStringLiteral("是的，谢谢。")),
                                 Sen(QStringLiteral("Thank you."), QStringLiteral("谢谢。")),
                                 Sen(QStringLiteral("Yes."), QStringLiteral("是的。"))};
    const struct {
        const char* name;
        std::vector<int> clicks;
        std::vector<int> kept;   // the sentences the notebook holds afterwards, in order
        int refused;
    } cases[] = {
        {"longer first", {1, 2}, {1, 2}, 0},
        {"shorter first", {2, 1}, {2, 1}, 0},
        {"both parts of the longer", {1, 3, 2}, {1, 3, 2}, 0},
        {"each again", {1, 2, 2, 1}, {1, 2}, 2},
    };
    for (const auto& c : cases) {
        QFile::remove(ProgramFolder() + QStringLiteral("/Book/我的笔记本/1.dat"));
        OpenLesson(records);
        platform::MsgBox::script().Clear();
        for (int s : c.clicks)
            ShiftClick(s);
        const QString text = NotebookText();
        QStringList stored, wanted;
        for (int k = 1; k <= ListRecordCount(text); ++k)
            stored << RecordField(ListRecord(text, k), 1);
        for (int s : c.kept)
            wanted << RecordField(records[s - 1], 1);
        EXPECT_EQ(stored, wanted) << c.name;
        EXPECT_EQ(Prompts(), QStringList(c.refused, QStringLiteral("当前句子在笔记本中已存在"))) << c.name;
    }
}

// Importing the key sentences adds each whole entry not there yet; a lesson without key sentences
// is told and nothing is written.
TEST_F(NotebookEntries, ImportingKeySentencesAddsWholeEntries)
{
    QStringList records = Sentences(4);
    OpenLesson(records);
    Menus().ymk(6).Click();
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("本课没有重点句")});
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/我的笔记本/1.dat")));
    records[1] += QStringLiteral("@#");
    records[3] += QStringLiteral("@#");
    OpenLesson(records);
    Menus().ymk(6).Click();
    Menus().ymk(6).Click();
    const QString text = NotebookText();
    EXPECT_EQ(ListRecordCount(text), 2);
    EXPECT_EQ(ListRecord(text, 2), Left(records[3], Len(records[3]) - 2) + QStringLiteral("#英语口语句型速成~1#@#"));
}

// Deleting entry f of a notebook shows the entry after it, or the new last one; deleting the
// only entry removes the notebook's file and opens the default lesson in the full text.
TEST_F(NotebookEntries, DeletingAnEntryShowsTheNextOne)
{
    const struct { int count, deleted, shown; } cases[] = {{5, 3, 3}, {5, 5, 4}};
    for (const auto& c : cases) {
        QStringList entries;
        for (const QString& r : Sentences(c.count))
            entries << r + QStringLiteral("#英语口语句型速成~1#");
        WriteLesson(2, entries, NotebookCourse());
        Open(2, c.deleted, NotebookCourse());
        ShiftClick(c.deleted);
        const QString text = NotebookText(2);
        EXPECT_EQ(ListRecordCount(text), c.count - 1);
        EXPECT_FALSE(text.contains(entries[c.deleted - 1]));
        EXPECT_EQ(w().f, c.shown);
        EXPECT_EQ(Unstudied(w().BasicLabel(w().f).Caption()), entries[c.deleted < c.count ? c.deleted : c.count - 2]);
    }
}

// While the notebook shows its key sentences only, Shift and a click on an entry delete nothing:
// the learner is sent back to the whole text first.
TEST_F(NotebookEntries, ShiftInTheFilteredNotebookDeletesNothing)
{
    const QStringList entries = {Sentences(2)[0] + QStringLiteral("#英语口语句型速成~1#@#"),
                                 Sentences(2)[1] + QStringLiteral("#英语口语句型速成~1#")};
    WriteLesson(2, entries, NotebookCourse());
    Open(2, 1, NotebookCourse());
    Menus().ShowTextMode(1).Click();
    ASSERT_EQ(w().ShowLessonMode, 1);
    platform::MsgBox::script().Clear();
    ShiftClick(1);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("请切换回“显示全文”模式再删除")});
    EXPECT_EQ(ListRecordCount(NotebookText(2)), 2);
}

TEST_F(NotebookEntries, DeletingTheOnlyEntryRemovesTheNotebook)
{
    WriteLesson(1, Sentences(2));
    WriteLesson(3, {Sentences(1)[0] + QStringLiteral("#英语口语句型速成~1#")}, NotebookCourse());
    Open(3, 1, NotebookCourse());
    Menus().ToNote.Click();
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/我的笔记本/3.dat")));
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_TRUE(Prompts().contains(QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）")));
}

// An entry collected again from a notebook keeps its one original source.
TEST_F(NotebookEntries, AnEntryFromANotebookKeepsItsSource)
{
    const QString entry = Sentences(1)[0] + QStringLiteral("#英语口语句型速成~1#@#");
    WriteLesson(2, {entry}, NotebookCourse());
    Menus().CurrentNoteIndex(3).Click();
    ASSERT_EQ(w().NoteBookIndex, 4);
    Open(2, 1, NotebookCourse());
    Menus().ymk(6).Click();
    EXPECT_EQ(NotebookText(4), QStringLiteral("*") + entry + u'*');
}

// Choosing a notebook reads its file, or "*" without one; an unreadable notebook is never written.
TEST_F(NotebookEntries, AnUnreadableNotebookIsNeverWritten)
{
    OpenLesson(Sentences(2));
    Menus().CurrentNoteIndex(6).Click();
    EXPECT_EQ(w().NoteBookIndex, 7);
    EXPECT_TRUE(Menus().CurrentNoteIndex(6).Checked);
    EXPECT_FALSE(Menus().CurrentNoteIndex(0).Checked);
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/我的笔记本/7.dat")));
    Menus().CurrentNoteIndex(6).Click();
    ShiftClick(1);
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(Prompts()[0].startsWith(QStringLiteral("保存失败：\n") + ProgramFolder() + QStringLiteral("/Book/我的笔记本/7.dat")))
        << Prompts()[0].toStdString();
    EXPECT_TRUE(Prompts()[0].contains(QStringLiteral("请检查该文件夹是否可以写入"))) << "a folder cannot be read at all";
    EXPECT_TRUE(QFileInfo(ProgramFolder() + QStringLiteral("/Book/我的笔记本/7.dat")).isDir());
    EXPECT_FALSE(w().Picture7(kNotebookTip).Visible());
}

// A renamed notebook keeps its study-list record under the new name.
TEST_F(NotebookEntries, ARenamedNotebookTakesItsStudyRecordAlong)
{
    WriteLesson(2, {Sentences(1)[0] + QStringLiteral("#英语口语句型速成~1#")}, NotebookCourse());
    Open(2, 1, NotebookCourse());
    Menus().irk(0).Click();
    EXPECT_TRUE(w().Picture7(kRenamePanel).Visible());
    EXPECT_EQ(w().Text1(kRenameBox).Text(), QStringLiteral("笔记2"));
    w().Text1(kRenameBox).SetText(QStringLiteral("Verbs"));
    w().Command12.Click(kRenameOkButton);
    const QString list = ProgramText(QStringLiteral("SETTING/studylist/我的笔记本.dat"));
    EXPECT_GT(FindTitledRecord(list, QStringLiteral("Verbs")), 0);
    EXPECT_EQ(FindTitledRecord(list, QStringLiteral("笔记2")), 0);
    EXPECT_EQ(Menus().CurrentNoteIndex(1).Caption, QStringLiteral("Verbs"));
}

// Shift and a click keep every entry of a notebook stored as UTF-16 with its mark, as text or as
// RTF; a notebook whose text cannot give it back (UTF-16 without its mark, a document cut short)
// is told and left byte for byte.
TEST_F(NotebookEntries, CollectingKeepsWhatTheNotebookHolds)
{
    const QString kept = QStringLiteral("*") + Sentences(1)[0] + QStringLiteral("#常用口语1000句~4#*");
    const struct {
        const char* what;
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"UTF-16 with its mark", Utf16Bytes(kept, true), true},
        {"RTF in UTF-16 with its mark", Utf16Bytes(QString::fromLatin1(PlainTextToRtf(kept)), true), true},
        {"UTF-16 without its mark", Utf16Bytes(kept, false), false},
        {"RTF cut short", PlainTextToRtf(kept).chopped(4), false},
    };
    const QStringList records = {LessonTest::Sen(QStringLiteral("Note this."), QStringLiteral("记下。"))};
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("Book/我的笔记本/1.dat"), c.bytes);
        OpenLesson(records);
        platform::MsgBox::script().Clear();
        ShiftClick(1);
        if (c.kept) {
            EXPECT_EQ(NotebookText(), kept + records[0] + QStringLiteral("#英语口语句型速成~1#*")) << c.what;
            EXPECT_TRUE(Prompts().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/我的笔记本/1.dat")), c.bytes) << c.what;
            ASSERT_EQ(Prompts().size(), 1) << c.what;
            EXPECT_TRUE(Prompts()[0].contains(QStringLiteral("我的笔记本/1.dat"))) << c.what;
            EXPECT_TRUE(Prompts()[0].contains(QStringLiteral("该文件的内容无法完整读取"))) << c.what;
            EXPECT_FALSE(Prompts()[0].contains(QStringLiteral("请检查该文件夹"))) << c.what;
        }
    }
}
