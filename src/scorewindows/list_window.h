#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/timer.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The frame of the list windows (lesson progress, daily points, the score windows, review
// progress): a tool window whose list panel Picture2 scrolls inside the viewport Picture5 by the
// scroller column at the viewport's right edge (two arrows, a thumb on a track, or an idle column
// while the list fits), by the Up and Down keys of an unseen combo box that holds the keys, and
// with a thin border around the viewport. The frame moves what the window's list builder made.
class ListWindow : public platform::ToolWindow
{
public:
    // The places that differ between the windows, twips before scaling.
    struct FrameSpec
    {
        const char* title;
        double width, height;
        double titleLeft, titleTop, iconLeft, iconTop;
        double viewLeft, viewTop, viewWidth, viewHeight;
        double listTop, listWidth, listHeight;
        double scrollerLeft, upTop, thumbTop, downTop;
        double comboLeft, comboTop;
        double exitLeft;
    };

    ListWindow();

    void Command32_Click();
    void Command33_Click();
    void Combo4_KeyDown(int& KeyCode, int Shift);
    void Image33_MouseDown(int Button, int Shift, double X, double Y);
    void Image33_MouseMove(int Button, int Shift, double X, double Y);
    void Picture2_MouseUp();
    void FocusTimer_Timer();
    virtual void ExitCommand_Click() = 0;
    // The shown window becomes the active one, its unseen combo box holding the keys.
    void TakeKeys();

    platform::Label TitleLabel;
    platform::PictureBox Picture5;
    platform::PictureBox Picture2;
    platform::CommandButton Command32;
    platform::CommandButton Command33;
    platform::Image Image32;
    platform::Image Image33;
    platform::Image EnFaImage;
    platform::Image EnUnderImage;
    platform::ComboBox Combo4;
    platform::Shape BorderShape;
    platform::Timer FocusTimer;

protected:
    // Lays out the frame's controls; called by the window's design.
    void DesignFrame(const FrameSpec& spec);
    // The window set-up at load: the scroller's pictures, the frame and the focus timer's start.
    void LoadListFrame(const QString& face);
    // Space closes the window, whatever control has the keys, and gives them back to the main
    // window's study mode, which sees nothing more of that Space.
    void CloseOnSpace();

    // The scroller operations the list builders share.
    void ScrollUp();
    void ScrollDown();
    void PlaceThumb();
    void DragThumb(double Y);
    void UpdateScroller();
    // The border one pixel outside the viewport.
    void PlaceBorder();
    // Scrolls so that a row's foot ending below the viewport stands `margin` above its foot.
    void BringIntoView(double rowBottom, double margin);

    double WindowDpiRatio() const { return Ratio(); }

    // The foot of a control: its top and height.
    static double Bottom(const platform::Control& c) { return c.Top() + c.Height(); }
    // A title wider than width stops sizing itself and is cut at that width on screen.
    static void CutToWidth(platform::Label& title, double width);
    // Which of the five marks of a rating strip the pointer is over, 0 to 4: 240 twips each at
    // every resolution, counted from 30 twips (scaled) into the picture.
    static int RatingMark(double X, double ratio);

private:
    class ListScroller Scroller() const;

    double downX_ = 0, downY_ = 0;
};
