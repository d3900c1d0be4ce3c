#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "modes/controls.h"
#include "notebook/notebook_course.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"
#include "support/lesson_opener.h"

namespace {
class VideoCourses : public VideoLessonTest
{
protected:
    platform::Menu& Larger() { return a().Form4().VideoSize(0); }
    platform::Menu& Smaller() { return a().Form4().VideoSize(1); }
    // The preset stepped up to p by 放大视频 of the video window's menu, on the video lesson open.
    void StepUpTo(int p)
    {
        while (w().VideoSizeIndex < p && Larger().Enabled)
            Larger().Click();
        ASSERT_EQ(w().VideoSizeIndex, p);
    }
};
}  // namespace

// The preset comes back with the video course after an audio course, and both steps are offered
// again: the audio course's preset 1 had left "缩小视频" off.
TEST_F(VideoCourses, ThePresetStepsAreOfferedAgainAfterAnAudioCourse)
{
    OpenVideo(1, FullTextMode);
    StepUpTo(3);
    EXPECT_TRUE(Larger().Enabled && Smaller().Enabled);
    Open(1, 1, FullTextMode);
    EXPECT_EQ(w().VideoSizeIndex, 1);
    EXPECT_TRUE(Larger().Enabled);
    EXPECT_FALSE(Smaller().Enabled);
    OpenVideo(2, FullTextMode);
    EXPECT_EQ(w().VideoSizeIndex, 3);
    EXPECT_TRUE(Larger().Enabled);
    EXPECT_TRUE(Smaller().Enabled) << "缩小视频 is offered again";
    Smaller().Click();
    EXPECT_EQ(w().VideoSizeIndex, 2);
    EXPECT_NEAR(w().Picture6.Width(), 3955 * w().DpiRatio, 0.01);
}

// A textbook of the learner's own named like a volume of the video series is no video course:
// opened from the video mode, it opens in the full text, with no video tab and the smallest preset.
TEST_F(VideoCourses, AnOwnTextbookNamedLikeAVideoVolumeHasNoVideo)
{
    const QString own = QStringLiteral("[自建]我的第一册视频版");
    WriteLesson(1, {Sen(QStringLiteral("Good morning"), QStringLiteral("早上好"), QStringLiteral("0.5"), QStringLiteral("2.0"))},
                own);
    // The first self-built textbook so named in the settings a run left, field 116, with its title
    // list; the next run's course tree shows it.
    ASSERT_TRUE(SaveRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + own + QStringLiteral(".dat")),
                                 QStringLiteral("^第一课^")));
    RestartWithSettings({{116, own}});
    OpenVideo(1);
    StepUpTo(3);
    ASSERT_EQ(w().ModeIndex, VideoMode);
    ClickLessonNode(w(), own, 1);
    ASSERT_EQ(w().CurrentBook, own);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_FALSE(w().TabImage(VideoMode).Visible());
    EXPECT_FALSE(w().Label1(kVideoTabCaption).Visible());
    EXPECT_EQ(w().VideoSizeIndex, 1);
}

namespace {
// A notebook of two entries: the first from lesson 1 of the video course, the second from lesson 1
// of the audio course.
class NotebookVideo : public VideoCourses
{
protected:
    void SetUp() override
    {
        VideoCourses::SetUp();
        WriteLesson(1,
                    {Sen(QStringLiteral("Good morning"), QStringLiteral("早上好"), QStringLiteral("0.5"), QStringLiteral("2.0")) +
                         Course() + QStringLiteral("~1#"),
                     Sen(QStringLiteral("How are you"), QStringLiteral("你好吗"), QStringLiteral("2.5"), QStringLiteral("4.0")) +
                         QStringLiteral("日常英语口语句库~1#")},
                    NotebookCourse());
    }
    void OpenNotebook(int mode = FullTextMode) { OpenVideo(1, mode, NotebookCourse()); }
    bool VideoShown() { return a().VideoForm.Loaded() && a().VideoForm().Visible(); }
};
}  // namespace

// In the notebook the small video panel follows the entry on show: an entry from a video lesson
// shows the panel, the video window over it at the preset and the tree under it; one from an audio
// lesson hides them and gives the tree the whole pane.
TEST_F(NotebookVideo, ThePanelFollowsTheEntryOnShow)
{
    OpenNotebook();
    ASSERT_EQ(w().NoteCurrentBook, Course());
    StepUpTo(2);
    const double r = w().DpiRatio;
    EXPECT_TRUE(w().Picture6.Visible());
    EXPECT_TRUE(VideoShown());
    EXPECT_NEAR(w().TreeView1.Top(), w().Picture6.Top() + w().Picture6.Height() + 15 * r, 0.01);
    EXPECT_NEAR(a().VideoForm().Width(), w().Picture6.Width(), 0.01);
    EXPECT_NEAR(w().Picture6.Width(), 3955 * r, 0.01) << "the preset stepped to";
    GoToSentence(w(), 2);
    ASSERT_EQ(w().NoteCurrentBook, QStringLiteral("日常英语口语句库"));
    EXPECT_FALSE(w().Picture6.Visible());
    EXPECT_FALSE(VideoShown());
    EXPECT_NEAR(w().TreeView1.Top(), 1665 * r, 0.01);
    GoToSentence(w(), 1);
    EXPECT_TRUE(w().Picture6.Visible());
    EXPECT_TRUE(VideoShown());
}

// The deferred show after a resize leaves the notebook's video window as its entry left it; the
// mini strip hides it; the backup engine leaves the panel hidden.
TEST_F(NotebookVideo, ResizeMiniStripAndBackupEngineLeaveTheEntryRule)
{
    OpenNotebook();
    GoToSentence(w(), 2);
    ASSERT_FALSE(VideoShown());
    // The window made a little narrower, as a drag of its edge does.
    w().Move(w().Left(), w().Top(), w().Width() - 150, w().Height());
    Advance(150);
    EXPECT_FALSE(VideoShown()) << "the audio entry keeps the window hidden";
    GoToSentence(w(), 1);
    ASSERT_TRUE(VideoShown());
    EnterMode(w(), MiniMode);
    EXPECT_FALSE(VideoShown());
    a().Form2().MiniExit.Click();
    EXPECT_TRUE(VideoShown());
    ChooseEngine(w(), true);
    OpenNotebook();
    EXPECT_FALSE(w().Picture6.Visible());
    EXPECT_NEAR(w().TreeView1.Top(), 1665 * w().DpiRatio, 0.01);
}
