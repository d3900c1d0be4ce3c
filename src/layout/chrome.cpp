#include "layout/layout.h"

#include <algorithm>

#include <QPointF>
#include <QRectF>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "platform/screen.h"
#include "platform/window_drag.h"
#include "records/count_tag.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"

namespace {
bool IsZero(const QString& slot)
{
    return slot == QStringLiteral("0");
}
}  // namespace

// Pixels of the screen below the work area; a task bar at the top or a side gives 0.
int Layout::GetTaskbarHeight()
{
    const QRectF area = platform::Screen::WorkArea();
    return CInt((platform::Screen::Height() - area.bottom()) / platform::Screen::TwipsPerPixelX());
}

double Layout::WorkAreaHeight() const
{
    return platform::Screen::WorkArea().height();
}

// Maximise: the window covers the work area on every side, whichever edge holds the task bars.
void Layout::MaxCommand_Click()
{
    SizeMaximised();
    WinMax();
}

void Layout::SizeMaximised()
{
    w.WindowsMode = QStringLiteral("1");
    w.MaxCommand.SetVisible(false);
    w.NormalCommand.SetVisible(true);
    const QRectF area = platform::Screen::WorkArea();
    w.Move(area.left(), area.top(), area.width(), area.height());
}

void Layout::NormalCommand_Click()
{
    w.WindowsMode = QStringLiteral("0");
    w.modes.SetFoc();
    w.NormalCommand.SetVisible(false);
    w.MaxCommand.SetVisible(true);
    WinSize();
}

// The remembered normal geometry; a slot still "0" gets its default, which is written back so
// that the settings file keeps it. The default size never passes the work area, so that on a
// small screen the first normal window has its title band and buttons on the screen.
void Layout::WinSize()
{
    SizeNormal();
    WinMax();
}

void Layout::SizeNormal()
{
    const double r = w.DpiRatio;
    const QRectF area = platform::Screen::WorkArea();
    if (IsZero(w.TM21))
        w.TM21 = CStr(std::min(14700 * r, area.width()));
    if (IsZero(w.TM22))
        w.TM22 = CStr(std::min(10200 * r, area.height()));
    w.Move(w.Left(), w.Top(), std::min(Val(w.TM21), area.width()), std::min(Val(w.TM22), area.height()));
    if (IsZero(w.TM19))
        w.TM19 = CStr(area.left() + area.width() / 2 - w.Width() / 2);
    if (IsZero(w.TM20))
        w.TM20 = CStr(area.top() + area.height() / 2 - w.Height() / 2);
    PlaceStoredRectangle();
}

// The stored rectangle (TM19 to TM22) on the work area. A rectangle stored on a larger screen, on
// a screen that is no longer there, or damaged in the settings file, would put the window out of
// reach: the window is made no larger than the area, and a window so cut, or whose title band
// could not be taken by the pointer (above the area, or less than a hand's breadth of it on the
// area), is moved in until it lies on the area. A window that the learner left partly off the
// area, its title band still within reach, stays where it was. A window that its minimum size
// keeps larger than the area has its top-left corner on the area. The stored slots keep what the
// learner left.
void Layout::PlaceStoredRectangle()
{
    const QRectF area = platform::Screen::WorkArea();
    w.Move(w.Left(), w.Top(), std::min(Val(w.TM21), area.width()), std::min(Val(w.TM22), area.height()));
    double left = Val(w.TM19), top = Val(w.TM20);
    const double reach = 1500;    // twips of the title band that the pointer needs on the area
    const bool bandOnArea = top >= area.top() && top <= area.bottom() - reach &&
                            std::min(left + w.Width(), area.right()) - std::max(left, area.left()) >= reach;
    const bool cut = Val(w.TM21) > area.width() || Val(w.TM22) > area.height();
    if (cut || !bandOnArea) {
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() - w.Width()));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() - w.Height()));
    }
    w.Move(left, top);
}

// A double click on the title band, the title icon or the background maximises or restores.
void Layout::ToggleMaximised()
{
    if (w.MaxCommand.Visible())
        MaxCommand_Click();
    else
        NormalCommand_Click();
}

void Layout::FrameMouseDown(const platform::Control& pressed, double x, double y)
{
    w.DragOriginX = x;
    w.DragOriginY = y;
    StartWindowDrag(pressed, x, y);
}

void Layout::FrameMouseMove(int Button, double x, double y, bool titleTile)
{
    if (titleTile)
        w.SetMousePointer(platform::vbArrow);
    else if (w.ModeIndex == VideoMode)
        for (int k : {kVideoLastSentenceTip, kVideoPanelTip})
            if (w.Picture7(k).Visible())
                w.Picture7(k).SetVisible(false);
    if (Button == platform::vbLeftButton)
        DragWindow();
}

void Layout::StartWindowDrag(const platform::Control& pressed, double x, double y)
{
    const QPointF p = platform::PointInWindow(pressed, x, y);
    w.WindowDragX = p.x();
    w.WindowDragY = p.y();
}

void Layout::MoveWindowUnderPointer()
{
    platform::MoveUnderPointer(w, {w.WindowDragX, w.WindowDragY});
}

// The window follows the pointer (normal window only) and the satellite windows follow it.
void Layout::DragWindow()
{
    if (w.WindowsMode == QStringLiteral("0")) {
        MoveWindowUnderPointer();
        w.records.SetNumForm();
        if (w.ModeIndex == WordDictationMode)
            PlaceLevelTipByTypingBox();
        if (w.ModeIndex == ReverseDictationMode)
            w.dictation.SetBackXY();
        w.TM19 = CStr(w.Left());
        w.TM20 = CStr(w.Top());
    }
    PlaceSatellites();
}

namespace {
// A box's extent on the screen, twips, from its place in a panel whose top left corner stands at
// origin.
QRectF OnScreen(const platform::Control& c, QPointF origin)
{
    return QRectF(origin.x() + c.Left(), origin.y() + c.Top(), c.Width(), c.Height());
}

bool SameRow(const QRectF& a, const QRectF& b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}
}  // namespace

// The word-level tip of word dictation stands clear of the text beside the typing box. Beside
// the box it lay over the blank of the next word and the punctuation after it.
void Layout::PlaceLevelTipByTypingBox()
{
    const QPointF origin(w.Left() + w.SenModePicture.Left(), w.Top() + w.SenModePicture.Top());
    PlaceLevelTipClear(OnScreen(w.WriteWordText, origin), w.WriteWordLabel, w.WriteWordChineseLabel,
                       w.WriteWordModePicture.Width());
}

// The word-level tip stands where it covers no text: on the row of the word it tells of after the
// row's last word, and after the study-count tag when the tag ends that row, centred on the word;
// where the row leaves no room for it, under the sentence's last line, at the word's left.
void Layout::PlaceLevelTipClear(const QRectF& word, platform::ControlArray<platform::Label>& words,
                                const platform::Control& chinese, double panelWidth)
{
    Form26& tip = app().Form26();
    const double gap = 60 * w.DpiRatio;
    const QPointF origin(w.Left() + w.SenModePicture.Left(), w.Top() + w.SenModePicture.Top());
    double rowEnd = word.right(), lowest = word.bottom();
    for (int k = 1; k <= w.SenWordCount && words.Exists(k); ++k) {
        if (!words(k).Visible())
            continue;
        const QRectF shown = OnScreen(words(k), origin);
        if (SameRow(shown, word))
            rowEnd = std::max(rowEnd, shown.right());
        lowest = std::max(lowest, shown.bottom());
    }
    if (const Form32* tag = app().Form32.IfLoaded(); tag && tag->Visible()) {
        const QRectF shown(tag->Left(), tag->Top(), tag->Width(), tag->Height());
        if (SameRow(shown, word))
            rowEnd = std::max(rowEnd, shown.right());
    }
    if (chinese.Visible())
        lowest = std::max(lowest, OnScreen(chinese, origin).bottom());
    const double panelRight = origin.x() + panelWidth - gap;
    if (rowEnd + gap + tip.Width() <= panelRight)
        tip.Move(rowEnd + gap, word.center().y() - tip.Height() / 2);
    else
        tip.Move(std::min(word.left(), panelRight - tip.Width()), lowest + gap);
}

// The full-screen exit button lies where the close button comes when full screen is left: a
// click meant for it (the second of a double click, a click a moment later, or one that a
// lesson's end leaving full screen overtook) lands on the close button.
void Layout::HoldCloseUnderPointer()
{
    w.CloseHeld = PointerOnClose();
    w.CloseHoldTimer.SetEnabled(w.CloseHeld);
}

bool Layout::PointerOnClose() const
{
    const platform::CommandButton& close = w.ExitCommand;
    const QRectF place(w.Left() + close.Left(), w.Top() + close.Top(), close.Width(), close.Height());
    return place.contains(platform::Screen::CursorPos());
}

void Layout::PlaceSatellites()
{
    const double r = w.DpiRatio;
    if (w.Option3.Value()) {
        DockSubtitleBar();
        if (app().Form15.Loaded())
            app().Form15().SetLeft(w.Left() + w.VideoModePicture.Left() + w.Picture8.Left());
        return;
    }
    if (!app().VideoForm.Loaded())
        return;
    VideoForm& video = app().VideoForm();
    if (w.ModeIndex == MiniMode) {
        video.Hide();
    } else if (w.ModeIndex == VideoMode) {
        video.Move(w.Left() + w.VideoModePicture.Left() + 75 * r, w.Top() + 2030 * r);
        DockSubtitleBar();
        if (app().Form15.Loaded())
            app().Form15().SetLeft(video.Left());
    } else {
        video.Move(w.Left() + 105 * r, w.Top() + 1670 * r);
    }
}

// The subtitle bar's bottom edge meets the bottom of the video picture.
void Layout::DockSubtitleBar()
{
    if (!app().Form15.Loaded())
        return;
    Form15& bar = app().Form15();
    if (w.Option3.Value()) {
        bar.SetTop(w.Top() + w.VideoModePicture.Top() + w.Picture8.Top() + w.Picture8.Height() - bar.Height());
    } else if (app().VideoForm.Loaded()) {
        const VideoForm& video = app().VideoForm();
        bar.SetTop(video.Top() + video.Height() - bar.Height());
    }
}

// The grip in the bottom-right corner resizes in both window modes; the right and bottom border
// tiles stay hidden while it is dragged.
void Layout::GripMove(int Button, double x, double y)
{
    const bool workArea = w.WindowsMode == QStringLiteral("1");
    w.Image9(1).SetMousePointer(workArea ? platform::vbDefault : platform::vbSizeNWSE);
    if (Button == 0)
        return;
    if (w.Width() + x > 500)
        w.SetWidth(w.Width() + x);
    if (w.Height() + y > 500)
        w.SetHeight(w.Height() + y);
    HideRightAndBottomBorders();
}

// The end of a resize by the grip or an edge strip: the window is laid out for its new size,
// which becomes the size the normal window is restored to.
void Layout::EndGripResize()
{
    WinMax();
    ShowRightAndBottomBorders();
    w.TM21 = CStr(w.Width());
    w.TM22 = CStr(w.Height());
}

void Layout::HideRightAndBottomBorders()
{
    for (int k = 0; k <= w.Image14.UBound(); ++k)
        w.Image14(k).SetVisible(false);
    for (int k = 0; k <= w.Image5.UBound(); ++k)
        w.Image5(k).SetVisible(false);
}

void Layout::ShowRightAndBottomBorders()
{
    for (int k = 0; k <= w.Image14.UBound(); ++k)
        w.Image14(k).SetVisible(true);
    for (int k = 0; k <= w.Image5.UBound(); ++k)
        w.Image5(k).SetVisible(true);
}

// Runs nested inside every statement that changes the window's size, and on minimise and restore.
void Layout::Form_Resize()
{
    const bool normal = w.WindowState() == platform::vbNormal;
    if (normal && w.ModeIndex != MiniMode)
        ResizeMinimumSize();
    ResizeVideoWindow();
    if (w.ModeIndex == VideoMode && app().Form15.Loaded())
        app().Form15().SetVisible(normal);
    if (normal)
        w.Timer8.SetEnabled(true);
    DockSubtitleBar();
    if (normal)
        PlaceChromeForSize();
    const QRectF area = platform::Screen::WorkArea();
    const bool coversWorkArea = float(w.Width()) == float(area.width()) && float(w.Height()) == float(area.height());
    w.MaxCommand.SetVisible(!coversWorkArea);
    w.NormalCommand.SetVisible(coversWorkArea);
    const double W = w.Width(), H = w.Height();
    w.Image9(1).Move(W - w.Image9(1).Width(), H - w.Image9(1).Height());
    w.Image9(1).ZOrder();
    w.Label1(kRightResizeStrip)
        .Move(W - w.Label1(kRightResizeStrip).Width(), w.Label1(kRightResizeStrip).Top(),
              w.Label1(kRightResizeStrip).Width(), H);
    w.Label1(kBottomResizeStrip).Move(0, H - w.Label1(kBottomResizeStrip).Height(), W);
}

// The window keeps its minimum size, but never grows past the work area of a small screen.
void Layout::ResizeMinimumSize()
{
    const double r = w.DpiRatio;
    const QRectF area = platform::Screen::WorkArea();
    const double minWidth = std::min(12150 * r, area.width()), minHeight = std::min(8700 * r, area.height());
    if (w.Width() < minWidth)
        w.SetWidth(minWidth);
    if (w.Height() < minHeight)
        w.SetHeight(minHeight);
}

void Layout::ResizeVideoWindow()
{
    if (w.Option3.Value())
        return;
    ShowVideoForm(w.ModeIndex != MiniMode && w.ModeIndex == VideoMode && w.modes.IsVideoCourse());
}

void Layout::PlaceChromeForSize()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    SetOptionPicture();
    w.Label1(kVersionLabel).SetTop(H - 290 * r);
    w.ExitCommand.SetLeft(W - w.ExitCommand.Width());
    w.MaxCommand.SetLeft(w.ExitCommand.Left() - w.MaxCommand.Width());
    w.NormalCommand.SetLeft(w.MaxCommand.Left());
    w.MiniCommand.SetLeft(w.MaxCommand.Left() - w.MiniCommand.Width());
    w.Image14(0).SetLeft(W - w.Image14(0).Width());
    w.Image9(2).SetLeft(W - w.Image9(2).Width());
}

// Shows the video window modeless, owned by the main window, or hides it; a window never
// loaded stays unloaded when it is to be hidden.
void Layout::ShowVideoForm(bool shown)
{
    if (shown)
        app().VideoForm().Show(platform::vbModeless, &w);
    else if (app().VideoForm.Loaded())
        app().VideoForm().Hide();
}

void Layout::WireChrome()
{
    w.FaceImage.MouseDown = [this](int index, int, int, double x, double y) { FrameMouseDown(w.FaceImage(index), x, y); };
    w.FaceImage.MouseMove = [this](int, int Button, int, double x, double y) { FrameMouseMove(Button, x, y, true); };
    w.FaceImage.DblClick = [this](int) { ToggleMaximised(); };
    w.MouseDown = [this](int, int, double x, double y) { FrameMouseDown(w, x, y); };
    w.MouseMove = [this](int Button, int, double x, double y) { FrameMouseMove(Button, x, y, false); };
    w.DblClick = [this] { ToggleMaximised(); };
    // The title band's picture is the window's background: it drags and toggles as the window does.
    w.TitleImage.MouseDown = [this](int, int, double x, double y) { FrameMouseDown(w.TitleImage, x, y); };
    w.TitleImage.MouseMove = w.MouseMove;
    w.TitleImage.DblClick = w.DblClick;
    w.Image9.MouseMove = [this](int index, int Button, int, double x, double y) {
        if (index == 1)
            GripMove(Button, x, y);
    };
    w.Image9.MouseUp = [this](int index, int, int, double, double) {
        if (index == 1)
            EndGripResize();
    };
    w.MaxCommand.Click = [this] { MaxCommand_Click(); };
    w.NormalCommand.Click = [this] { NormalCommand_Click(); };
    w.MiniCommand.Click = [this] { MiniCommand_Click(); };
    w.ExitCommand.Click = [this] {
        if (!w.CloseHeld)
            ExitCommand_Click();
    };
    w.CloseHoldTimer.Timer_ = [this] {
        if (PointerOnClose())
            return;
        w.CloseHeld = false;
        w.CloseHoldTimer.SetEnabled(false);
    };
    for (platform::CommandButton* b : {&w.MaxCommand, &w.MiniCommand, &w.NormalCommand})
        b->MouseMove = [this](int, int, double, double) { w.SetMousePointer(platform::vbArrow); };
}
