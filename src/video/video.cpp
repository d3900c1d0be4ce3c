#include "video/video.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "playback/playback.h"
#include "video/design.h"
#include "video/full_screen.h"
#include "video/subtitle_bar.h"
#include "video/subtitle_switches.h"
#include "video/video_form.h"
#include "video/word_clicks.h"

namespace {
const QString kVideoShown = QStringLiteral("关闭视频");

bool FullScreenOff()
{
    return app().Form2().AllScreen.Caption == QStringLiteral("全屏播放");
}

// Hides the video window; a window never loaded stays unloaded.
void HideVideoWindow()
{
    if (VideoForm* video = app().VideoForm.IfLoaded())
        video->Hide();
}
}  // namespace

void Video::connect()
{
    DesignVideoPanel(w);
    w.VideoTimer.SetEnabled(false);
    w.VideoTimer.SetInterval(10);
    w.VideoTimer.Timer_ = [this] { VideoTimer_Timer(); };
    w.VideoReadCommand.Click = [this] { VideoReadCommand_Click(); };
    w.VideoPauseCommand.Click = [this] { VideoPauseCommand_Click(); };
    w.VideoBegainCommand.Click = [this] { VideoBegainCommand_Click(); };
    w.VideoBackCommand.Click = [this] { VideoBackCommand_Click(); };
    w.VideoNextCommand.Click = [this] { VideoNextCommand_Click(); };
    w.VideoPlayCommand.Click = [this] { VideoPlayCommand_Click(); };
    w.VideoPlayCommand.MouseDown = [this](int button, int, double, double) { VideoPlayCommand_MouseDown(button); };
    w.VideoNextCommand.MouseMove = [this](int, int, double, double) { VideoNextCommand_MouseMove(); };
    w.Label3.Click = [this](int i) { Label3_Click(i); };
    w.Label3.MouseMove = [this](int i, int, int, double, double) { Label3_MouseMove(i); };
    w.Picture9.Click = [this] { Picture9_Click(); };
    w.Picture13.MouseDown = [this](int, int, double x, double y) { Picture13_MouseDown(x, y); };
    w.Picture13.MouseMove = [this](int button, int, double x, double y) { Picture13_MouseMove(button, x, y); };
    w.VideoModePicture.Click = [this] { w.wordcard.HideCard(); };
    w.VideoModePicture.MouseMove = [this](int, int, double, double) { VideoModePicture_MouseMove(); };
    w.Picture4.MouseDown = [this](int, int, double, double) { w.wordcard.HideCard(); };
    app().Form2().AllScreen.Click = [this] { AllScreen_Click(w); };
    ConnectSubtitleWords(w);
    ConnectSubtitleSwitches(w);
    ConnectSubtitleFonts(w);
    w.Timer8.Timer_ = [this] { Timer8_Timer(); };
    w.Timer8.SetEnabled(false);
    w.Timer8.SetInterval(100);
    Form4& videoMenu = app().Form4();
    for (int i : {0, 1, 3})
        videoMenu.VideoSize(i).Click = [this, i] { VideoSize_Click(i); };
}

// The video window's menu steps the preset within 1 to 4, or closes and reopens the video.
void Video::VideoSize_Click(int Index)
{
    Form4& videoMenu = app().Form4();
    if (Index == 0 || Index == 1) {
        videoMenu.VideoSize(1 - Index).Enabled = true;
        w.VideoSizeIndex = std::clamp(w.VideoSizeIndex + (Index == 0 ? 1 : -1), 1, 4);
        w.CurrentVideoSize = w.VideoSizeIndex;
        if (w.VideoSizeIndex == (Index == 0 ? 4 : 1))
            videoMenu.VideoSize(Index).Enabled = false;
        w.layout.WinMax();
    }
    if (NotebookOpen())
        SetNoteTreeView();
    if (Index != 3)
        return;
    const bool shown = videoMenu.VideoSize(3).Caption == kVideoShown;
    videoMenu.VideoSize(3).Caption = shown ? QStringLiteral("打开视频") : kVideoShown;
    if (VideoForm* video = app().VideoForm.IfLoaded())
        video->WindowsMediaPlayer1.SetVisible(!shown);
}

bool Video::DefaultEngine() const
{
    return !w.Option3.Value();
}

bool Video::NotebookOpen() const
{
    return w.CurrentBook == NotebookCourse();
}

bool Video::NoteIsVideo() const
{
    return w.lesson.IsVideoLesson(w.NoteCurrentBook, int(Val(w.NoteLessonIndex)));
}

void Video::ShowVideoWindow()
{
    if (!app().VideoForm.Loaded() && !w.playback.LoadMediaPlayerWindow())
        return;
    app().VideoForm().Show(platform::vbModeless, &w);
}

void Video::SetNoteVideo()
{
    if (!NotebookOpen() || !DefaultEngine())
        return;
    if (w.ModeIndex == MiniMode) {
        HideVideoWindow();
        return;
    }
    if (!NoteIsVideo())
        return;
    ShowVideoWindow();
    VideoSizeZoom();
}

void Video::SetNoteTreeView()
{
    if (NotebookOpen())
        SetTreeView(NoteIsVideo(), true);
}

void Video::SetBookTreeView()
{
    SetTreeView(w.modes.IsVideoCourse(), false);
}

// The small video panel above the course tree for a video course outside the video mode, and the
// tree below it down to the window's bottom edge.
void Video::SetTreeView(bool videoCourse, bool forNote)
{
    const double r = w.DpiRatio;
    const bool v = videoCourse && DefaultEngine();
    double top = 1665 * r;
    const bool panel = v && w.ModeIndex != VideoMode;
    w.Picture6.SetVisible(panel);
    w.Label1(kLeftVideoBacking).SetVisible(panel);
    if (v && w.ModeIndex == VideoMode) {
        HideVideoWindow();
    } else if (v) {
        if (w.ModeIndex == MiniMode)
            HideVideoWindow();
        else
            ShowVideoWindow();
        top = w.Picture6.Top() + w.Picture6.Height() + 15 * r;
    } else if (DefaultEngine() && (forNote || w.ViewMode == 2)) {
        HideVideoWindow();
    }
    w.TreeView1.SetTop(top);
    if (w.ModeIndex == MiniMode)
        return;
    w.TreeView1.SetHeight(std::max(0.0, w.Height() - 400 * r - top));
    w.Label1(kLeftVideoBacking).SetHeight(w.Picture6.Height() + 30 * r);
}

// Outside the video mode the small panel takes its preset; in the video mode the video area
// fills its panel and the video window and the subtitle bar lie over it.
void Video::SetMovieSize()
{
    if (NotebookOpen())
        return;
    if (w.ModeIndex != VideoMode) {
        if (app().Form15.Loaded())
            app().Form15().Hide();
        SetVideoWindow();
        VideoSizeZoom();
        SetBookTreeView();
        return;
    }
    const double r = w.DpiRatio;
    w.Picture8.SetHeight(std::max(0.0, w.VideoModePicture.Height() - w.Picture4.Height() - 520 * r));
    w.Picture8.SetWidth(std::max(0.0, w.VideoModePicture.Width() - 120 * r));
    Form15& bar = app().Form15();
    if (!DefaultEngine()) {
        bar.Show(platform::vbModeless, &w);
        bar.SetTop(w.Top() + w.VideoModePicture.Top() + w.Picture8.Top() + w.Picture8.Height() - bar.Height());
        bar.SetLeft(w.Left() + w.VideoModePicture.Left() + w.Picture8.Left());
        bar.SetWidth(w.Picture8.Width());
    } else if (app().VideoForm.Loaded() || w.playback.LoadMediaPlayerWindow()) {
        VideoForm& video = app().VideoForm();
        const bool shownAgain = !video.Visible();
        video.Show(platform::vbModeless, &w);
        if (FullScreenOff()) {
            video.Move(w.Left() + w.VideoModePicture.Left() + 75 * r, w.Top() + 2030 * r, w.Picture8.Width(),
                       w.Picture8.Height());
            video.WindowsMediaPlayer1.Move(0, 0, video.Width(), video.Height());
        }
        // The window manager links a window to its owner when the window goes on screen: a bar
        // that stood on screen while the video window was hidden and shown again (as a lesson
        // opened from full screen does) is linked to nothing and stays under the main window.
        // Shown anew after its owner, it stands over the video.
        if (shownAgain && bar.Visible())
            bar.Hide();
        ShowSubtitleBar();
        bar.SetTop(video.Top() + video.Height() - bar.Height());
        bar.SetLeft(video.Left());
        bar.SetWidth(video.Width());
    }
    xdp();
}

// The window manager keeps an owned window above its owner and lifts it with its owner: a click
// on the picture lifts the video window, and the bar, owned by it, comes up with it. A bar owned
// by the main window beside the video window went under the video at the first click on it.
void Video::ShowSubtitleBar()
{
    Form15& bar = app().Form15();
    VideoForm* video = app().VideoForm.IfLoaded();
    if (!video)
        bar.Show(platform::vbModeless, &w);
    else
        bar.Show(platform::vbModeless, video);
}

void Video::SetVideoWindow()
{
    if (!DefaultEngine())
        return;
    if (w.ModeIndex == MiniMode) {
        HideVideoWindow();
        return;
    }
    VideoForm* loaded = app().VideoForm.IfLoaded();
    if (!loaded)
        return;
    VideoForm& video = *loaded;
    const double r = w.DpiRatio;
    if (w.ModeIndex != VideoMode)
        video.Move(w.Left() + 105 * r, w.Top() + 1670 * r);
    if (!FullScreenOff() || w.ModeIndex != VideoMode)
        return;
    video.Move(w.Left() + w.VideoModePicture.Left() + 75 * r, w.Top() + 2030 * r, w.Picture8.Width(),
               w.Picture8.Height());
    video.WindowsMediaPlayer1.Move(0, 0, video.Width(), video.Height());
}

namespace {
// The player inside the small video window by course class: added to the panel's height and width,
// then the player's Left and Top. The textbook series' video volumes take fixed twips.
struct PlayerCrop
{
    double grow, left, top;
};

PlayerCrop CropFor(const QString& book, const QString& noteBook, int preset, double r)
{
    static constexpr PlayerCrop kVolumes[] = {{390, -150, -210}, {590, -175, -295}, {960, -260, -510}, {1305, -330, -690}};
    static constexpr PlayerCrop kOthers[] = {{330, -15, -150}, {530, -30, -245}, {865, -30, -405}, {1245, -45, -580}};
    const auto either = [&](auto test) { return test(book) || test(noteBook); };
    if (either([](const QString& s) { return Right(s, 4) == QStringLiteral("册视频版"); }))
        return kVolumes[preset - 1];
    if (either([](const QString& s) { return Left(s, 8) == QStringLiteral("365天口语大全"); }))
        return {0, 0, 0};
    const PlayerCrop& c = kOthers[preset - 1];
    return {c.grow * r, c.left * r, c.top * r};
}
}  // namespace

// The preset sizes the small panel, the video window over it and the tree below it; the study-mode
// panels start right of it. Only the middle of the enlarged player shows in the window.
void Video::VideoSizeZoom()
{
    if (w.ModeIndex == VideoMode || !DefaultEngine())
        return;
    const int preset = w.VideoSizeIndex;
    if (preset < 1 || preset > 4)
        return;
    const double r = w.DpiRatio;
    static constexpr double kPanelWidths[] = {3455, 3955, 4955, 5955};
    const double panelWidth = kPanelWidths[preset - 1];
    w.Picture6.SetHeight((panelWidth - 645) * r);
    w.Picture6.SetWidth(panelWidth * r);
    w.Label1(kLeftVideoBacking).SetWidth(w.Picture6.Width() + 15 * r);
    w.Label1(kPaneDivider).SetLeft(w.Picture6.Left() + w.Picture6.Width());
    const PlayerCrop crop = CropFor(w.CurrentBook, w.NoteCurrentBook, preset, r);
    if (VideoForm* loaded = app().VideoForm.IfLoaded()) {
        VideoForm& video = *loaded;
        platform::MediaPlayer& player = video.WindowsMediaPlayer1;
        player.Move(crop.left, crop.top, w.Picture6.Width() + crop.grow, w.Picture6.Height() + crop.grow);
        video.Move(video.Left(), video.Top(), w.Picture6.Width(), w.Picture6.Height());
    }
    w.TreeView1.SetWidth(w.Picture6.Width());
    SetBookTreeView();
    PlaceModePanels((panelWidth + 170) * r);
}

// The study-mode panels' left edges from the first panel's, in their fixed steps; the word
// fill-in panel stands with the sentence panels, as its design place has it.
void Video::PlaceModePanels(double left)
{
    const double r = w.DpiRatio;
    w.BackModePicture.SetLeft(left);
    w.OrderModePicture.SetLeft(left);
    w.TextModePicture.SetLeft(left - 15 * r);
    w.AllWordModePicture.SetLeft(left - 15 * r);
    for (platform::PictureBox* p : {&w.SenModePicture, &w.VoiceModePicture, &w.WriteModePicture, &w.ClickWordModePicture,
                                    &w.WriteWordModePicture, &w.CurrentWordModePicture})
        p->SetLeft(left);
    w.VideoModePicture.SetLeft(left - 45 * r);
}

// The closed video hides only the player inside the window, and never in the video mode.
void Video::CloseVideo()
{
    if (!DefaultEngine())
        return;
    const bool closed = app().Form4().VideoSize(3).Caption == QStringLiteral("打开视频");
    if (VideoForm* video = app().VideoForm.IfLoaded())
        video->WindowsMediaPlayer1.SetVisible(!closed || w.ModeIndex == VideoMode);
}

// The dictation results close; the video comes back when the panel lay over the small video panel.
void Video::imk()
{
    w.ResultsPicture.SetVisible(false);
    w.modes.SetFoc();
    if (!DefaultEngine())
        return;
    if (w.ModeIndex == MiniMode) {
        HideVideoWindow();
        return;
    }
    if (w.modes.IsVideoCourse() && w.Picture6.Left() + w.Picture6.Width() > w.ResultsPicture.Left())
        ShowVideoWindow();
}

// Shows the video window again after a resize; the notebook's window follows its entry instead.
void Video::Timer8_Timer()
{
    w.Timer8.SetEnabled(false);
    if (!DefaultEngine())
        return;
    if (w.ModeIndex == MiniMode)
        HideVideoWindow();
    else if (w.modes.IsVideoCourse())
        ShowVideoWindow();
    else if (!NotebookOpen())
        HideVideoWindow();
}

void Video::PlaceVideoJob()
{
    w.Timer25(kPlaceVideoJob).SetEnabled(false);
    SetVideoWindow();
}

// After a lesson load in video mode at full screen, the full-screen layout is made again, with or
// without its toolbar.
void Video::FullScreenBarJob()
{
    w.Timer25(kFullScreenBarJob).SetEnabled(false);
    if (w.Option3.Value())
        return;
    if (w.ModeIndex != VideoMode || app().Form2().AllScreen.Caption != QStringLiteral("退出全屏"))
        return;
    app().VideoForm().ApplyToolbarLayout();
    xdp();
}

bool Video::LeaveFullScreen()
{
    if (w.ModeIndex != VideoMode || FullScreenOff())
        return false;
    app().Form2().xxcc();
    return true;
}

bool Video::LeaveFullScreenByKey()
{
    if (w.ModeIndex != VideoMode || FullScreenOff() || !app().VideoForm.Loaded())
        return false;
    app().VideoForm().ExitCommand_Click();
    return true;
}

void Video::LeaveFullScreenForLesson()
{
    if (!LeaveFullScreen())
        return;
    if (VideoForm* video = app().VideoForm.IfLoaded())
        video->SetTop(w.Top() + 2030 * w.DpiRatio);
}

// The backup engine's panel closes by moving off the window's left edge.
void Video::CloseEnginePanel()
{
    w.Picture13.SetLeft(-w.Picture13.Width() - 60 * w.DpiRatio);
    w.modes.SetFoc();
}
