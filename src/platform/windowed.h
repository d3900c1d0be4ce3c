#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/container.h"
#include "platform/control.h"

namespace platform {

struct FocusPlace;

// A control with a window of its own: it wraps a QWidget by composition, so twip geometry never
// shadows the widget's pixels. Windowed controls always stand above the windowless controls of
// their container.
class Windowed : public Control
{
public:
    ~Windowed() override;
    // The control's widget; a control whose widget waits makes it now.
    QWidget* Widget() const { NeedWidget(); return widget_.data(); }
    void SetContainer(Container* c) override;
    void ZOrder(int position = 0) override;
    void SetFocus() override;
    bool HasFocus() const;
    void Refresh() override;
    int TabIndex = 0;
    // Whether Tab reaches the control. Out of the tab order a control takes the focus only when
    // clicked, and never as the focus passed on from another control.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on);

    // Makes the widgets that wait among the controls a container holds, in the order they were
    // given to it, before it shows them or is drawn.
    static void BuildHeldBy(const Container* c);
    // Makes the waiting widgets of the visible controls held by a surface, or by the surfaces
    // inside it, whose containers now show in their window: it was shown within its window.
    static void BuildShownIn(const QWidget* surface);
    // Makes every waiting widget, in the order the controls were given; while `on`, each widget
    // is made with its control (a window built at once, to compare with one built when needed).
    static void BuildAtOnce(bool on);

protected:
    // Derived classes create their widget in their constructor and hand it over here.
    void Adopt(QWidget* w);
    // A control whose widget can wait: its constructor calls this where it would build, and
    // BuildWidget() makes the widget from what the control holds when it is first needed: it
    // shows in a container that shows in its window (it is given to one, its container shows,
    // or it is shown there), its container is drawn, a control given to it makes its widget, or
    // something asks for the widget itself (its focus, its selection, Widget()). Most of the
    // program's lists and hidden boxes are never shown in a session, and a widget costs its
    // making, its parenting and its look. Until then every property reads back as set; the
    // widget takes its place in its container's stacking order and its window's focus order as
    // if it had been made at once.
    void BuildWhenNeeded();
    virtual void BuildWidget() {}
    bool WidgetWaits() const { return waits_; }
    void NeedWidget() const
    {
        if (waits_)
            const_cast<Windowed*>(this)->BuildNow();
    }
    // A new widget takes the place of an earlier one on the same container: it stands on top and
    // joins the focus order last, as a new widget given to its parent does.
    void Regiven();
    void Changed(bool geometry) override;
    // Applies colours, font and state to the widget; derived controls extend it.
    virtual void ApplyLook();
    // While its widget is not on the screen, a control keeps its enabled state, font, colours,
    // tip and pointer from the widget and gives them when the widget shows or is drawn: every
    // setter re-applies the look, and most of the program's panels are hidden. A control whose
    // widget lays out or scrolls by its font while hidden (lists, the tree, rich text) gives its
    // look at once.
    virtual bool HoldsLookWhileHidden() const { return true; }
    // Gives a held font: positions measured in the widget need it.
    void ApplyHeldFont() const;
    // Runs as the widget shows or is drawn while hidden; gives the held look.
    virtual void WidgetShowing() { ApplyHeldLook(); }
    void ApplyFont() const;
    void ApplyGeometry();
    // How the widget takes the focus while the control is out of the tab order.
    virtual Qt::FocusPolicy OutOfTabOrderFocus() const { return Qt::ClickFocus; }

    QPointer<QWidget> widget_;

private:
    void HandFocusToWindow();
    // Makes the waiting widget; one made later than given takes its place in the focus order.
    void BuildNow(bool late = true);
    // Whether the container's surface shows in its window, so that the widget is needed there.
    bool ContainerShown() const;
    // Puts a widget made late where the stacking order of its container's widgets had it.
    void TakeStackingPlace();
    // Puts a widget made late where its window's focus order had it.
    void TakeFocusPlace();
    void FocusPlaceIn(FocusPlace& place) const;
    template <class Pick>
    static void BuildWaiting(Pick pick);
    void TakeGivenOrder(const Container* c);
    void StackedAnew();
    // Gives the widget to the container's surface, placed, with its look and visibility; one
    // made late takes its place in the focus order too.
    void PlaceInContainer(bool late);
    // A widget needs its container's: a picture box whose widget waits makes it.
    void NeedContainerWidget() const;

    void ApplyHeldLook();

    bool waits_ = false;
    long givenOrder_ = 0;
    // The window its container stood in when it was given (only compared, never reached).
    const void* givenWindow_ = nullptr;
    // The place in its container's stacking order: later given or raised stands higher; a
    // lowered control takes a place below every other.
    long stackOrder_ = 0;

    bool tabStop_ = true;
    bool focusable_ = false;
    bool lookHeld_ = false;
    bool givingHeld_ = false;
    mutable bool fontHeld_ = false;
};

// A picture box: a windowed container of windowless controls with an optional picture.
class PictureBox : public Windowed, public Container
{
public:
    PictureBox();
    // Loads a picture file; an empty path clears it, a missing or unreadable file leaves it empty.
    void LoadPicture(const QString& path);
    void SetPicture(const QPixmap& pm);
    const QPixmap& Picture() const { return picture_; }
    bool AutoRedraw = false;
    int Appearance = 1;
    double ScaleWidth() const { return Width() - BorderTwips(); }
    double ScaleHeight() const { return Height() - BorderTwips(); }
    void Cls() { if (!InertWrite()) InvalidateItems(); }

    VbColor SurfaceBackColor() const override { return backColor_; }
    const QPixmap* SurfacePicture() const override { return &picture_; }
    int SurfaceBorderStyle() const override { return borderStyle_; }
    int SurfaceMousePointer() const override { return mousePointer_; }
    void SurfaceMouse(int kind, int button, int shift, double x, double y) override;
    void CopyDesignFrom(const Control& t) override;

    std::function<void()> Resize, Paint;

protected:
    void BuildWidget() override;
    void SurfaceResized() override;
    double BorderTwips() const;

private:
    QPixmap picture_;
};

// A frame: a container with a caption line at its top edge.
class Frame : public PictureBox
{
public:
    Frame();
    void CopyDesignFrom(const Control& t) override;
};

// A push button; it also stands in for the bought button control the old windows used.
class CommandButton : public Windowed
{
public:
    CommandButton();
    // The old bought button had a picture and a caption; Value is the pressed state of toggles.
    void LoadPicture(const QString& path);
    void CopyDesignFrom(const Control& t) override;
    bool Default = false;
    bool Cancel = false;

protected:
    void ApplyLook() override;
    void BuildWidget() override;
    // A button out of the tab order is pressed with the mouse only: it never takes the focus, so
    // the keys stay with the control that had them.
    Qt::FocusPolicy OutOfTabOrderFocus() const override { return Qt::NoFocus; }

private:
    QString picturePath_;
    QString iconPath_;      // the picture the button's icon was made from
};

// Dispatches a control's mouse, key and focus events from its widget.
void ForwardWidgetEvents(Control* c, QWidget* w, bool mouse);
// Ends the forwarding to a control of a widget and of every widget inside it.
void StopForwarding(QWidget* w);

}  // namespace platform
