#include "support/lesson_fixture.h"

#include <QDir>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/records.h"
#include "common/rtf.h"
#include "lesson/formats.h"
#include "platform/msgbox.h"
#include "records/study_pass_window.h"

using platform::MsgBox;

namespace {
const QString kTail = QStringLiteral("###########①②③④⑤⑥⑦#########");

// A study list whose records carry the given f5, f8 and f14 fields for "第二课".
QString StudyListWith(const QString& f5, const QString& f8, const QString& f14)
{
    QString second = QStringLiteral("第二课") + kTail;
    SetRecordField(second, 6, u'#', f5);
    SetRecordField(second, 9, u'#', f8);
    SetRecordField(second, 15, u'#', f14);
    return u'*' + QStringLiteral("第一课") + kTail + u'*' + second + u'*';
}
}  // namespace

TEST_F(LessonTest, OpeningACourseWithoutStudyListCreatesOneRecordPerTitleDatedOnlyForTheOpenedLesson)
{
    WriteLesson(2, {Sen("Hello.", "你好。")});
    Open(2);
    const QString list = StudyList();
    EXPECT_EQ(ListRecordCount(list), 3);
    EXPECT_EQ(StudyField(TitledRecord(list, QStringLiteral("第二课")), 3), TodayText());
    for (const char* other : {"第一课", "第三课"})
        EXPECT_EQ(TitledRecord(list, QString::fromUtf8(other)), QString::fromUtf8(other) + kTail);
}

TEST_F(LessonTest, OpeningAgainKeepsTheFirstStudyDate)
{
    QString list = BuildStudyList(QStringLiteral("^第一课^第二课^第三课^"));
    ReplaceTitledRecord(list, QStringLiteral("第二课"),
                        WithRecordField(DefaultStudyRecord(QStringLiteral("第二课")), 4, u'#', QStringLiteral("2025/1/1")));
    WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"), PlainTextToRtf(list));
    WriteLesson(2, {Sen("Hello.", "你好。")});
    Open(2);
    Open(2);
    EXPECT_EQ(StudyField(TitledRecord(StudyList(), QStringLiteral("第二课")), 3), QStringLiteral("2025/1/1"));
}

TEST_F(LessonTest, AStudyListWithLineBreaksReadsAsWithoutAndIsSavedWithout)
{
    const QString list = u'*' + QStringLiteral("第一课") + kTail + QStringLiteral("*\r\n第二课") + kTail +
                         QStringLiteral("*\r\n");
    WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"), PlainTextToRtf(list));
    WriteLesson(2, {Sen("Hello.", "你好。")});
    Open(2);
    EXPECT_FALSE(w().StudyListData.contains(u'\n'));
    EXPECT_FALSE(StudyList().contains(u'\n'));
    EXPECT_EQ(StudyField(TitledRecord(StudyList(), QStringLiteral("第二课")), 3), TodayText());
}

// A study list that exists but cannot be read (a folder in its place) or was not read whole (a
// document cut short) is left alone; one whose records the lesson found and would rewrite is
// told once, with the file and why it was left.
TEST_F(LessonTest, AStudyListThatCannotBeReadIsNeverWrittenOver)
{
    const QString list = QStringLiteral("SETTING/studylist/英语口语句型速成.dat");
    const QByteArray cut = PlainTextToRtf(BuildStudyList(QStringLiteral("^第一课^第二课^第三课^"))).chopped(12);
    const struct {
        const char* what;
        bool folder;
        const char* cause;       // null: nothing read, nothing to write, nothing told
    } cases[] = {{"a folder", true, nullptr}, {"cut short", false, "该文件的内容无法完整读取"}};
    WriteLesson(2, {Sen("Hello.", "你好。", "1", "2", {{14, "3"}})});
    for (const auto& c : cases) {
        QDir(ProgramFolder() + u'/' + list).removeRecursively();
        if (c.folder)
            QDir().mkpath(ProgramFolder() + u'/' + list);
        else
            WriteProgramFile(list, cut);
        RestartApp();
        MsgBox::script().Clear();
        Open(2);
        w().lesson.SaveData();
        Show(1);
        if (c.folder)
            EXPECT_TRUE(QFileInfo(ProgramFolder() + u'/' + list).isDir());
        else
            EXPECT_TRUE(ReadProgramFile(list) == cut) << "the list was written over";
        EXPECT_TRUE(w().StudyListUnreadable) << c.what;
        EXPECT_EQ(w().Label1(kDictationPass).Caption(), QStringLiteral("[第1遍]")) << c.what;
        if (!c.cause)
            continue;
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << c.what;
        EXPECT_TRUE(MsgBox::script().shown[0].prompt.contains(QStringLiteral("英语口语句型速成.dat"))) << c.what;
        EXPECT_TRUE(MsgBox::script().shown[0].prompt.contains(QString::fromUtf8(c.cause))) << c.what;
    }
}

// The pass labels read the passes recorded when the panel's pass is complete (every sentence's
// ordering passed, its icon shown), else the pass in progress; the exam number reads 1 while none
// is recorded.
TEST_F(LessonTest, PassCountersFollowTheScoreHistories)
{
    const struct {
        const char* f5;
        bool allOrdered;
        const char* label;
    } cases[] = {{"", false, "[第1遍]"}, {"$085$090$", true, "[第2遍]"}, {"$085$090$", false, "[第3遍]"}};
    for (const auto& c : cases) {
        WriteLesson(2, {c.allOrdered ? Sen("Hello.", "你好。", "1", "2", {{13, "100"}}) : Sen("Hello.", "你好。")});
        WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"),
                         PlainTextToRtf(StudyListWith(QString::fromUtf8(c.f5), QString(), QString())));
        Open(2);
        EXPECT_EQ(w().IconImage(kOrderingDoneIcon).Visible(), c.allOrdered);
        EXPECT_EQ(w().Label1(kOrderingPass).Caption(), QString::fromUtf8(c.label)) << c.f5 << " " << c.allOrdered;
        EXPECT_EQ(w().IconImage(kOrderingDoneIcon).Left(),
                  w().Label1(kOrderingPass).Left() + w().Label1(kOrderingPass).Width() + 60);
        EXPECT_EQ(w().Label1(kExamNumber).Caption(), QStringLiteral("1"));
    }
}

// The showing marks sentence 1; with sentence 2 marked before, the pass is complete and its
// tally has grown by one.
TEST_F(LessonTest, TheStudyPassShowsItsPictureWhenEverySentenceIsMarked)
{
    const struct {
        const char* mark;
        const char* caption;
        bool picture;
    } cases[] = {{"■", "[第4遍]", true}, {"", "[第4遍]", false}};
    for (const auto& c : cases) {
        WriteLesson(2, {Sen("Hello.", "你好。"), Sen("Bye.", "再见。", "2", "3", {{15, c.mark}})});
        WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"),
                         PlainTextToRtf(StudyListWith(QString(), QStringLiteral("□□□"), QStringLiteral("4"))));
        Open(2);
        EXPECT_EQ(app().Form27().Label1.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(app().Form27().Image1.Visible(), c.picture);
        EXPECT_EQ(w().Label1(kExamNumber).Caption(), QStringLiteral("4"));
    }
}

TEST_F(LessonTest, ALessonWithoutRecordShowsTheValuesOfAnEmptyRecord)
{
    WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"), PlainTextToRtf(QStringLiteral("*")));
    WriteLesson(2, {Sen("Hello.", "你好。")});
    Open(2);
    EXPECT_EQ(w().Label1(kDictationPass).Caption(), QStringLiteral("[第1遍]"));
    EXPECT_EQ(w().Label1(kExamNumber).Caption(), QStringLiteral("1"));
    EXPECT_TRUE(w().Label1(kExamDone).Caption().isEmpty());
    EXPECT_EQ(StudyList(), QStringLiteral("*"));
}
