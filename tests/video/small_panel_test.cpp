#include "app/app.h"
#include "dictation/controls.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "support/course_fixture.h"
#include "video/video_form.h"
#include "support/lesson_opener.h"

namespace {
const QString kVideoCourse = QStringLiteral("走遍美国");
const QString kAudioCourse = QStringLiteral("英语口语句型速成");

// Lesson 1 of the video course, of the audio course and lesson 3 of "365天口语大全" (an audio
// lesson of a course with video), each opened from the course tree.
class SmallPanel : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(1, Numbered(2), kVideoCourse);
        WriteLesson(1, Numbered(2), kAudioCourse);
        WriteLesson(3, Numbered(2), QStringLiteral("365天口语大全"));
    }
    void OpenLessonOf(const QString& course) { Open(course == kVideoCourse || course == kAudioCourse ? 1 : 3, 1, course); }
    double r() { return w().DpiRatio; }
};
}  // namespace

// Outside the video mode a video course shows its picture above the course tree; the tree sits
// below the panel, or at the top of the left pane when there is no panel.
TEST_F(SmallPanel, SmallVideoPanelAndCourseTreeFollowCourseModeAndEngine)
{
    const struct
    {
        const char* book;
        int mode;
        bool backup;
        bool panel;
    } cases[] = {
        {"走遍美国", FullTextMode, false, true},
        {"走遍美国", SentenceStudyMode, false, true},
        {"走遍美国", FullTextMode, true, false},
        {"英语口语句型速成", FullTextMode, false, false},
        {"365天口语大全", SentenceStudyMode, false, false},
    };
    for (const auto& c : cases) {
        ChooseEngine(w(), c.backup);
        OpenLessonOf(QString::fromUtf8(c.book));
        ASSERT_EQ(w().CurrentBook, QString::fromUtf8(c.book));
        EnterMode(w(), c.mode);
        EXPECT_EQ(w().Picture6.Visible(), c.panel) << c.book << " " << c.mode;
        const double top = c.panel ? w().Picture6.Top() + w().Picture6.Height() + 15 * r() : 1665 * r();
        EXPECT_DOUBLE_EQ(w().TreeView1.Top(), top) << c.book << " " << c.mode;
        EXPECT_DOUBLE_EQ(w().TreeView1.Height(), w().Height() - 400 * r() - top) << c.book;
    }
}

TEST_F(SmallPanel, CourseTreeReachesTheBottomOfAMaximisedWindow)
{
    OpenLessonOf(kAudioCourse);
    EnterMode(w(), FullTextMode);
    w().Move(0, 0, platform::Screen::ToTwipsX(1280), platform::Screen::ToTwipsY(760));
    Advance(1000);
    EXPECT_DOUBLE_EQ(w().TreeView1.Top() + w().TreeView1.Height(), w().Height() - 400 * r());
}

TEST_F(SmallPanel, ClosedVideoHidesThePlayerOutsideTheVideoModeOnly)
{
    OpenLessonOf(kVideoCourse);
    const struct
    {
        const char* caption;
        int mode;
        bool player;
    } cases[] = {{"打开视频", VideoMode, true}, {"打开视频", FullTextMode, false}, {"关闭视频", FullTextMode, true}};
    for (const auto& c : cases) {
        // 关闭视频 or 打开视频 of the video window's menu chosen until the menu offers the caption.
        auto& item = a().Form4().VideoSize(3);
        if (item.Caption != QString::fromUtf8(c.caption))
            item.Click();
        ASSERT_EQ(item.Caption, QString::fromUtf8(c.caption));
        EnterMode(w(), c.mode);
        EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.Visible(), c.player) << c.caption << " " << c.mode;
    }
}

// The results panel can be dragged: the video comes back only when the panel lay over it.
TEST_F(SmallPanel, ClosingTheResultsPanelShowsTheVideoItCovered)
{
    OpenLessonOf(kVideoCourse);
    EnterMode(w(), WordDictationMode);
    const double panelRight = w().Picture6.Left() + w().Picture6.Width();
    for (const double left : {panelRight - 15, panelRight, panelRight + 300}) {
        a().VideoForm().Hide();
        w().ResultsPicture.SetLeft(left);
        w().ResultsPicture.SetVisible(true);
        w().video.imk();
        EXPECT_FALSE(w().ResultsPicture.Visible());
        EXPECT_EQ(a().VideoForm().Visible(), left < panelRight) << left;
    }
}

TEST_F(SmallPanel, ResizeShowsTheVideoWindowOnceAfterAShortDelay)
{
    const struct
    {
        const char* book;
        int mode;
        bool shown;
    } cases[] = {
        {"走遍美国", FullTextMode, true}, {"英语口语句型速成", FullTextMode, false}, {"走遍美国", MiniMode, false}};
    for (const auto& c : cases) {
        OpenLessonOf(QString::fromUtf8(c.book));
        EnterMode(w(), c.mode);
        a().VideoForm().SetVisible(!c.shown);
        // The window made a little narrower, as a drag of its edge does.
        w().Move(w().Left(), w().Top(), w().Width() - 150, w().Height());
        Advance(100);
        EXPECT_EQ(a().VideoForm().Visible(), c.shown) << c.book << " " << c.mode;
        EXPECT_FALSE(w().Timer8.Enabled());
    }
}
