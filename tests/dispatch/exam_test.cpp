#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "common/records.h"
#include "lesson/formats.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

using platform::MsgBox;

class ExamTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        WriteLesson(2, Numbered(2));
        Open(2);
        MsgBox::script().Clear();
        w().TM27 = QStringLiteral("2");
        w().ViewIndex = QStringLiteral("1");
        w().TM48 = QStringLiteral("0");
        w().WriteTestMode = 0;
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
        MsgBox::script().Clear();
        w().ShowLessonMode = c.view;
        w().Label1(kExamMenuState).SetCaption(QStringLiteral("0"));
        w().Command12.Click(38);
        ASSERT_EQ(MsgBox::script().shown.size(), 1u);
        EXPECT_EQ(MsgBox::script().shown[0].prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QStringLiteral("0"));
        EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    }
}

TEST_F(ExamTest, StartKeepsTheMenuStateAndOpensMeaningChoice)
{
    WriteLesson(2, {Sen(QStringLiteral("*Go home."), QStringLiteral("回家。"))});
    Open(2);
    w().Picture7(kExamCentre).SetVisible(true);
    w().TestNum = 40;
    w().Command12.Click(38);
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

// Leaving the exam asks first; the kept state comes back, or the present one when none was kept:
// here the recall sub-mode 1 and view 2 that the first case put back.
TEST_F(ExamTest, LeavingAsksAndRestoresTheKeptState)
{
    EnterMode(w(), WordBrowseMode);
    w().Picture7(kExamBanner).SetVisible(true);
    MsgBox::script().answers.push_back(platform::vbNo);
    w().Label1.Click(386);
    EXPECT_TRUE(w().Picture7(kExamBanner).Visible());
    EXPECT_EQ(w().ModeIndex, 6);

    const struct {
        const char* kept;
        const char* label;
    } cases[] = {{"1^2^1^1^", "1^2^1^1^"}, {"0", "1^2^0^0^"}};
    for (const auto& c : cases) {
        w().Picture7(kExamBanner).SetVisible(true);
        w().TM56 = QString::fromUtf8(c.kept);
        MsgBox::script().answers.push_back(platform::vbYes);
        w().Label1.Click(386);
        EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
        EXPECT_EQ(w().ModeIndex, 1);
        EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QString::fromUtf8(c.label));
    }
}

// "保存" finds the open lesson's own record by its whole title, never a record whose title only
// contains it.
TEST_F(ExamTest, SaveWritesTheOpenLessonsOwnRecord)
{
    const QString title = w().Label1(kLessonTitle).Caption();
    const QString other = DefaultStudyRecord(QStringLiteral("复习") + title);
    const QString own = DefaultStudyRecord(title);
    w().StudyListData = u'*' + other + u'*' + own + u'*';
    w().Label1(kExamDone).SetCaption(QStringLiteral("已完成"));
    w().Label1(kExamScore).SetCaption(QStringLiteral("88"));
    w().Label1.Click(381);
    const QString list = StudyList();
    QString expected = own;
    SetRecordField(expected, 16, u'#', QStringLiteral("已完成"));
    SetRecordField(expected, 17, u'#', QStringLiteral("88"));
    EXPECT_EQ(list, u'*' + other + u'*' + expected + u'*');
}
