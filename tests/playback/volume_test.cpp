#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "playback/volume_window.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"

namespace {
class VolumeWindow : public PlaybackTest
{
protected:
    // "音量调节" in the full text's settings menu.
    Form17& OpenVolumeWindow()
    {
        m().bjk(8).Click();
        EXPECT_TRUE(a().Form17.Loaded() && a().Form17().Visible()) << "the volume window opened";
        return a().Form17();
    }
};

TEST_F(VolumeWindow, AutomaticShowsThePlayersVolumes)
{
    Open(1, 1, FullTextMode);
    Form17& window = OpenVolumeWindow();
    EXPECT_TRUE(window.Option1.Value());
    EXPECT_EQ(window.Slider1.Value(), 50);
    EXPECT_EQ(window.Slider2.Value(), 70);
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(VolumeWindow, ManualShowsTheStoredVolumesAndSlidersSetThem)
{
    // Volumes of an earlier day's choice, one beyond what a slider shows.
    RestartWithSettings({{kVolumeModeField, QStringLiteral("1")}, {kSentenceVolumeField, QStringLiteral("80")},
                         {kWordVolumeField, QStringLiteral("150")}});
    Open(1, 1, FullTextMode);
    Form17& window = OpenVolumeWindow();
    EXPECT_TRUE(window.Option2.Value());
    EXPECT_EQ(window.Slider1.Value(), 80);
    EXPECT_EQ(window.Slider2.Value(), 100) << "a stored volume beyond the scale plays at its end";
    PressKeys(window.Slider2, Qt::Key_PageDown, 7);
    ASSERT_EQ(window.Slider2.Value(), 65);
    EXPECT_EQ(w().TM17, QStringLiteral("65"));
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer2.settings.volume(), 65);
}

// Empty slots, as a first start leaves them, read as manual volumes of 0, which never hold: the
// players play at 100, and the window shows that, keeping the slots as they are.
TEST_F(VolumeWindow, EmptyStoredVolumesShowTheFullVolumeThatPlays)
{
    RestartWithSettings({{kVolumeModeField, QString()}, {kSentenceVolumeField, QString()}, {kWordVolumeField, QString()}});
    Open(1, 1, FullTextMode);
    Form17& window = OpenVolumeWindow();
    EXPECT_TRUE(window.Option2.Value());
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 100);
    EXPECT_EQ(window.Slider1.Value(), 100);
    EXPECT_EQ(window.Slider2.Value(), 100);
    EXPECT_EQ(w().TM16, QString());
    EXPECT_EQ(w().TM17, QString());
}

TEST_F(VolumeWindow, MovingASliderInAutomaticModeSwitchesToManual)
{
    Open(1, 1, FullTextMode);
    Form17& window = OpenVolumeWindow();
    PressKeys(window.Slider1, Qt::Key_PageDown, 6);
    ASSERT_EQ(window.Slider1.Value(), 20);
    EXPECT_TRUE(window.Option2.Value());
    EXPECT_EQ(w().TM15, QStringLiteral("1"));
    EXPECT_EQ(w().TM16, QStringLiteral("20"));
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 20);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer2.settings.volume(), 70) << "the other player keeps its volume";
    ClickControl(window, window.Option1);
    EXPECT_EQ(w().TM15, QStringLiteral("0"));
    EXPECT_EQ(window.Slider1.Value(), 50);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 50);
}

TEST_F(VolumeWindow, ChineseReadingBringsTheVolumeTip)
{
    m().bjk(2).Click();     // "开启中文朗读", with its own tip
    platform::MsgBox::script().shown.clear();
    OpenVolumeWindow();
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
    Form17& window = OpenVolumeWindow();
    ClickControl(window, window.ExitCommand);
    EXPECT_FALSE(a().Form17.Loaded());
}
}  // namespace
