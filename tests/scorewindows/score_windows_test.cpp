#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "support/course_fixture.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "scorewindows/score_windows.h"
#include "support/lesson_opener.h"

namespace {
// Course "英语口语句型速成" of three lessons, lesson 2 open, in a given study mode.
class ScoreWindowTest : public CourseTest
{
protected:
    void OpenLesson(int n = 2, int lessons = 3)
    {
        WriteCourse(lessons);
        OpenCourseLesson(n);
    }
    QString Field(int lesson, int k)
    {
        return StudyField(TitledRecord(CourseStudyList(), QStringLiteral("第%1课").arg(lesson)), k);
    }
    QString Row(ScoreWindow& window, int k) { return window.Label3(k).Caption(); }
    bool TabSelected(Form25& window, int k) { return window.Image3(k).PicturePath().endsWith(QStringLiteral("t.bmp")); }
};

// A finished test's score joins its history in the open lesson's record, the saved list is the
// main window's copy and the open lesson's row shows the new history.
TEST_F(ScoreWindowTest, AWriterAppendsTheScoreSavesTheListAndShowsTheRow)
{
    OpenLesson();
    const QString before = CourseStudyList();
    w().scorewindows.ShowResults();
    Form25& window = a().Form25();
    w().scorewindows.wd1(QStringLiteral("085"));
    EXPECT_EQ(Field(2, 5), QStringLiteral("$085$"));
    w().scorewindows.wd1(QStringLiteral("100"));
    EXPECT_EQ(Field(2, 5), QStringLiteral("$085$100$"));
    EXPECT_EQ(w().StudyListData, CourseStudyList()) << "the main window holds the saved list";
    EXPECT_EQ(Row(window, 2), QStringLiteral("     85     100   "));
    QString expected = before;
    ReplaceTitledRecord(expected, QStringLiteral("第2课"), TitledRecord(CourseStudyList(), QStringLiteral("第2课")));
    EXPECT_EQ(CourseStudyList(), expected) << "nothing else of the list changes";

    const struct { void (*write)(Form1&); int field; } writers[] = {
        {[](Form1& f) { f.scorewindows.wd3(QStringLiteral("007")); }, 7},
        {[](Form1& f) { f.scorewindows.wd4(QStringLiteral("007")); }, 10},
        {[](Form1& f) { f.scorewindows.wd5(QStringLiteral("007")); }, 12},
        {[](Form1& f) { f.scorewindows.ExamWd5(QStringLiteral("007")); }, 13},
    };
    for (const auto& c : writers) {
        c.write(w());
        EXPECT_EQ(Field(2, c.field), QStringLiteral("$007$")) << c.field;
    }
    EXPECT_EQ(Field(2, 13), QStringLiteral("$007$")) << "the exam writer alone writes the exam history";
    EXPECT_EQ(Field(1, 5), QString());
}

// The dictation writer takes the lesson's three-digit average the dictation left on the main
// window; a save by the main window afterwards keeps the score.
TEST_F(ScoreWindowTest, TheDictationWriterReadsTheAverageAndLaterSavesKeepIt)
{
    OpenLesson();
    w().Label1(kDictationAverageDigits).SetCaption(QStringLiteral("090"));
    w().scorewindows.wd2();
    EXPECT_FALSE(a().Form25().Visible()) << "loaded for the writer, as during an exam, it stays hidden";
    w().lesson.SaveData();
    EXPECT_EQ(Field(2, 6), QStringLiteral("$090$"));
}

// A lesson whose title stands inside another record, and a list whose file cannot be written:
// nothing stored changes, and the failed save is told.
TEST_F(ScoreWindowTest, AMissingRecordOrAFailedSaveChangesNothingStored)
{
    WriteCourse(3);
    WriteStudyList(u'*' + StudyRecord(QStringLiteral("第1课")) + u'*' + StudyRecord(QStringLiteral("第3课")) + u'*' +
                   StudyRecord(QStringLiteral("旧第2课")) + u'*');
    OpenCourseLesson(2);
    const QString list = CourseStudyList();
    w().scorewindows.wd1(QStringLiteral("085"));
    EXPECT_EQ(CourseStudyList(), list);
    EXPECT_EQ(w().StudyListData, list);

    OpenCourseLesson(1);
    QDir(ProgramFolder() + QStringLiteral("/SETTING/studylist")).removeRecursively();
    platform::MsgBox::script().Clear();
    const QString held = w().StudyListData;
    w().scorewindows.wd1(QStringLiteral("085"));
    EXPECT_EQ(w().StudyListData, held) << "the main window never holds a list that was not saved";
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
}

// The window opens on the tab of the study mode; a mode without a history shows no history
// until a tab is clicked.
TEST_F(ScoreWindowTest, OpensOnTheTabOfTheStudyMode)
{
    OpenLesson();
    w().scorewindows.wd4(QStringLiteral("060"));
    a().Form25.Unload();
    const struct { int mode, tab; const char* note; } cases[] = {
        {10, 0, "列表中的分数为该课排序完成后句子平均正确率"}, {6, 1, "列表中的分数为该课词义选择正确率"},
        {9, 2, "列表中的分数为该课生词拼写正确率"},          {4, 3, "列表中的分数为该课听写完成后句子平均得分"},
        {11, 3, "列表中的分数为该课听写完成后句子平均得分"}, {8, 4, "列表中的分数为该课词义选择正确率"},
        {2, 0, "按空格关闭"},
    };
    for (const auto& c : cases) {
        EnterMode(w(), c.mode);
        w().scorewindows.ShowResults();
        Form25& window = a().Form25();
        EXPECT_TRUE(window.Visible());
        for (int k = 0; k < Form25::kTabCount; ++k)
            EXPECT_EQ(TabSelected(window, k), k == c.tab) << c.mode << " tab " << k;
        EXPECT_EQ(window.ResultsMode, c.mode);
        EXPECT_EQ(window.Label8.Caption(), QString::fromUtf8(c.note)) << c.mode;
        EXPECT_EQ(Row(window, 2), c.mode == 6 ? QStringLiteral("     60    ") : QString()) << c.mode;
        EXPECT_EQ(Row(window, 1), c.mode == 2 ? QStringLiteral("0") : QString()) << c.mode;
        EXPECT_EQ(window.Label2(3).Caption(), QStringLiteral("第3课"));
        a().Form25.Unload();
    }
}

// A click on a tab's caption shows that tab's history; the main window's mode stays.
TEST_F(ScoreWindowTest, ATabClickShowsItsHistory)
{
    OpenLesson();
    w().scorewindows.wd4(QStringLiteral("060"));
    EnterMode(w(), 2);
    w().scorewindows.ShowResults();
    Form25& window = a().Form25();
    Click(window, window.Label9(1));
    EXPECT_TRUE(TabSelected(window, 1));
    EXPECT_FALSE(TabSelected(window, 0));
    EXPECT_EQ(window.ResultsMode, 6);
    EXPECT_EQ(Row(window, 2), QStringLiteral("     60    "));
    EXPECT_EQ(w().ModeIndex, 2);
    Click(window, window.Image3(3));
    EXPECT_EQ(window.ResultsMode, 4);
    EXPECT_EQ(Row(window, 2), QString());
}

// A long course: the open lesson's row is brought into view 45 twips above the viewport's foot,
// the arrows and keys scroll, and Space closes the window.
TEST_F(ScoreWindowTest, ALongTableScrollsToTheOpenLessonAndByArrowsAndKeys)
{
    platform::InstallKeyPreview();
    OpenLesson(40, 40);
    EnterMode(w(), 10);
    w().Show();
    w().scorewindows.ShowResults();
    Form25& window = a().Form25();
    ASSERT_TRUE(window.Command32.Visible());
    EXPECT_FALSE(window.EnFaImage.Visible());
    const platform::Label& row = window.Label2(40);
    EXPECT_DOUBLE_EQ(window.Picture2.Top(), -(row.Top() + row.Height() - window.Picture5.Height() + 45));
    EXPECT_DOUBLE_EQ(window.Image2.Top(), row.Top() - 30);
    EXPECT_TRUE(window.Image2.Visible());
    EXPECT_TRUE(window.Image2.PicturePath().endsWith(QStringLiteral("Point.gif"))) << "the open lesson's arrow";
    const double end = window.Picture2.Top();
    Click(window, window.Command32);
    EXPECT_DOUBLE_EQ(window.Picture2.Top(), end + 500);
    Advance(150);
    ProcessEvents();
    EXPECT_TRUE(window.IsActive()) << "the window takes the keys with the focus";
    ASSERT_TRUE(window.Combo4.HasFocus()) << "the focus timer gives the keys to the scroller";
    PressKey(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(window.Picture2.Top(), window.Picture5.Height() - window.Picture2.Height());
    EXPECT_DOUBLE_EQ(window.Image33.Top(), window.Command33.Top() - window.Image33.Height());
    PressKey(Qt::Key_Space);
    EXPECT_FALSE(a().Form25.Loaded());
    ProcessEvents();
    EXPECT_TRUE(w().IsActive()) << "the keys go back to the main window";
}

// A lesson beyond the rows the course's results list counts has no row: the table shows the
// counted rows and the arrow stays shown where the last build with a row put it.
TEST_F(ScoreWindowTest, AnOpenLessonWithoutARowKeepsTheArrowShown)
{
    WriteCourse(4);
    WriteProgramFile(QStringLiteral("SETTING/Results/%1.dat").arg(Course()),
                     PlainTextToRtf(QStringLiteral("^第1课^第2课^第3课^")));
    OpenCourseLesson(2);
    EnterMode(w(), 10);
    platform::Menu& item = app().Form2().OrderRightSet(3);
    ASSERT_EQ(item.Caption, QStringLiteral("查看成绩"));
    item.Click();
    Form25& window = a().Form25();
    const double marked = window.Image2.Top();
    EXPECT_DOUBLE_EQ(marked, window.Label2(2).Top() - 30);
    OpenCourseLesson(4);
    ASSERT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("3"));
    Click(window, window.Image3(1));
    EXPECT_EQ(window.ResultsMode, 6);
    EXPECT_EQ(window.Label2(3).Caption(), QStringLiteral("第3课"));
    EXPECT_FALSE(window.Label2.Exists(4));
    EXPECT_TRUE(window.Image2.Visible()) << "the arrow is always shown";
    EXPECT_DOUBLE_EQ(window.Image2.Top(), marked) << "and stays where it was";
    a().Form25.Unload();
    item.Click();
    EXPECT_TRUE(a().Form25().Image2.Visible()) << "opened on a lesson without a row";
}

// Each pass's score stands under its column: the score text's characters stand in cells of 90
// twips, seven to a pass, so the second pass's "100" begins 630 twips after the first one's and
// reaches into the third pass's first cell, however wide the drawn face sets its digits.
TEST_F(ScoreWindowTest, ScoresStandInTheirColumnsCellByCell)
{
    OpenLesson(3, 3);
    for (const char* score : {"095", "100", "087"})
        w().scorewindows.ExamWd5(QString::fromLatin1(score));
    w().scorewindows.ShowExamScores();
    Form35& window = a().Form35();
    window.Show();
    const platform::Label& row = window.Label3(3);
    const QString text = row.Caption();
    ASSERT_EQ(text, QStringLiteral("     95     100    87    "));
    EXPECT_DOUBLE_EQ(row.Width(), 90.0 * text.size()) << "the label fits its cells";

    // The ink of the row, column by column of the list panel, in pixels of 15 twips.
    const QImage drawn = window.Picture2.Widget()->grab().toImage();
    const int top = int(row.Top() / 15), bottom = int((row.Top() + row.Height()) / 15);
    const QColor page = drawn.pixelColor(1, top);
    auto inked = [&](int x) {
        for (int y = top; y < bottom && y < drawn.height(); ++y)
            if (drawn.pixelColor(x, y) != page)
                return true;
        return false;
    };
    // The first ink at or after a cell's left edge lies within that cell.
    auto firstInkFrom = [&](int x) {
        while (x < drawn.width() && !inked(x))
            ++x;
        return x;
    };
    for (const auto& [at, what] : {std::pair{5, "9"}, std::pair{12, "1"}, std::pair{19, "8"}}) {
        const double cellLeft = (row.Left() + 90.0 * at) / 15;
        const int ink = firstInkFrom(int(cellLeft));
        EXPECT_GE(ink, int(cellLeft)) << what;
        EXPECT_LT(ink, int(cellLeft + 6)) << what << ": its cell is 6 pixels wide";
    }
}

// A short course: no scroller, the idle column, the exam window shows the exam history.
TEST_F(ScoreWindowTest, TheExamWindowShowsTheExamHistory)
{
    OpenLesson(3, 3);
    w().scorewindows.ExamWd5(QStringLiteral("100"));
    EnterMode(w(), 10);
    w().scorewindows.ShowExamScores();
    Form35& window = a().Form35();
    EXPECT_FALSE(window.Command32.Visible());
    EXPECT_TRUE(window.EnFaImage.Visible());
    EXPECT_EQ(window.Label8.Caption(), QStringLiteral("列表中的分数为该课每次考试完成后的得分（0-100分）"));
    EXPECT_EQ(window.Label3(3).Caption(), QStringLiteral("     100   "));
    EXPECT_EQ(window.Label3(1).Caption(), QString());
    EXPECT_DOUBLE_EQ(window.Picture2.Height(), window.Label2(3).Top() + 255);
}
}  // namespace
