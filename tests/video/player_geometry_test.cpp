#include "app/app.h"
#include "platform/screen.h"
#include "support/course_fixture.h"
#include "video/video_form.h"
#include "support/lesson_opener.h"

namespace {
// The lessons of the placement table, each written so that the tree opens it.
class PlayerPlaces : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        for (const auto& [book, lesson] : {std::pair{"经典四册教程第二册视频版", 3}, {"实用英语情景会话", 2},
                                           {"实用英语情景会话", 1}, {"365天口语大全", 1}, {"英语口语句型速成", 1}})
            WriteLesson(lesson, Numbered(2), QString::fromUtf8(book));
    }
    void TearDown() override
    {
        CourseTest::TearDown();
        platform::Screen::SetTestDpi(96);
    }
};
}  // namespace

// Start-up's placing of the lesson player by course, and sdx, which keeps the place in four
// variables first: the courses named in the table, a lesson of 实用英语情景会话 above 1, any other
// course, at three densities; the player no longer starts on a new file. Each start is a run after
// one that left the lesson open, on a screen of that density.
TEST_F(PlayerPlaces, ThePlayerTakesItsCoursesPlaceInTheVideoWindow)
{
    const struct
    {
        const char* book;
        int lesson;
        double left, top, height, width;
    } cases[] = {
        {"经典四册教程第二册视频版", 3, -150, -90, 2475, 3300}, {"实用英语情景会话", 2, -150, -90, 2475, 3300},
        {"实用英语情景会话", 1, -30, 0, 2350, 3120},           {"365天口语大全", 1, -105, 0, 2355, 3170},
        {"英语口语句型速成", 1, -30, 0, 2350, 3120},
    };
    for (const int dpi : {96, 120, 144}) {
        for (const auto& c : cases) {
            const std::string at = std::string(c.book) + " lesson " + std::to_string(c.lesson) + " dpi " +
                                   std::to_string(dpi);
            Open(c.lesson, 1, QString::fromUtf8(c.book));
            w().settings.SetDat();
            platform::Screen::SetTestDpi(dpi);
            RestartApp();
            ASSERT_EQ(w().CurrentBook, QString::fromUtf8(c.book)) << at;
            ASSERT_EQ(w().LessonIndex, c.lesson) << at;
            const double r = w().DpiRatio;
            ASSERT_NEAR(r, 96.0 / dpi, 1e-6) << at;
            platform::MediaPlayer& player = a().VideoForm().WindowsMediaPlayer1;
            EXPECT_FALSE(player.settings.autoStart()) << at;
            EXPECT_NEAR(player.Left(), c.left * r, 0.01) << at;
            EXPECT_NEAR(player.Top(), c.top * r, 0.01) << at;
            EXPECT_NEAR(player.Height(), c.height * r, 0.01) << at;
            EXPECT_NEAR(player.Width(), c.width * r, 0.01) << at;
            player.Move(0, 0, 100, 100);
            w().video.sdx();
            EXPECT_NEAR(w().VideoLeft, c.left * r, 0.01) << at;
            EXPECT_NEAR(w().VideoHeight, c.height * r, 0.01) << at;
            EXPECT_NEAR(player.Width(), c.width * r, 0.01) << at;
        }
    }
}

// With the backup engine chosen, tly leaves the player as it is; sdx still places it.
TEST_F(PlayerPlaces, TheBackupEngineLeavesThePlayerWhereItIs)
{
    Open(1, 1, QStringLiteral("365天口语大全"));
    const double r = w().DpiRatio;
    ChooseEngine(w(), true);
    platform::MediaPlayer& player = a().VideoForm().WindowsMediaPlayer1;
    player.settings.SetAutoStart(true);
    player.Move(15, 30, 1500, 1200);
    w().video.tly();
    EXPECT_TRUE(player.settings.autoStart());
    EXPECT_DOUBLE_EQ(player.Left(), 15);
    EXPECT_DOUBLE_EQ(player.Width(), 1500);
    w().video.sdx();
    EXPECT_NEAR(player.Left(), -105 * r, 0.01);
}
