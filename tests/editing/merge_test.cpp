#include <QDir>

#include <initializer_list>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "lesson_records.h"
#include "common/strings.h"
#include "editing/sentence_splitter.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "support/lesson_fixture.h"

using platform::MsgBox;

namespace {
const QString kLessonFile = QStringLiteral("Book/英语口语句型速成/2.dat");
}

// Lessons whose sentences carry times, notes, key marks, scores and repeats.
class MergeTest : public LessonTest
{
protected:
    void Write(const QStringList& records)
    {
        WriteLesson(2, records);
        Open(2);
    }
    QStringList FileRecords() { return LessonRecords(ProgramText(kLessonFile)); }
    void TwoSen(int index)
    {
        platform::Menu& item = a().Form2().TwoSen(index);
        ASSERT_TRUE(item.Enabled);
        MsgBox::script().Clear();
        item.Click();
    }
    void Delete()
    {
        MsgBox::script().Clear();
        a().Form2().SenEdit(3).Click();
    }
    // A record up to its fifth "#": English, Chinese, times and note. Showing a sentence marks
    // it studied further on.
    static QString Head(const QString& record) { return Left(record, NthSeparator(record, u'#', 5)); }
    QStringList FileHeads()
    {
        QStringList heads;
        for (const QString& r : FileRecords())
            heads << Head(r);
        return heads;
    }
    QStringList FileChinese()
    {
        QStringList out;
        for (const QString& r : FileRecords())
            out << RecordField(r, 2);
        return out;
    }
    QString LastPrompt() { return MsgBox::script().shown.empty() ? QString() : MsgBox::script().shown.back().prompt; }

    // Lesson 2 of a course (the sample course or the notebook course) of the numbered sentences,
    // the given ones key sentences, shown as "只显示重点句" shows them.
    void WriteKeyView(const QString& course, int count, std::initializer_list<int> keys)
    {
        course_ = course;
        QStringList records = Numbered(count);
        for (int k : keys)
            records[k - 1] = ToggleKeyMark(records[k - 1]);
        WriteLesson(2, records, course);
        Open(2, 1, course);
        a().Form2().ShowTextMode(1).Click();
        MsgBox::script().Clear();
    }
    QStringList CourseRecords() { return LessonRecords(ProgramText(QStringLiteral("Book/%1/2.dat").arg(course_))); }
    QStringList CourseChinese()
    {
        QStringList out;
        for (const QString& r : CourseRecords())
            out << RecordField(r, 2);
        return out;
    }
    QString course_;
};

// The two views that show part of a lesson: the key sentences of a course lesson and of a
// notebook.
class FilteredEditTest : public MergeTest, public testing::WithParamInterface<bool>
{
protected:
    QString CourseName() { return GetParam() ? NotebookCourse() : QStringLiteral("英语口语句型速成"); }
};

// A join in a filtered view takes the current sentence's neighbour in the whole lesson, and only
// when the view shows it; every other record stays where it was.
TEST_P(FilteredEditTest, AJoinTakesTheTrueNeighbourOrIsRefused)
{
    WriteKeyView(CourseName(), 4, {1, 3});
    ASSERT_EQ(w().AllSenCount, 2);
    Show(2);
    const QByteArray before = ReadProgramFile(QStringLiteral("Book/%1/2.dat").arg(CourseName()));
    for (int item : {0, 1}) {
        TwoSen(item);
        EXPECT_EQ(LastPrompt(), QStringLiteral("与当前句相邻的句子没有在当前视图中显示，无法合并。请选择“显示全文”后再合并。"))
            << item;
        EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/%1/2.dat").arg(CourseName())), before) << item;
    }

    WriteKeyView(CourseName(), 5, {1, 2, 3, 5});
    ASSERT_EQ(w().AllSenCount, 4);
    Show(2);
    TwoSen(1);
    EXPECT_EQ(LastPrompt(), QStringLiteral("句子合并完成！"));
    EXPECT_EQ(CourseChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第2句 第3句"), QStringLiteral("第4句"),
                                            QStringLiteral("第5句")}));
    EXPECT_TRUE(IsKeySentence(CourseRecords().value(0)));
    EXPECT_FALSE(IsKeySentence(CourseRecords().value(1)));
    EXPECT_FALSE(IsKeySentence(CourseRecords().value(2)));
    EXPECT_TRUE(IsKeySentence(CourseRecords().value(3)));
    ASSERT_EQ(w().AllSenCount, 2) << "the view shows the key sentences left";
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第5句"));

    WriteKeyView(CourseName(), 4, {2, 3, 4});
    Show(2);
    TwoSen(0);
    EXPECT_EQ(CourseChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第2句 第3句"), QStringLiteral("第4句")}));
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第4句"));
}

// A split in a filtered view cuts the shown sentence where it stands in the whole lesson; a
// delete takes out that sentence alone.
TEST_P(FilteredEditTest, ASplitAndADeleteChangeTheShownSentenceOnly)
{
    WriteKeyView(CourseName(), 4, {2, 4});
    Show(2);
    a().Form2().SenEdit(1).Click();
    Form12& splitter = a().Form12();
    splitter.Text7.SetText(QStringLiteral("Li*ne."));
    splitter.Text9.SetText(QStringLiteral("第4*句"));
    splitter.Text10.SetText(QStringLiteral("1.5"));
    splitter.Command3.Click();
    EXPECT_EQ(LastPrompt(), QStringLiteral("句子修改完毕"));
    EXPECT_EQ(CourseChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第2句"), QStringLiteral("第3句"),
                                            QStringLiteral("第4"), QStringLiteral("句")}));
    EXPECT_EQ(RecordField(CourseRecords().value(3), 4), QStringLiteral("1.5"));
    EXPECT_EQ(RecordField(CourseRecords().value(4), 3), QStringLiteral("1.5"));
    EXPECT_EQ(w().AllSenCount, 3) << "both halves are key sentences";
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第4"));

    Show(1);
    Delete();
    EXPECT_EQ(LastPrompt(), QStringLiteral("已将当前句从本课删除"));
    EXPECT_EQ(CourseChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第3句"), QStringLiteral("第4"),
                                            QStringLiteral("句")}));
    EXPECT_EQ(w().AllSenCount, 2);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第4"));
    Show(2);
    Delete();
    EXPECT_EQ(CourseChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第3句"), QStringLiteral("第4")}));
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第4"));
}

INSTANTIATE_TEST_SUITE_P(CourseAndNotebook, FilteredEditTest, testing::Bool());

// Both joins of one pair give the same record: the English run together (a blank after a final
// word, nothing after a full stop), the Chinese joined by a blank, A's start and B's end, the two
// notes, and nothing of the rest: no scores, no key mark.
TEST_F(MergeTest, JoinsWithTheNextAndThePreviousGiveOneRecord)
{
    const QString one = ToggleKeyMark(Sen(QStringLiteral("Hello"), QStringLiteral("你好。"), QStringLiteral("1.5"),
                                        QStringLiteral("3.2"), {{5, QStringLiteral("n1")}, {14, QStringLiteral("2")}}));
    const QString two = Sen(QStringLiteral("Bye."), QStringLiteral("再见。"), QStringLiteral("3.2"), QStringLiteral("5.8"),
                          {{5, QStringLiteral("n2")}});
    const QString three = Sen(QStringLiteral("Three."), QStringLiteral("三"));
    const QString joined = QStringLiteral("^Hello$hello$$$$$^ ^Bye$bye$$$$$^.^#你好。 再见。#1.5#5.8#n1n2#");
    Write({one, two, three});
    Show(1);
    TwoSen(1);
    EXPECT_EQ(FileHeads(), (QStringList{joined, Head(three)}));
    EXPECT_FALSE(IsKeySentence(FileRecords().value(0)));
    EXPECT_EQ(RecordField(FileRecords().value(0), 14), QString()) << "the study count goes";
    EXPECT_EQ(w().f, 1);
    EXPECT_EQ(LastPrompt(), QStringLiteral("句子合并完成！"));

    Write({one, two, three});
    Show(2);
    TwoSen(0);
    EXPECT_EQ(FileHeads(), (QStringList{joined, Head(three)}));
    EXPECT_EQ(w().f, 1);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("你好。 再见。"));

    const QString dot = Sen(QStringLiteral("Hi."), QStringLiteral("嗨"), QStringLiteral("0"), QStringLiteral("0"));
    Write({dot, Sen(QStringLiteral("Yes"), QStringLiteral("是"), QStringLiteral("0"), QStringLiteral("0"))});
    Show(2);
    TwoSen(0);
    EXPECT_EQ(FileHeads(), QStringList{QStringLiteral("^Hi$hi$$$$$^.^Yes$yes$$$$$^#嗨 是#0#0##")});
    EXPECT_FALSE(a().Form2().TwoSen(0).Enabled);
    EXPECT_FALSE(a().Form2().TwoSen(1).Enabled);
}

// Records are found by their place: a sentence repeated in the lesson is joined once, the other
// copy stays.
TEST_F(MergeTest, RepeatedSentencesAreJoinedByPlace)
{
    const QString same = Sen(QStringLiteral("Again."), QStringLiteral("又"), QStringLiteral("0"), QStringLiteral("0"));
    const QString last = Sen(QStringLiteral("End."), QStringLiteral("完"), QStringLiteral("0"), QStringLiteral("0"));
    Write({same, same, last});
    Show(2);
    TwoSen(1);
    const QStringList records = FileRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(Head(records[0]), Head(same));
    EXPECT_EQ(RecordField(records[1], 2), QStringLiteral("又 完"));
}

// Deleting a middle sentence shows the following one under the same number; deleting the last
// shows the new last; while only key sentences show, the whole lesson keeps every other one.
TEST_F(MergeTest, DeletesExactlyTheCurrentSentence)
{
    Write(Numbered(3));
    Show(2);
    Delete();
    EXPECT_EQ(FileChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第3句")}));
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().SenChineseLabel.Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(LastPrompt(), QStringLiteral("已将当前句从本课删除"));
    Delete();
    EXPECT_EQ(FileChinese(), QStringList{QStringLiteral("第1句")});
    EXPECT_EQ(w().f, 1);

    QStringList keyed = Numbered(4);
    keyed[1] = ToggleKeyMark(keyed[1]);
    keyed[3] = ToggleKeyMark(keyed[3]);
    Write(keyed);
    a().Form2().ShowTextMode(1).Click();   // 只显示重点句
    ASSERT_EQ(w().AllSenCount, 2);
    Show(2);
    Delete();
    EXPECT_EQ(FileChinese(), (QStringList{QStringLiteral("第1句"), QStringLiteral("第2句"), QStringLiteral("第3句")}));
    EXPECT_TRUE(IsKeySentence(FileRecords().value(1)));
}

// A failed save (the lesson's folder gone meanwhile) is told and leaves the lesson file and the records as they were.
TEST_F(MergeTest, FailedSaveChangesNothing)
{
    Write(Numbered(3));
    Show(2);
    const QByteArray before = ReadProgramFile(kLessonFile);
    const QString folder = ProgramFolder() + QStringLiteral("/Book/英语口语句型速成");
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-away")));
    TwoSen(1);
    const QString joinPrompt = LastPrompt();
    Delete();
    const QString deletePrompt = LastPrompt();
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral("-away"), folder));
    EXPECT_NE(joinPrompt, QStringLiteral("句子合并完成！"));
    EXPECT_FALSE(joinPrompt.isEmpty());
    EXPECT_NE(deletePrompt, QStringLiteral("已将当前句从本课删除"));
    EXPECT_EQ(ReadProgramFile(kLessonFile), before);
    EXPECT_EQ(w().AllSenCount, 3);
}
