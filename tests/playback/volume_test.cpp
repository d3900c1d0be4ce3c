#include "app/app.h"
#include "app/form1.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "playback/volume_window.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"

namespace {
using VolumeWindow = PlaybackTest;

TEST_F(VolumeWindow, AutomaticShowsThePlayersVolumes)
{
    Open(1, 1, FullTextMode);
    Form17& window = a().Form17();
    EXPECT_TRUE(window.Option1.Value());
    EXPECT_EQ(window.Slider1.Value(), 50);
    EXPECT_EQ(window.Slider2.Value(), 70);
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(VolumeWindow, ManualShowsTheStoredVolumesAndSlidersSetThem)
{
    w().TM15 = QStringLiteral("1");
    w().TM16 = QStringLiteral("80");
    w().TM17 = QStringLiteral("150");
    Open(1, 1, FullTextMode);
    Form17& window = a().Form17();
    EXPECT_TRUE(window.Option2.Value());
    EXPECT_EQ(window.Slider1.Value(), 80);
    EXPECT_EQ(window.Slider2.Value(), 0) << "a stored volume no slider can show leaves the slider";
    window.Slider2.SetValue(35);
    window.Slider2_Scroll();
    EXPECT_EQ(w().TM17, QStringLiteral("35"));
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer2.settings.volume(), 35);
}

TEST_F(VolumeWindow, MovingASliderInAutomaticModeSwitchesToManual)
{
    Open(1, 1, FullTextMode);
    Form17& window = a().Form17();
    window.Slider1.SetValue(20);
    window.Slider1_Scroll();
    EXPECT_TRUE(window.Option2.Value());
    EXPECT_EQ(w().TM15, QStringLiteral("1"));
    EXPECT_EQ(w().TM16, QStringLiteral("20"));
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 20);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer2.settings.volume(), 70) << "the other player keeps its volume";
    window.Option1.SetValue(true);
    window.Option1_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w().TM15, QStringLiteral("0"));
    EXPECT_EQ(window.Slider1.Value(), 50);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 50);
}

TEST_F(VolumeWindow, ChineseReadingBringsTheVolumeTip)
{
    w().TM14 = QStringLiteral("1");
    a().Form17();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].prompt,
              QStringLiteral("提示：如果您需要提高中文朗读音量，请提高系统音量并调低句子和单词音量以获取最佳匹配效果。"));
}

// The window scales by the single-precision ratio of the main window's DpiRatio: centred on a
// screen an odd number of pixels wide it lands on pixel 450 (an exact 0.8 would give 451).
TEST_F(VolumeWindow, CentresWithTheSingleRatioOnAFinerDisplay)
{
    platform::Screen::SetTestDpi(120);
    platform::Screen::SetTestScreen(QRectF(0, 0, 1279, 800), QRectF(0, 0, 1279, 760));
    Form17& window = a().Form17();
    EXPECT_EQ(platform::Screen::ToPixelsX(window.Width()), 378);
    EXPECT_EQ(platform::Screen::ToPixelsX(window.Left()), 450);
}

TEST_F(VolumeWindow, CloseButtonUnloadsIt)
{
    a().Form17().ExitCommand_Click();
    EXPECT_FALSE(a().Form17.Loaded());
}
}  // namespace
