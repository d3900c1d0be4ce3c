/*
 * Gives the list windows their common frame: a panel, Picture2, that slides inside the viewport
 * Picture5, with arrows and a thumb beside it. The panel's top is the scroll position itself; code
 * that moves the panel must place the thumb afterwards. The scroller's numbers are taken from the
 * current control sizes at each call, so UpdateScroller belongs after the rows have set the
 * panel's height. Combo4 receives the scrolling keys, and clicks on the arrows or the list hand
 * the focus back to it.
 */
#include "scorewindows/list_window.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/keyboard.h"
#include "platform/vb.h"
#include "scorewindows/list_scroller.h"

ListWindow::ListWindow() : ToolWindow("ListWindow.IconImage")
{
    Command32.Click = [this] { Command32_Click(); };
    Command33.Click = [this] { Command33_Click(); };
    Combo4.KeyDown = [this](int& k, int s) { Combo4_KeyDown(k, s); };
    Image33.MouseDown = [this](int b, int s, double x, double y) { Image33_MouseDown(b, s, x, y); };
    Image33.MouseMove = [this](int b, int s, double x, double y) { Image33_MouseMove(b, s, x, y); };
    Picture2.MouseUp = [this](int, int, double, double) { Picture2_MouseUp(); };
    FocusTimer.Timer_ = [this] { FocusTimer_Timer(); };
    // The call is virtual, so the button runs the derived window's own exit.
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void ListWindow::DesignFrame(const FrameSpec& s)
{
    Move(0, 0, s.width, s.height);
    DesignTitleBand(QString::fromUtf8(s.title), TitleLabel, {s.iconLeft, s.iconTop, s.titleLeft, s.titleTop, s.exitLeft});
    ExitCommand.SetTabStop(false);
    BorderShape.SetContainer(this);
    BorderShape.SetBorderColor(platform::RGB(174, 174, 174));
    Picture5.SetContainer(this);
    Picture5.SetBorderStyle(0);
    Picture5.SetBackColor(platform::vbWindowBackground);
    Picture5.Move(s.viewLeft, s.viewTop, s.viewWidth, s.viewHeight);
    Picture2.SetContainer(&Picture5);
    Picture2.SetBorderStyle(0);
    Picture2.SetBackColor(platform::vbWhite);
    Picture2.Move(0, s.listTop, s.listWidth, s.listHeight);
    for (platform::Image* idle : {&Image32, &EnFaImage, &EnUnderImage, &Image33})
        idle->SetContainer(&Picture5);
    // Far taller than the viewport at design size; Picture5 cuts off what hangs over its foot.
    Image32.Move(s.scrollerLeft - 13, 0, 270, 21000);
    EnFaImage.Move(s.scrollerLeft - 13, 0, 255, 21000);
    EnUnderImage.Move(s.scrollerLeft - 13, s.viewHeight - 765, 255, 765);
    Image33.Move(s.scrollerLeft, s.thumbTop, 240, 555);
    for (platform::Image* stretched : {&Image33, &Image32, &EnFaImage})
        stretched->SetStretch(true);
    for (platform::CommandButton* arrow : {&Command32, &Command33}) {
        arrow->SetContainer(&Picture5);
        arrow->SetTabStop(false);
    }
    Command32.Move(s.scrollerLeft, s.upTop, 240, 255);
    Command33.Move(s.scrollerLeft, s.downTop, 240, 255);
    Combo4.SetContainer(this);
    Combo4.SetText(QStringLiteral("Combo4"));
    Combo4.Move(s.comboLeft, s.comboTop, 1005, 300);
    FocusTimer.SetInterval(100);
    FocusTimer.SetEnabled(false);
}

void ListWindow::LoadListFrame(const QString& face)
{
    const QString bitmaps = QStringLiteral("\\Bitmap\\");
    Command32.LoadPicture(ProgramPath(bitmaps + QStringLiteral("ListUp.bmp")));
    Command33.LoadPicture(ProgramPath(bitmaps + QStringLiteral("ListDown.bmp")));
    Image33.LoadPicture(ProgramPath(bitmaps + QStringLiteral("ListThumb.bmp")));
    Image32.LoadPicture(ProgramPath(bitmaps + QStringLiteral("ListTrack.bmp")));
    EnFaImage.LoadPicture(ProgramPath(bitmaps + QStringLiteral("ListTrack.bmp")));
    LoadFrame(face);
    FocusTimer.SetEnabled(true);
}

void ListWindow::CloseOnSpace()
{
    KeyPreview = true;
    KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != platform::vbKeySpace)
            return;
        // Clears the key so that the focused control does not receive it as well.
        KeyCode = 0;
        // This may unload the window. The lines after it go through app() and platform only and
        // must not come to use members of this object.
        ExitCommand_Click();
        app().Form1().SetFocus();
        app().Form1().modes.SetFoc();
        platform::DropUntilReleased(platform::vbKeySpace);
    };
}

ListScroller ListWindow::Scroller() const
{
    // The values go by position into ListScroller::Frame. All are doubles, so two in the wrong
    // order would still compile.
    return ListScroller({Picture5.Height(), Picture2.Height(), Command32.Top(), Command33.Top(), Image33.Height(),
                         WindowDpiRatio()});
}

void ListWindow::ScrollUp()
{
    Picture2.SetTop(ListScroller::StepUp(Picture2.Top()));
}

void ListWindow::ScrollDown()
{
    Picture2.SetTop(Scroller().StepDown(Picture2.Top()));
}

void ListWindow::PlaceThumb()
{
    Image33.SetTop(Scroller().ThumbTopFor(Picture2.Top()));
}

void ListWindow::DragThumb(double Y)
{
    double thumb = Image33.Top(), list = Picture2.Top();
    // Y is measured from the thumb's own top, so the distance dragged is Y - downY_. A thumb at
    // 1000, gripped at 100 and now reporting 160, is wanted at 1060.
    Scroller().Drag(Image33.Top() - downY_ + Y, thumb, list);
    Image33.SetTop(thumb);
    Picture2.SetTop(list);
}

void ListWindow::UpdateScroller()
{
    const bool needed = Scroller().Needed();
    for (platform::Control* part : {static_cast<platform::Control*>(&Command32), static_cast<platform::Control*>(&Command33),
                                    static_cast<platform::Control*>(&Image32), static_cast<platform::Control*>(&Image33)})
        part->SetVisible(needed);
    EnFaImage.SetVisible(!needed);
    EnUnderImage.SetVisible(!needed);
}

void ListWindow::PlaceBorder()
{
    PlaceOutline(BorderShape, Picture5);
}

void ListWindow::BringIntoView(double rowBottom, double margin)
{
    if (rowBottom <= Picture5.Height())
        return;
    // An absolute position, whatever the panel's top was: a row ending at 10000 in a view of 8000
    // with margin 100 gives -2100.
    Picture2.SetTop(-(rowBottom - Picture5.Height() + margin));
    PlaceThumb();
}

void ListWindow::Command32_Click()
{
    ScrollUp();
    PlaceThumb();
    Combo4.SetFocus();
}

void ListWindow::Command33_Click()
{
    ScrollDown();
    PlaceThumb();
    Combo4.SetFocus();
}

// The keys act only while the scroller is shown; any key puts the thumb on the list's place.
void ListWindow::Combo4_KeyDown(int& KeyCode, int)
{
    if (!Command32.Visible())
        return;
    if (KeyCode == platform::vbKeyUp)
        ScrollUp();
    else if (KeyCode == platform::vbKeyDown)
        ScrollDown();
    PlaceThumb();
}

void ListWindow::Image33_MouseDown(int, int, double X, double Y)
{
    downX_ = X;
    downY_ = Y;
}

void ListWindow::Image33_MouseMove(int Button, int, double, double Y)
{
    // Button holds a bit for each button held, so the thumb follows only while the left one alone
    // is down.
    if (Button == platform::vbLeftButton)
        DragThumb(Y);
}

void ListWindow::Picture2_MouseUp()
{
    Combo4.SetFocus();
}

// The window takes the keys with the focus, so that Space reaches it; a window shown without
// becoming the active one would leave them with the main window.
void ListWindow::FocusTimer_Timer()
{
    FocusTimer.SetEnabled(false);
    TakeKeys();
}

void ListWindow::TakeKeys()
{
    SetFocus();
    Combo4.SetFocus();
}

void ListWindow::CutToWidth(platform::Label& title, double width)
{
    if (title.Width() <= width)
        return;
    // Must precede the new width; with automatic sizing on, the label would keep fitting itself to
    // its caption.
    title.SetAutoSize(false);
    title.SetWidth(width);
}

int ListWindow::RatingMark(double X, double ratio)
{
    // Marks are 240 twips wide from 30 scaled twips on: at scale 1, X = 800 gives 770 / 240 = 3.2
    // and so mark 3. The clamp takes positions before the first mark to 0 and past the last to 4,
    // so callers may index their five tips without a check.
    return std::clamp(int(std::floor((X - 30 * ratio) / 240)), 0, 4);
}
