#include <gtest/gtest.h>

#include "app/app.h"
#include "menus/menu_holder.h"
#include "common/rtf.h"
#include "lesson/formats.h"
#include "records/counting_fixture.h"
#include "records/study_pass_window.h"

namespace {
const QString kMark = QStringLiteral("■");

QStringList Marked(QStringList records, std::initializer_list<int> marked, const QString& mark = kMark)
{
    for (int k : marked)
        SetRecordField(records[k - 1], 15, u'#', mark);
    return records;
}
}  // namespace

class StudyPassTest : public CountingTest
{
protected:
    Form27& holder() { return a().Form27(); }
    QString Pass(int f) { return StudyField(TitledRecord(StudyList(), QStringLiteral("第二课")), f); }
    // A study list whose record of lesson 2 holds the tally f8 and the mark f9.
    void WriteStudyList(const QString& f8, const QString& f9)
    {
        QString record = DefaultStudyRecord(QStringLiteral("第二课"));
        SetRecordField(record, 9, u'#', f8);
        SetRecordField(record, 10, u'#', f9);
        WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"),
                         PlainTextToRtf(u'*' + DefaultStudyRecord(QStringLiteral("第一课")) + u'*' + record + u'*'));
    }
};

// Opening marks the current sentence in the lesson file at once; showing it again leaves one
// mark, and a field 15 holding anything else is not a mark until the sentence is shown.
TEST_F(StudyPassTest, ShowingASentenceMarksItOnceInTheLessonFile)
{
    WriteLesson(2, Marked(Numbered(3), {2}, QStringLiteral("x")));
    Open(2);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 15), kMark);
    EXPECT_EQ(holder().Label2.Caption(), QStringLiteral("1"));
    Show(1);
    EXPECT_EQ(RecordField(StoredRecord(2, 1), 15), kMark);
    EXPECT_EQ(RecordField(StoredRecord(2, 2), 15), QStringLiteral("x"));
    Show(2);
    EXPECT_EQ(RecordField(StoredRecord(2, 2), 15), kMark);
    EXPECT_EQ(RecordField(StoredRecord(2, 2), 16), QString());
    EXPECT_EQ(holder().Label2.Caption(), QStringLiteral("2"));
}

// Two of three marked: the share in single precision, the counts, no picture, the study list's
// tally and mark as they were.
TEST_F(StudyPassTest, APartlyMarkedLessonShowsItsShareOnly)
{
    WriteLesson(2, Marked(Numbered(3), {2}));
    Open(2);
    EXPECT_EQ(holder().ProgressBar1.Value(), 100.0f * (2.0f / 3.0f));
    EXPECT_EQ(holder().Label2.Caption(), QStringLiteral("2"));
    EXPECT_EQ(holder().Label3.Caption(), QStringLiteral("3"));
    EXPECT_FALSE(holder().Image1.Visible());
    EXPECT_EQ(Pass(8), QString());
    EXPECT_EQ(Pass(9), QString());
}

// The last sentence marked completes the pass: one "□" in the tally and "▲" as mark. A pass
// already marked complete keeps its tally and has its mark written again.
TEST_F(StudyPassTest, TheLastMarkCompletesThePassOnce)
{
    const struct {
        const char* f8;
        const char* f9;
        const char* tally;
    } cases[] = {{"", "", "□"}, {"□□", "", "□□□"}, {"□", "▲", "□"}, {"□", "x", "□□"}};
    for (const auto& c : cases) {
        WriteLesson(2, {Sen("Hello.", "你好。")});
        WriteStudyList(QString::fromUtf8(c.f8), QString::fromUtf8(c.f9));
        Open(2);
        EXPECT_EQ(holder().ProgressBar1.Value(), 100.0f);
        EXPECT_TRUE(holder().Image1.Visible());
        EXPECT_EQ(Pass(8), QString::fromUtf8(c.tally)) << c.f8 << c.f9;
        EXPECT_EQ(Pass(9), QStringLiteral("▲"));
        EXPECT_EQ(holder().Label4.Caption(), QString::fromUtf8(c.tally));
        EXPECT_EQ(holder().Label5.Caption(), QStringLiteral("▲"));
        Show(1);
        EXPECT_EQ(Pass(8), QString::fromUtf8(c.tally)) << "a further showing adds no tally";
    }
}

// The caption the loader writes after the showing: a running pass carries the next number, a
// complete one the number of passes done.
TEST_F(StudyPassTest, TheOpenedLessonsPassCaptionFollowsItsTally)
{
    WriteStudyList(QStringLiteral("□□"), QString());
    WriteLesson(2, Numbered(2));
    Open(2);
    EXPECT_EQ(holder().Label1.Caption(), QStringLiteral("[第3遍]"));
    EXPECT_FALSE(holder().Image1.Visible());
    WriteLesson(2, Marked(Numbered(2), {2}));
    Open(2);
    EXPECT_EQ(holder().Label1.Caption(), QStringLiteral("[第3遍]"));
    EXPECT_TRUE(holder().Image1.Visible());
    EXPECT_EQ(Pass(8), QStringLiteral("□□□"));
}

// A lesson without a study-list record updates only the share and the counts: the tally of the
// lesson opened before it stays in the holder.
TEST_F(StudyPassTest, ALessonWithoutStudyListRecordOnlyCounts)
{
    WriteStudyList(QStringLiteral("□□"), QString());
    WriteLesson(2, Numbered(2));
    Open(2);
    ASSERT_EQ(holder().Label4.Caption(), QStringLiteral("□□"));
    WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"), PlainTextToRtf(QStringLiteral("*")));
    WriteLesson(1, {Sen("Hello.", "你好。")});
    Open(1);
    EXPECT_EQ(holder().ProgressBar1.Value(), 100.0f);
    EXPECT_EQ(holder().Label3.Caption(), QStringLiteral("1"));
    EXPECT_EQ(holder().Label4.Caption(), QStringLiteral("□□"));
    EXPECT_EQ(StudyList(), QStringLiteral("*"));
}

// The key-sentence view judges the pass over its key sentences; untimed sentences all read 0 and
// 0, yet each mark lands in the shown sentence's own record and the file keeps all ten.
TEST_F(StudyPassTest, TheKeySentenceViewCompletesOverItsKeySentences)
{
    WriteLesson(2, UntimedWithKeys({3, 9}));
    Open(2);
    a().Form2().ShowTextMode(1).Click();    // 只显示重点句
    ASSERT_EQ(w().AllSenCount, 2);
    EXPECT_EQ(Pass(8), QString());
    Show(2);
    ASSERT_EQ(StoredRecordCount(2), 10);
    for (int k = 1; k <= 10; ++k) {
        const bool marked = k == 1 || k == 3 || k == 9;
        EXPECT_EQ(RecordField(StoredRecord(2, k), 15), marked ? kMark : QString()) << "record " << k;
    }
    EXPECT_EQ(Pass(8), QStringLiteral("□"));
    EXPECT_EQ(Pass(9), QStringLiteral("▲"));
}

// A record too short to hold field 15 is left as it is and is not counted as marked. The loader
// pads every record of a lesson file to its full fields, so no lesson opened holds such a
// record: it is put in by hand and the marking called on it.
TEST_F(StudyPassTest, ARecordWithoutField15StaysAsItIs)
{
    WriteLesson(2, Numbered(2));
    Open(2);
    const QString shortRecord = QStringLiteral("^Hi^#嗨#1#2#####");
    w().BasicLabel(1).SetCaption(shortRecord);
    w().records.StudySave();
    w().records.StudyWin();
    EXPECT_EQ(w().BasicLabel(1).Caption(), shortRecord);
    EXPECT_EQ(holder().Label2.Caption(), QStringLiteral("0"));
}
