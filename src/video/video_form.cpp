#include "video/video_form.h"

#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/screen.h"
#include "platform/tool_window.h"
#include "video/subtitle_bar.h"

namespace {
const QString kFullScreenOff = QStringLiteral("全屏播放");

// Full-screen playback is on while the menu item offers to leave it.
bool FullScreenOn()
{
    const Form2* menus = app().Form2.IfLoaded();
    return menus && menus->AllScreen.Caption != kFullScreenOff;
}

Form1* MainWindow()
{
    return app().Form1.IfLoaded();
}

void GiveFocusBack()
{
    if (Form1* w = MainWindow())
        w->modes.SetFoc();
}
}  // namespace

VideoForm::VideoForm()
{
    platform::SetToolFrame(*this, true);
    SetBackColor(platform::RGB(243, 243, 243));
    SetMousePointer(platform::vbCustom);     // the hand of the subtitle words, over the whole picture
    Move(0, 0, 2955, 2310);

    WindowsMediaPlayer1.SetContainer(this);
    WindowsMediaPlayer1.uiMode = QStringLiteral("none");
    WindowsMediaPlayer1.SetStretchToFit(true);
    WindowsMediaPlayer1.windowlessVideo = true;
    WindowsMediaPlayer1.enableContextMenu = false;
    WindowsMediaPlayer1.Move(-15, 0, 3120, 2355);
    WindowsMediaPlayer2.SetStretchToFit(false);

    ExitCommand.SetContainer(this);
    ExitCommand.SetFontName(QStringLiteral("宋体"));
    ExitCommand.SetFontSize(9);
    // Its face is a cross, as on the program's panels: a button without caption or picture shows
    // nothing over the video. The player draws its picture in a window of its own, which covers
    // every plain control of this window, so the button takes a window of its own too.
    ExitCommand.SetCaption(QStringLiteral("×"));
    if (QWidget* exit = ExitCommand.Widget())
        exit->setAttribute(Qt::WA_NativeWindow);
    ExitCommand.Move(0, 0, 375, 225);
    ExitCommand.SetVisible(false);
    Text1.SetContainer(this);
    Text1.SetVisible(false);
    Text1.SetText(QStringLiteral("全屏模式"));

    // A click on the picture makes this window the active one at full screen: Esc there leaves
    // full screen as it does on the main window.
    KeyPreview = true;
    KeyDown = [](int& KeyCode, int) {
        if (Form1* w = MainWindow(); w && KeyCode == platform::vbKeyEscape && w->video.LeaveFullScreenByKey())
            KeyCode = 0;
    };
    Click = [this] { Form_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    WindowsMediaPlayer1.PlayStateChange = [this](int) { WindowsMediaPlayer1_PlayStateChange(); };
    WindowsMediaPlayer1.OpeningGivenUp = [](const QString& path) {
        if (Form1* w = MainWindow())
            w->lesson.RecordingNotOpened(path);
    };
    WindowsMediaPlayer1.DblClick = [this] { WindowsMediaPlayer1_DoubleClick(); };
    WindowsMediaPlayer1.MouseDown = [this](int button, int, double, double) { WindowsMediaPlayer1_MouseDown(button); };
    WindowsMediaPlayer1.MouseMove = [this](int, int, double, double) { WindowsMediaPlayer1_MouseMove(); };
    WindowsMediaPlayer1.MouseUp = [this](int button, int, double, double) { WindowsMediaPlayer1_MouseUp(button); };
    Timer3.Timer_ = [this] { Timer3_Timer(); };
    Timer4.Timer_ = [this] { Timer4_Timer(); };
    Timer3.SetInterval(1000);
    Timer4.SetInterval(100);
}

// On a screen other than 96 dpi the window takes its size in pixels back and shows itself.
void VideoForm::Form_Load()
{
    const int dpi = platform::Screen::LogicalDpi();
    if (dpi == 0)
        return;
    Ratio = 1440.0 / dpi / 15;
    if (dpi == 96 || Ratio == 1)
        return;
    const double r = Ratio;
    Move(Left() * r, Top() * r, Width() * r, Height() * r);
    SetFontSize(float(FontSize() * r));
    WindowsMediaPlayer1.Move(0, 0, WindowsMediaPlayer1.Width() * r, WindowsMediaPlayer1.Height() * r);
    SetVisible(true);
}

// Outside full screen the player fills the window; the full-screen layouts size it themselves.
void VideoForm::Form_Resize()
{
    if (!FullScreenOn())
        WindowsMediaPlayer1.Move(WindowsMediaPlayer1.Left(), WindowsMediaPlayer1.Top(), Width(), Height());
    const double r = MainWindow() ? MainWindow()->DpiRatio : 1;
    ExitCommand.SetLeft(Width() - ExitCommand.Width() - 90 * r);
    GiveFocusBack();
}

// The window's own surface shows only while the learner closed the video: a click opens it again.
void VideoForm::Form_Click()
{
    WindowsMediaPlayer1.SetVisible(true);
    app().Form4().VideoSize(3).Caption = QStringLiteral("关闭视频");
    GiveFocusBack();
}

void VideoForm::ExitCommand_Click()
{
    app().Form2().xxcc();
    if (Form1* w = MainWindow())
        w->video.VideoReadCommand_Click();
}

void VideoForm::Text1_Change()
{
    ApplyToolbarLayout();
    if (Form1* w = MainWindow())
        w->video.xdp();
}

void VideoForm::Timer3_Timer()
{
    Timer3.SetEnabled(false);
    GiveFocusBack();
}

// A routine that moves the window while it fills the screen is undone by the full-screen layout of
// the toolbar state in force: with the toolbar asked for, the layout without it would hide the bar
// until the pointer left its zone and came back, since only a change of the state lays it out.
void VideoForm::Timer4_Timer()
{
    if (FullScreenOn() && Top() != 0)
        ApplyToolbarLayout();
}

void VideoForm::ApplyToolbarLayout()
{
    if (Text1.Text() == QStringLiteral("显示工具栏"))
        app().Form2().AllBar();
    else
        app().Form2().AllScr();
}

void VideoForm::Command1_Click()
{
    Form15& bar = app().Form15();
    bar.SetLeft(0);
    bar.SetWidth(platform::Screen::Width());
    if (Form1* w = MainWindow())
        w->video.xdp();
    app().Form2().AllScr();
}
