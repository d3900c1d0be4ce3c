#include "app/app.h"
#include "app/form1.h"
#include "layout/layout.h"
#include "menus/menu_holder.h"
#include "support/startup_fixture.h"
#include "video/video_form.h"

// The closed-video state across runs: a first start, without a settings file or with one too short
// to hold the state, shows the picture; the learner's "关闭视频" is kept until "打开视频" is chosen.
TEST_F(StartUpTest, TheVideoPictureIsShownUntilTheLearnerClosesIt)
{
    Start();
    Form4& menu = a().Form4();
    EXPECT_EQ(menu.VideoSize(3).Caption, QStringLiteral("关闭视频")) << "no settings file";
    EXPECT_TRUE(a().VideoForm().WindowsMediaPlayer1.Visible()) << "no settings file";

    menu.VideoSize(3).Click();
    ASSERT_EQ(menu.VideoSize(3).Caption, QStringLiteral("打开视频"));
    a().Form1().layout.ExitCommand_Click();
    Form1& second = Restart();
    EXPECT_EQ(a().Form4().VideoSize(3).Caption, QStringLiteral("打开视频")) << "closed by the learner";
    second.video.CloseVideo();
    EXPECT_FALSE(a().VideoForm().WindowsMediaPlayer1.Visible()) << "closed by the learner";

    a().Form4().VideoSize(3).Click();
    second.layout.ExitCommand_Click();
    Restart();
    EXPECT_EQ(a().Form4().VideoSize(3).Caption, QStringLiteral("关闭视频")) << "opened again";

    a().Form1().layout.ExitCommand_Click();
    WriteSettings(QStringLiteral("0/").repeated(110));
    Restart();
    EXPECT_EQ(a().Form4().VideoSize(3).Caption, QStringLiteral("关闭视频")) << "a file of 110 fields";
}

// A stored preset outside 1 to 4, or no number, is brought into the presets, and is written back so.
TEST_F(StartUpTest, StoredVideoPresetIsBroughtIntoRange)
{
    const struct
    {
        const char* stored;
        int preset;
    } cases[] = {{"9", 4}, {"abc", 1}, {"0", 1}, {"-2", 1}, {"3", 3}};
    for (const auto& c : cases) {
        RestartApp();
        Form1& w = StartWithSettings({{106, QString::fromUtf8(c.stored)}});
        EXPECT_EQ(w.CurrentVideoSize, c.preset) << c.stored;
        w.settings.SetDat();
        EXPECT_EQ(SettingsField(106), QString::number(c.preset)) << c.stored;
    }
}
