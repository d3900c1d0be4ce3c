/*
 * Drives the timing editor's text boxes and buttons on a three-sentence lesson and checks the
 * times it steps, saves, refuses or shifts. Each test starts with sentence 2 current, sets a box,
 * clicks a button by index, then reads the record back from its label, and in some tests from the
 * lesson file too. Messages go to a shared script that keeps adding up, so it is cleared before
 * clicks whose messages are counted.
 */
#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "support/lesson_fixture.h"
#include "platform/msgbox.h"

using platform::MsgBox;

class TimingEditorTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Sentence 2 also holds "3" in field 14, the same text as its start time, so a save that
        // replaced text instead of setting a field would change both.
        WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("2")),
                        Sen(QStringLiteral("Two."), QStringLiteral("二"), QStringLiteral("3"), QStringLiteral("4"),
                            {{14, QStringLiteral("3")}}),
                        Sen(QStringLiteral("Three."), QStringLiteral("三"), QStringLiteral("5"), QStringLiteral("6"))});
        Open(2);
        Show(2);
        // Drops anything shown while the lesson was opened, so that the counts in the tests start
        // at zero.
        MsgBox::script().Clear();
    }
    QString Times(int n)
    {
        // The label's caption holds the whole record; fields 3 and 4 are the start and end, so
        // sentence 2 starts as "3-4".
        const QString record = w().BasicLabel(n).Caption();
        return RecordField(record, 3) + u'-' + RecordField(record, 4);
    }
    void Click(int index) { w().Command12.Click(index); }
};

TEST_F(TimingEditorTest, PlusAndMinusStepTheBoxByATenth)
{
    // Text that is no number steps from 0, so "abc" becomes "0.1", and a step down from "0" goes
    // negative.
    const struct {
        const char* before;
        int button;
        const char* after;
    } cases[] = {{"12.3", 17, "12.4"}, {"0", 16, "-0.1"}, {"abc", 17, "0.1"}, {"12.5", 19, "12.6"}};
    for (const auto& c : cases) {
        // Buttons 16 and 17 work on box 0, button 19 on box 1.
        const int box = c.button >= 18 ? 1 : 0;
        w().Text1(box).SetText(QString::fromUtf8(c.before));
        Click(c.button);
        EXPECT_EQ(w().Text1(box).Text(), QString::fromUtf8(c.after)) << c.before;
    }
    EXPECT_EQ(Times(2), QStringLiteral("3-4")) << "the steps leave the record alone";
}

// "保存" writes fields 3 and 4 only, even where another field holds the same text.
TEST_F(TimingEditorTest, SaveRewritesOnlyStartAndEnd)
{
    const QString before = w().BasicLabel(2).Caption();
    w().Text1(kTimingStartBox).SetText(QStringLiteral("3.2"));
    w().Text1(kTimingEndBox).SetText(QStringLiteral("4.5"));
    Click(21);
    QString expected = before;
    SetRecordField(expected, 3, u'#', QStringLiteral("3.2"));
    SetRecordField(expected, 4, u'#', QStringLiteral("4.5"));
    EXPECT_EQ(w().BasicLabel(2).Caption(), expected);
    EXPECT_NE(ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat")).indexOf(expected), -1);
}

TEST_F(TimingEditorTest, NonNumbersAreRefusedAndTheLessonStays)
{
    // The bytes taken here are compared after all six refused clicks, three texts with two buttons
    // each.
    const QByteArray file = ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"));
    for (const char* start : {"abc", "", "1.2.3"}) {
        for (int button : {20, 21}) {
            MsgBox::script().Clear();
            w().Text1(kTimingStartBox).SetText(QString::fromUtf8(start));
            w().Text1(kTimingEndBox).SetText(QStringLiteral("4"));
            Click(button);
            EXPECT_EQ(MsgBox::script().shown.size(), 1u) << start;
            EXPECT_EQ(Times(2), QStringLiteral("3-4")) << start;
        }
    }
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat")), file);
}

// The batch shift adds the amount to each record's own times from the current sentence on, and
// leaves the last sentence current.
TEST_F(TimingEditorTest, BatchShiftMovesLaterSentencesAndStaysInTheLesson)
{
    // From sentence 2 on, 3-4 becomes 2.5-3.5 and 5-6 becomes 4.5-5.5; sentence 1 lies before the
    // current one and keeps 1-2.
    w().Text1(kTimingBatchBox).SetText(QStringLiteral("-0.5"));
    Click(15);
    EXPECT_EQ(Times(1), QStringLiteral("1-2"));
    EXPECT_EQ(Times(2), QStringLiteral("2.5-3.5"));
    EXPECT_EQ(Times(3), QStringLiteral("4.5-5.5"));
    EXPECT_EQ(w().f, 3);
    // Stops the test here if the count is wrong, since the next line indexes the first message.
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, QStringLiteral("修改完成"));
}

TEST_F(TimingEditorTest, BatchShiftSaysDoneOnlyWhenTheLessonWasSaved)
{
    // Without its folder the lesson file cannot be written, which forces the save to fail.
    QDir(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成")).removeRecursively();
    w().Text1(kTimingBatchBox).SetText(QStringLiteral("+0.5"));
    Click(15);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);   // the failed save is told, no "修改完成"
    EXPECT_NE(MsgBox::script().shown[0].prompt, QStringLiteral("修改完成"));
    EXPECT_TRUE(MsgBox::script().shown[0].prompt.contains(QStringLiteral(".dat")));

    // Without this the message of the failed save would be counted with the one for "half".
    MsgBox::script().Clear();
    w().Text1(kTimingBatchBox).SetText(QStringLiteral("half"));
    Click(15);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_NE(MsgBox::script().shown[0].prompt, QStringLiteral("修改完成"));
}
