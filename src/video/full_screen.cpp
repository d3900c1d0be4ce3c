#include "video/full_screen.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"

namespace {
const QString kEnter = QStringLiteral("全屏播放");
const QString kLeave = QStringLiteral("退出全屏");

double HalfWhole(double a)
{
    qint64 q = 0;
    IntDiv(a, 2, q);
    return double(q);
}

void CentreBar(Form1& w)
{
    w.Picture4.SetLeft(HalfWhole(w.VideoModePicture.Width()) - HalfWhole(w.Picture4.Width()));
}

// Both full-screen layouts: the window, its video panel and the video cover the whole screen, task
// bar included; with the bar the video ends above the timeline and the bar at the bottom.
void FullScreenLayout(bool withBar)
{
    Form1& w = app().Form1();
    const double r = w.DpiRatio;
    VideoForm& video = app().VideoForm();
    video.ExitCommand.SetVisible(withBar);
    if (withBar)
        video.ExitCommand.ZOrder(0);    // over the player, which the window made after it
    platform::PictureBox& panel = w.VideoModePicture;
    panel.Move(0, 0);
    w.Move(w.Left(), w.Top(), platform::Screen::Width(), platform::Screen::Height());
    panel.Move(0, 0, w.Width(), w.Height());
    panel.ZOrder(0);
    const double videoHeight = withBar ? panel.Height() - 200 * r - w.Picture4.Height() : panel.Height();
    w.Picture8.Move(0, 0, w.Width(), videoHeight);
    video.Move(0, 0, w.Picture8.Width(), w.Picture8.Height());
    video.WindowsMediaPlayer1.Move(video.WindowsMediaPlayer1.Left(), video.WindowsMediaPlayer1.Top(), video.Width(),
                                   video.Height());
    w.Picture4.SetTop(withBar ? panel.Height() - w.Picture4.Height() - 45 * r : panel.Height());
    CentreBar(w);
    w.Label3(0).SetLeft(-120 * r);
    w.video.SetPos();
    w.video.ShowSubtitleBar();
}

// The subtitle bar spans the given screen columns and lays its words out again.
void SpanSubtitleBar(Form1& w, double left, double width)
{
    Form15& bar = app().Form15();
    bar.SetLeft(left);
    bar.SetWidth(width);
    w.video.xdp();
}

// The bar spans the screen and is docked to the video once the video covers the screen: docked
// before, it stayed where the video had ended in the window.
void EnterFullScreen(Form2& menus)
{
    menus.AllScreen.Caption = kLeave;
    app().Form1().video.ShowSubtitleBar();
    menus.AllScr();
    SpanSubtitleBar(app().Form1(), 0, platform::Screen::Width());
}

// Back to the video area of the maximised window: the window over the screen less its task bar.
void LeaveFullScreen(Form2& menus)
{
    menus.AllScreen.Caption = kEnter;
    Form1& w = app().Form1();
    w.video.ShowSubtitleBar();
    const double r = w.DpiRatio;
    VideoForm& video = app().VideoForm();
    video.ExitCommand.SetVisible(false);
    const qint16 taskBar = qint16(w.layout.GetTaskbarHeight() * 15);
    w.Move(w.Left(), w.Top(), platform::Screen::Width(), platform::Screen::Height() - taskBar * r);
    platform::PictureBox& panel = w.VideoModePicture;
    const platform::PictureBox& place = w.BackModePicture;
    panel.Move(place.Left() - 45 * r, place.Top());
    panel.Move(panel.Left(), panel.Top(), w.Width() - 90 * r - panel.Left(), place.Height());
    w.Picture8.Move(75 * r, 360 * r, panel.Width() - 120 * r, panel.Height() - 515 * r - w.Picture4.Height());
    video.Move(w.Left() + panel.Left() + 75 * r, w.Top() + 2030 * r, w.Picture8.Width(), w.Picture8.Height());
    video.WindowsMediaPlayer1.Move(video.WindowsMediaPlayer1.Left(), video.WindowsMediaPlayer1.Top(), video.Width(),
                                   video.Height());
    w.Picture4.SetTop(panel.Height() - w.Picture4.Height() - 45 * r);
    CentreBar(w);
    w.Label3(0).SetLeft(-45 * r);
    w.video.SetPos();
    w.SetTop(0);
    SpanSubtitleBar(w, video.Left(), video.Width());
    w.layout.HoldCloseUnderPointer();
}

void Toggle(Form2& menus)
{
    if (menus.AllScreen.Caption == kEnter)
        EnterFullScreen(menus);
    else
        LeaveFullScreen(menus);
}
}  // namespace

void AllScreen_Click(Form1& w)
{
    if (w.Option3.Value()) {
        platform::MsgBox(QStringLiteral("您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-"
                                        "“选择发音引擎”，选择“默认引擎”。"),
                         platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    app().Form2().xxcc();
}

void Form2::AllBar()
{
    FullScreenLayout(true);
}

void Form2::AllScr()
{
    FullScreenLayout(false);
}

// The window is maximised first in both directions, so leaving full screen lands on the work area.
void Form2::xxcc()
{
    Form1& w = app().Form1();
    if (w.WindowsMode == QStringLiteral("0"))
        w.layout.MaxCommand_Click();
    Toggle(*this);
}

void Form2::ttbb()
{
    Toggle(*this);
    Form1& w = app().Form1();
    if (w.WindowsMode == QStringLiteral("0"))
        w.layout.NormalCommand_Click();
}

void Form2::Timer1_Timer()
{
    Timer1.SetEnabled(false);
    ttbb();
}
