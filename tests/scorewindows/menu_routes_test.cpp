/*
 * Clicks items of the Form2 menu in code and checks that the matching window becomes visible, with
 * lesson 1 of a three-lesson course open. The caption checks catch an index that points at a
 * different item. The score and wrong-word items share windows, so each pass closes its window
 * before the next click.
 */
#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "review/course_review.h"
#include "scorewindows/score_windows.h"
#include "scorewindows/wrong_words_window.h"
#include "support/course_fixture.h"

namespace {
using MenuRoutes = CourseTest;

// Each menu item that opens a window of the scores and reviews opens it over the main window.
TEST_F(MenuRoutes, TheItemsOpenTheirWindows)
{
    WriteCourse(3);
    OpenCourseLesson(1);
    Form2& m = app().Form2();
    const struct { platform::Menu* item; const char* caption; } scoreItems[] = {
        {&m.OrderRightSet(3), "查看成绩"}, {&m.SelectPlayMode(3), "查看成绩"}, {&m.WriteSetList(1), "查看听写成绩"},
        {&m.SetBackPass(3), "查看听写成绩"}, {&m.CurrentClickMode(2), "查看成绩"}, {&m.SetTheWord(5), "查看成绩"}};
    for (const auto& c : scoreItems) {
        EXPECT_EQ(c.item->Caption, QString::fromUtf8(c.caption));
        c.item->Click();
        EXPECT_TRUE(a().Form25().Visible()) << c.caption;
        // Left open, the window would satisfy the next item's visibility check even if that click
        // did nothing.
        a().Form25.Unload();
    }
    for (platform::Menu* wrongWords : {&m.WriteSetList(2), &m.SetBackPass(4)}) {
        EXPECT_EQ(wrongWords->Caption, QStringLiteral("错词统计"));
        wrongWords->Click();
        EXPECT_TRUE(a().Form31().Visible());
        // Closing through the window's own button also resets visibility for the second item.
        a().Form31().Command3_Click();
        EXPECT_FALSE(a().Form31().Visible());
    }
    EXPECT_TRUE(m.LessonFace(2).Visible);
    m.LessonFace(2).Click();
    EXPECT_TRUE(a().Form24().Visible());
}
}  // namespace
