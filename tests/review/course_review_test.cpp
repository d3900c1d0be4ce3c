#include <QApplication>
#include <QDate>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/records.h"
#include "lesson/formats.h"
#include "platform/msgbox.h"
#include "review/course_review.h"
#include "review/review_progress.h"
#include "support/course_fixture.h"

namespace {
// Course "英语口语句型速成" of six lessons on 2026/3/2, lesson 6 open; the study list gives each lesson its
// first-study date, its reviewed-today mark and its review marks.
class ReviewTest : public CourseTest
{
protected:
    // The course of six lessons, the program started on it on 2026/3/2.
    void SetUp() override
    {
        CourseTest::SetUp();
        SetTodayOverride(QDate(2026, 3, 2));
        WriteCourse(6);
        ASSERT_EQ(w().CurrentTime, QStringLiteral("2026/3/2"));
    }
    void TearDown() override
    {
        CourseTest::TearDown();
        SetTodayOverride(QDate());
    }
    void Start(const QStringList& records)
    {
        WriteStudyList(u'*' + records.join(u'*') + u'*');
        OpenCourseLesson(6);
    }
    static QString Lesson(int n, const QString& first, const QString& marks = QStringLiteral("①②③④⑤⑥⑦"),
                          const QString& reviewed = QString())
    {
        return StudyRecord(QStringLiteral("第%1课").arg(n), {{3, first}, {4, reviewed}, {11, marks}});
    }
    QString Record(int n) { return TitledRecord(CourseStudyList(), QStringLiteral("第%1课").arg(n)); }
    static QStringList Items(const platform::ListBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i)
            items << list.List(i);
        return items;
    }
};

// Due today: a review falls on today's distance from the first study; reviewed today ("^") goes
// to the second list; other distances, no date, an unreadable date or a future one: neither.
TEST_F(ReviewTest, TheCourseReviewListsTheLessonsDueToday)
{
    Start({Lesson(1, QStringLiteral("2026/3/2 9:30:00")), Lesson(2, QStringLiteral("2026-02-28"), QStringLiteral("⑴②③④⑤⑥⑦"), QStringLiteral("^")),
           Lesson(3, QStringLiteral("2026/2/27")), Lesson(4, QStringLiteral("2026/1/30")), Lesson(5, QStringLiteral("abc")),
           Lesson(6, QStringLiteral("2026/3/9"))});
    w().review.ShowCourseReview();
    Form24& window = a().Form24();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(Items(window.List1), QStringList({QStringLiteral("第1课")}));
    EXPECT_EQ(Items(window.List2), QStringList({QStringLiteral("第2课")}));
}

// A click on a due lesson opens it, marks it reviewed today with the review's done mark, saves
// the list and closes the window; the next opening lists it as reviewed.
TEST_F(ReviewTest, OpeningADueLessonRecordsItsReview)
{
    Start({Lesson(1, QStringLiteral("2026/2/23"), QStringLiteral("⑴⑵⒊④⑤⑥⑦")), Lesson(2, QString()), Lesson(3, QString()),
           Lesson(4, QString()), Lesson(5, QString()), Lesson(6, QStringLiteral("2026/3/2"))});
    w().review.ShowCourseReview();
    Form24& window = a().Form24();
    ASSERT_EQ(Items(window.List1), QStringList({QStringLiteral("第1课"), QStringLiteral("第6课")}));
    window.List1.SetListIndex(0);
    EXPECT_FALSE(a().Form24.Loaded());
    EXPECT_EQ(w().LessonIndex, 1);
    EXPECT_EQ(w().Label1(kLessonTitle).Caption(), QStringLiteral("第1课"));
    EXPECT_EQ(StudyField(Record(1), 4), QStringLiteral("^"));
    EXPECT_EQ(StudyField(Record(1), 11), QStringLiteral("⑴⑵⒊④⑸⑥⑦")) << "day 7 is the fifth review";
    EXPECT_EQ(w().StudyListData, CourseStudyList());
    w().review.ShowCourseReview();
    EXPECT_EQ(Items(a().Form24().List2), QStringList({QStringLiteral("第1课")}));
    EXPECT_EQ(Items(a().Form24().List1), QStringList({QStringLiteral("第6课")}));
}

TEST_F(ReviewTest, TheHelpIconExplainsTheSchedule)
{
    Start({Lesson(6, QStringLiteral("2026/3/2"))});
    a().Form24().Show();
    Form24& window = a().Form24();
    Click(window, window.IconImage(Form24::kHelpIcon));
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("本模块根据艾宾浩斯遗忘曲线")));
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.contains(QStringLiteral("\r\n\r\n艾宾浩斯遗忘曲线原理：")));
}

// Opening the review progress ages the passed reviews into missed ones in the saved list and
// shows one row per studied lesson with its cells; the rate is the average of the lesson rates.
TEST_F(ReviewTest, TheReviewProgressAgesTheMarksAndShowsTheRows)
{
    Start({Lesson(1, QStringLiteral("2026/3/1"), QStringLiteral("①⑵③④⑤⑥⑦")), Lesson(2, QString()),
           Lesson(3, QStringLiteral("2026/2/28"), QStringLiteral("⑴⑵③④⑤⑥⑦")), Lesson(4, QStringLiteral("2026/3/20")),
           Lesson(5, QString()), Lesson(6, QStringLiteral("2026/3/2"))});
    w().review.ShowCourseReview();
    Click(a().Form24(), a().Form24().Command2);
    Form33& window = a().Form33();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(StudyField(Record(1), 11), QStringLiteral("⒈⑵③④⑤⑥⑦"));
    EXPECT_EQ(StudyField(Record(3), 11), QStringLiteral("⑴⑵③④⑤⑥⑦")) << "review 3 falls on today";
    EXPECT_EQ(StudyField(Record(2), 11), QStringLiteral("①②③④⑤⑥⑦"));
    EXPECT_EQ(w().StudyListData, CourseStudyList());
    const QString blank = QStringLiteral("     ");
    const struct { const char* title; QString cells; } rows[] = {
        {"第1课", QStringLiteral("×   √   ") + blank.repeated(5)},
        {"第3课", QStringLiteral("√   √   □   ") + blank.repeated(4)},
        {"第4课", blank.repeated(7)},
        {"第6课", QStringLiteral("□   ") + blank.repeated(6)},
    };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(window.Label2(k).Caption(), QString::fromUtf8(rows[k - 1].title));
        EXPECT_EQ(window.Label3(k).Caption(), rows[k - 1].cells) << k;
    }
    EXPECT_FALSE(window.Label2.Exists(5));
    EXPECT_EQ(window.Label12.Caption(), QStringLiteral("29%")) << "(50 + 66 + 0 + 0) / 4";
    EXPECT_DOUBLE_EQ(window.Image2.Top(), window.Label2(4).Top() - 30) << "the open lesson's row";
}

// The tip names the review under the pointer by its column; the help icon and the window icon
// explain the rate.
TEST_F(ReviewTest, TheReviewCellsTellTheirReviewAndTheIconsExplainTheRate)
{
    Start({Lesson(6, QStringLiteral("2026/3/2"))});
    a().Form33().Show();
    Form33& window = a().Form33();
    const platform::Label& cells = window.Label3(1);
    const double left = window.Picture5.Left() + window.Picture2.Left() + cells.Left();
    const double top = window.Picture5.Top() + window.Picture2.Top() + cells.Top() + cells.Height() / 2;
    const struct { double x; const char* tip; } cases[] = {
        {100, "第1次复习（初学后当天）"}, {400, "第2次复习（初学后第1天）"}, {2700, "第7次复习（初学后第30天）"},
        {1800, "第5次复习（初学后第7天）"}};
    for (const auto& c : cases) {
        MoveTo(window, left + 30 + c.x, top, 0);
        EXPECT_EQ(cells.ToolTipText(), QString::fromUtf8(c.tip)) << c.x;
    }
    for (int icon : {Form33::kHelpIcon, Form33::kFaceIcon}) {
        platform::MsgBox::script().Clear();
        Click(window, window.IconImage(icon));
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << icon;
        EXPECT_EQ(platform::MsgBox::script().shown[0].prompt,
                  QStringLiteral("从课文初学到目前为止，需要复习课程总数与实际复习课程总数的百分比，比值越高则记忆效果越佳。"));
    }
}
}  // namespace
