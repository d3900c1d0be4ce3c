#include <QPointF>

#include "app/form1.h"
#include "platform/screen.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
struct DragCase
{
    const char* name;
    bool mini;          // the mini strip by its handle, else the normal window by its title band
    bool managerLags;   // the window manager carries out the moves only after the burst of moves
};
}  // namespace

// A fast drag with the left button, under a window manager that lags behind the moves asked for
// and under one that keeps up.
class WindowDrag : public CourseTest, public testing::WithParamInterface<DragCase>
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(1, Numbered(3));
        OpenCourseLesson(1);
        if (w().NormalCommand.Visible())
            Click(w(), w().NormalCommand);
        if (GetParam().mini)
            EnterMode(w(), MiniMode);
    }
    // Where the drag takes hold: the middle of the strip's handle, or a point of the title band
    // right of the title.
    QPointF PressPoint()
    {
        if (GetParam().mini)
            return CentreOf(w().Image15);
        const platform::Image& band = w().TitleImage;
        return {band.Left() + band.Width() * 0.6, band.Top() + band.Height() * 0.3};
    }
};

TEST_P(WindowDrag, EndsWithThePointPressedUnderThePointer)
{
    const QPointF corner(w().Left(), w().Top());
    const QPointF step(platform::Screen::ToTwipsX(24), platform::Screen::ToTwipsY(10));
    const int steps = 6;
    DragFast(w(), PressPoint(), step, steps, GetParam().managerLags);
    EXPECT_DOUBLE_EQ(w().Left(), corner.x() + steps * step.x());
    EXPECT_DOUBLE_EQ(w().Top(), corner.y() + steps * step.y());
}

INSTANTIATE_TEST_SUITE_P(Drags, WindowDrag,
                         testing::Values(DragCase{"MiniStripManagerLags", true, true},
                                         DragCase{"MiniStripManagerKeepsUp", true, false},
                                         DragCase{"TitleBandManagerLags", false, true},
                                         DragCase{"TitleBandManagerKeepsUp", false, false}),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });
