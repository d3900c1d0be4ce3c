#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/container.h"
#include "platform/control.h"

namespace platform {

// A control with a window of its own: it wraps a QWidget by composition, so twip geometry never
// shadows the widget's pixels. Windowed controls always stand above the windowless controls of
// their container.
class Windowed : public Control
{
public:
    ~Windowed() override;
    QWidget* Widget() const { return widget_.data(); }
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

protected:
    // Derived classes create their widget in their constructor and hand it over here.
    void Adopt(QWidget* w);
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

    void ApplyHeldLook();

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
    // A button out of the tab order is pressed with the mouse only: it never takes the focus, so
    // the keys stay with the control that had them.
    Qt::FocusPolicy OutOfTabOrderFocus() const override { return Qt::NoFocus; }

private:
    QString picturePath_;
    QString iconPath_;      // the picture the button's icon was made from
};

// Dispatches a control's mouse, key and focus events from its widget.
void ForwardWidgetEvents(Control* c, QWidget* w, bool mouse);

}  // namespace platform
