#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "common/records.h"
#include "common/rtf.h"
#include "lesson/formats.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

#include <map>

using platform::MsgBox;

namespace {
// Fields of the settings file: the study mode, the dictation's and word fill-in's practice or
// test, the word-browse view, the sentence-recall sub-mode, the exam's running flag and the
// options kept at its start.
constexpr int kModeField = 3, kDictationTestField = 42, kViewField = 72, kRecallField = 137, kFillInTestField = 158,
              kExamScoreField = 163, kExamRunningField = 164, kExamKeptField = 165;
}  // namespace

// Lesson 2 of two sentences, the first a key sentence, the program started on a settings file holding recall sub-mode 2,
// view 1 and practice for word fill-in and dictation, as a run with those choices wrote it.
class ExamTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // A key sentence, for the view of key sentences; no new word.
        WriteLesson(2, {Sen(QStringLiteral("Line."), QStringLiteral("第1句")) + QStringLiteral("@#"),
                        Sen(QStringLiteral("Line."), QStringLiteral("第2句"))});
        StartOn({});
    }
    // The program started again on the settings file with those choices and the fields given.
    void StartOn(std::map<int, QString> fields)
    {
        fields.insert({{kRecallField, QStringLiteral("2")}, {kViewField, QStringLiteral("1")},
                       {kFillInTestField, QStringLiteral("0")}, {kDictationTestField, QStringLiteral("0")}});
        RestartWithSettings(fields);
        Open(2);
        MsgBox::script().Clear();
    }
    // "考试" in the full text's tools menu, then "开始考试" in the exam centre, clicked.
    void ClickStartExam()
    {
        app().Form2().LessonFace(3).Click();
        ASSERT_TRUE(w().Picture7(kExamCentre).Visible());
        ClickControl(w(), w().Command12(kExamStartButton));
    }
    // The "×" of the exam banner clicked, the message answered.
    void ClickLeaveExam(int answer)
    {
        MsgBox::script().answers.push_back(answer);
        ClickControl(w(), w().Label1(kExamLeaveLink));
    }
};

TEST_F(ExamTest, NoNewWordNoExam)
{
    const struct {
        int view;
        const char* message;
    } cases[] = {{0, "当前课文中没有生词，请至少添加一个生词后再开始考试"},
                 {1, "当前课文中没有生词，请使用Ctrl+鼠标左键点击设置至少一个生词后再开始考试"}};
    for (const auto& c : cases) {
        app().Form2().ShowTextMode(c.view).Click();     // 显示全文 or 只显示重点句
        ASSERT_EQ(w().ShowLessonMode, c.view);
        MsgBox::script().Clear();
        ClickStartExam();
        ASSERT_EQ(MsgBox::script().shown.size(), 1u);
        EXPECT_EQ(MsgBox::script().shown[0].prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QStringLiteral("0"));
        EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    }
}

// The exam keeps the options it overrides, resets the score a previous exam left in the settings
// file, and opens meaning choice.
TEST_F(ExamTest, StartKeepsTheMenuStateAndOpensMeaningChoice)
{
    WriteLesson(2, {Sen(QStringLiteral("*Go home."), QStringLiteral("回家。"))});
    StartOn({{kExamScoreField, QStringLiteral("40")}});
    ASSERT_EQ(w().TestNum, 40);
    ClickStartExam();
    EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QStringLiteral("2^1^0^0^"));
    EXPECT_EQ(w().ModeIndex, 6);
    EXPECT_EQ(w().ViewIndex, QStringLiteral("3"));
    EXPECT_EQ(w().TestNum, 0);
    EXPECT_TRUE(w().Picture7(kExamBanner).Visible());
    EXPECT_TRUE(w().Image1.Visible());
    EXPECT_FALSE(w().Picture7(kExamCentre).Visible());
    EXPECT_TRUE(app().Form2().WordLate(2).Checked);
    EXPECT_FALSE(app().Form2().RecordPlayRate.Visible);
    EXPECT_TRUE(app().Form2().SelectPlayMode(3).Visible);
}

// Leaving the exam asks first; the options kept at its start come back, or the present ones when
// none were kept: the program started on the settings file of a run closed during an exam.
TEST_F(ExamTest, LeavingAsksAndRestoresTheKeptState)
{
    const struct {
        const char* what;
        std::map<int, QString> fields;
        const char* label;
    } cases[] = {
        {"kept at its start", {{kExamKeptField, QStringLiteral("1^2^1^1^")}}, "1^2^1^1^"},
        {"none kept",
         {{kExamKeptField, QStringLiteral("0")}, {kRecallField, QStringLiteral("1")}, {kViewField, QStringLiteral("2")}},
         "1^2^0^0^"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, QString> fields = c.fields;
        fields.insert({{kModeField, QString::number(WordBrowseMode)}, {kExamRunningField, QStringLiteral("1")}});
        StartOn(fields);
        ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
        ASSERT_EQ(w().ModeIndex, WordBrowseMode);
        ClickLeaveExam(platform::vbNo);
        EXPECT_TRUE(w().Picture7(kExamBanner).Visible());
        EXPECT_EQ(w().ModeIndex, WordBrowseMode);

        ClickLeaveExam(platform::vbYes);
        EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
        EXPECT_EQ(w().ModeIndex, 1);
        EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QString::fromUtf8(c.label));
    }
}

// "保存" of the exam centre finds the open lesson's own record by its whole title, never a record
// whose title only contains it: the course's study list holds both, the lesson's own with its exam
// done and scored, as the lesson opened from the course tree shows it.
TEST_F(ExamTest, SaveWritesTheOpenLessonsOwnRecord)
{
    const QString title = w().Label1(kLessonTitle).Caption();
    const QString other = DefaultStudyRecord(QStringLiteral("复习") + title);
    QString own = DefaultStudyRecord(title);
    SetRecordField(own, 16, u'#', QStringLiteral("已完成"));
    SetRecordField(own, 17, u'#', QStringLiteral("88"));
    WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"),
                     PlainTextToRtf(u'*' + other + u'*' + own + u'*'));
    RestartApp();
    Open(2);
    app().Form2().LessonFace(3).Click();
    ASSERT_EQ(w().Label1(kExamDone).Caption(), QStringLiteral("已完成"));
    ASSERT_EQ(w().Label1(kExamScore).Caption(), QStringLiteral("88"));
    const QString held = w().StudyListData;
    ASSERT_TRUE(held.contains(u'*' + other + u'*')) << held.toStdString();
    ClickControl(w(), w().Label1(kExamSaveLink));
    EXPECT_EQ(StudyList(), held);
}
