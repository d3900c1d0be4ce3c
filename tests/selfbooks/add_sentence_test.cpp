#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/speech.h"
#include "selfbook_fixture.h"
#include "support/course_fixture.h"
#include "selfbooks/add_sentence_window.h"

using platform::MsgBox;

// The word library knows "look", the phrase library "look at"; the learner opened lesson 3 of
// textbook 2 from the course tree before going on to the sample course's first lesson.
class AddSentenceTest : public SelfBookTest
{
protected:
    void AddToProgramFolder() override
    {
        SelfBookTest::AddToProgramFolder();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), "$look[]x$");
        WriteProgramFile(QStringLiteral("SETTING/wg.dll"), "$look at[]x$");
    }
    void SetUp() override
    {
        SelfBookTest::SetUp();
        OpenBook(2, 3);
        OpenCourse();
        ASSERT_EQ(w().PickBook, BookName(2));
        ASSERT_EQ(w().PickIndex, 3);
    }
    Form8& Adder() { return a().Form8(); }
    // True when the window's lesson gained a sentence.
    bool Add(const QString& english, const QString& chinese)
    {
        const QString file = QStringLiteral("Book/%1/%2.dat").arg(Adder().Book()).arg(Adder().Lesson());
        const qsizetype before = FileRecords(file).size();
        Adder().Text2.SetText(english);
        Adder().Text3.SetText(chinese);
        ClickControl(Adder(), Adder().Command1);
        return FileRecords(file).size() == before + 1;
    }
    // A record up to its fourth "#": English, Chinese and times. Showing a sentence marks it
    // studied further on.
    static QString Head(const QString& record) { return Left(record, NthSeparator(record, u'#', 4)); }
    QStringList Heads(const QString& file)
    {
        QStringList heads;
        for (const QString& r : FileRecords(file))
            heads << Head(r);
        return heads;
    }
};

// "添加句子" opens the window on the main window's textbook and lesson; "确定" appends an untimed
// record, opens that lesson in the full-text view at the new sentence and speaks it.
TEST_F(AddSentenceTest, AddsToTheChosenLessonAndOpensItAtTheNewSentence)
{
    ytm(6);
    ASSERT_TRUE(Adder().Visible());
    EXPECT_EQ(Adder().Combo2.Text(), BookName(2));
    EXPECT_EQ(Adder().Combo1.ListIndex(), 2);
    platform::SpVoice::SpokenLog().clear();
    EXPECT_TRUE(Add(QStringLiteral("looked at"), QString()));
    EXPECT_EQ(Heads(LessonFile(2, 3)), QStringList{QStringLiteral("^looked at$look at$$$$$^#暂无中文#0#0#")});
    EXPECT_EQ(SeparatorCount(FileRecords(LessonFile(2, 3)).value(0), u'#'), 16);
    EXPECT_TRUE(Add(QStringLiteral("Look at me"), QStringLiteral("看我")));
    const QStringList records = FileRecords(LessonFile(2, 3));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(Head(records[1]), QStringLiteral("^Look at$look at$$$$$^ ^me$me$$$$$^#看我#0#0#"));
    EXPECT_EQ(w().CurrentBook, BookName(2));
    EXPECT_EQ(w().LessonIndex, 3);
    EXPECT_EQ(w().NodeIndex, w().PickNode2 + 3);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_EQ(w().InputLoad, 0);
    EXPECT_TRUE(platform::SpVoice::SpokenLog().contains(QStringLiteral("Look at me")));
    EXPECT_TRUE(Adder().Visible()) << "the window stays for the next sentence";
    EXPECT_TRUE(Prompts().isEmpty());
}

TEST_F(AddSentenceTest, EmptyEnglishIsRefusedAndLineBreaksGo)
{
    ytm(6);
    EXPECT_FALSE(Add(QString(), QStringLiteral("中文")));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("请输入英文！")});
    EXPECT_FALSE(QFile::exists(ProgramFolder() + u'/' + LessonFile(2, 3)));
    EXPECT_EQ(Adder().Text3.Text(), QStringLiteral("中文"));

    EXPECT_TRUE(Add(QStringLiteral("good\r\nmorning"), QStringLiteral("早\r\n上好")));
    EXPECT_EQ(Heads(LessonFile(2, 3)), QStringList{QStringLiteral("^goodmorning$goodmorning$$$$$^#早上好#0#0#")});
}

// Pasted separators stay inside the sentence: the lesson keeps one record per sentence.
TEST_F(AddSentenceTest, PastedSeparatorsAreStoredFullWidth)
{
    ytm(6);
    EXPECT_TRUE(Add(QStringLiteral("a*b#c"), QStringLiteral("甲*乙#丙$")));
    const QStringList records = FileRecords(LessonFile(2, 3));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(RecordField(records[0], 2), QStringLiteral("甲＊乙＃丙＄"));
    EXPECT_EQ(RecordField(records[0], 3), QStringLiteral("0"));
}

// The lesson is read again before each add: a sentence deleted meanwhile in the main window stays
// deleted, and the add goes to the window's own lesson even when the main window moved on.
TEST_F(AddSentenceTest, RereadsItsLessonAndWritesOnlyToIt)
{
    WriteLesson(3, {Sen(QStringLiteral("One."), QStringLiteral("一"), QStringLiteral("0"), QStringLiteral("0")),
                    Sen(QStringLiteral("Two."), QStringLiteral("二"), QStringLiteral("0"), QStringLiteral("0"))},
                BookName(2));
    ytm(6);
    WriteLesson(3, {Sen(QStringLiteral("Two."), QStringLiteral("二"), QStringLiteral("0"), QStringLiteral("0"))},
                BookName(2));
    WriteLesson(5, {Sen(QStringLiteral("Five."), QStringLiteral("五"), QStringLiteral("0"), QStringLiteral("0"))},
                BookName(1));
    OpenBook(1, 5);
    EXPECT_EQ(w().PickBook, BookName(1));
    const QByteArray other = ReadProgramFile(LessonFile(1, 5));
    EXPECT_TRUE(Add(QStringLiteral("Three."), QStringLiteral("三")));
    const QStringList records = FileRecords(LessonFile(2, 3));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(RecordField(records[0], 2), QStringLiteral("二"));
    EXPECT_EQ(RecordField(records[1], 2), QStringLiteral("三"));
    EXPECT_EQ(ReadProgramFile(LessonFile(1, 5)), other);
}

// A lesson file that cannot be read (a folder in its place) is never written over; a failed save
// (the textbook's folder gone meanwhile) is told and keeps the typed sentence.
TEST_F(AddSentenceTest, UnreadableOrUnwritableLessonIsToldAndKept)
{
    const QString lesson = ProgramFolder() + u'/' + LessonFile(2, 3);
    ASSERT_TRUE(QDir().mkpath(lesson));
    ytm(6);
    EXPECT_FALSE(Add(QStringLiteral("Hello"), QString()));
    EXPECT_TRUE(QFileInfo(lesson).isDir());
    EXPECT_EQ(Prompts().size(), 1);
    ASSERT_TRUE(QDir(lesson).removeRecursively());

    MsgBox::script().Clear();
    const QString folder = ProgramFolder() + QStringLiteral("/Book/") + BookName(2);
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-away")));
    EXPECT_FALSE(Add(QStringLiteral("Hello"), QString()));
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral("-away"), folder));
    EXPECT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Adder().Text2.Text(), QStringLiteral("Hello"));
    EXPECT_EQ(Adder().Label1(Form8::kTitle).Caption(), QStringLiteral("添加句子"));
    EXPECT_FALSE(QFile::exists(lesson));
}

// Choosing another textbook starts at its lesson 1; choosing a lesson sets the target.
TEST_F(AddSentenceTest, ListsChooseTheTarget)
{
    ytm(6);
    Adder().Combo2.SetListIndex(3);
    EXPECT_EQ(w().PickBook, BookName(4));
    EXPECT_EQ(w().PickIndex, 1);
    EXPECT_EQ(Adder().Combo1.ListIndex(), 0);
    Adder().Combo1.SetListIndex(6);
    EXPECT_EQ(w().PickIndex, 7);
    EXPECT_TRUE(Add(QStringLiteral("Seven"), QString()));
    EXPECT_EQ(FileRecords(LessonFile(4, 7)).size(), 1);
}

// Before any self-built lesson was chosen in the run (a start on a course's lesson), the window
// offers the first textbook.
TEST_F(AddSentenceTest, OpensOnTheFirstTextbookWhenNoneWasChosen)
{
    RestartApp();
    ASSERT_EQ(w().CurrentBook, kCourse);
    ytm(6);
    EXPECT_EQ(Adder().Combo2.Text(), BookName(1));
    EXPECT_EQ(Adder().Combo1.ListIndex(), 0);
    EXPECT_TRUE(Add(QStringLiteral("First"), QString()));
    EXPECT_EQ(FileRecords(LessonFile(1, 1)).size(), 1);
}
