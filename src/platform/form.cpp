#include "platform/form.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/vb.h"

namespace platform {

namespace {
bool g_testMode = false;
}

bool TestMode() { return g_testMode; }
void SetTestMode(bool on) { g_testMode = on; }

// The top-level widget of a form.
class FormWindow : public Surface
{
public:
    explicit FormWindow(Form* f) : Surface(f, nullptr), form_(f)
    {
        setProperty("yvForm", QVariant::fromValue<void*>(f));
    }
    QEventLoop* modalLoop = nullptr;
    bool syncing = false;

    // Pixels of the key colour are cut out of the window's shape: they show what lies behind and
    // let the pointer through, with or without a compositing manager.
    void SetKeyColour(QRgb key)
    {
        keyed_ = true;
        key_ = key;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Surface::paintEvent(e);
        ScheduleShape();
    }
    // A control shown where the shape has no pixels gets no paint there, so a change of the
    // controls shapes the window again by itself.
    void AreasChanged() override { ScheduleShape(); }
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (form_)
            form_->CloseRequested();
    }
    void moveEvent(QMoveEvent* e) override
    {
        Surface::moveEvent(e);
        if (form_ && !syncing)
            form_->WindowMovedOrResized();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        Surface::resizeEvent(e);
        if (form_ && !syncing)
            form_->WindowMovedOrResized();
    }
    void hideEvent(QHideEvent* e) override
    {
        Surface::hideEvent(e);
        if (modalLoop)
            modalLoop->quit();
    }
    void changeEvent(QEvent* e) override
    {
        Surface::changeEvent(e);
        if (form_ && e->type() == QEvent::ActivationChange)
            form_->WindowActivation(isActiveWindow());
    }

public:
    Form* form_;

private:
    void ScheduleShape()
    {
        if (keyed_ && !shaping_ && !shapePending_) {
            shapePending_ = true;
            QTimer::singleShot(0, this, [this] { ShapeToPicture(); });
        }
    }
    // The shape is what the window draws in other colours; a window drawn all in the key colour
    // keeps a shape outside itself, as an empty mask would show it whole.
    void ShapeToPicture()
    {
        shapePending_ = false;
        QImage picture(size(), QImage::Format_RGB32);
        shaping_ = true;
        render(&picture, QPoint(), QRegion(), DrawWindowBackground | DrawChildren | IgnoreMask);
        shaping_ = false;
        // The key pixels become the white, cleared pixels of the bitmap, which the region leaves out.
        QRegion shape(QBitmap::fromImage(picture.createMaskFromColor(key_, Qt::MaskInColor)));
        if (shape.isEmpty())
            shape = QRegion(-1, -1, 1, 1);
        // The painting was clipped to the old shape, so what the window holds outside it is
        // stale: a new shape is painted whole again.
        if (shape != mask()) {
            setMask(shape);
            update();
        }
    }

    bool keyed_ = false, shaping_ = false, shapePending_ = false;
    QRgb key_ = 0;
};

namespace {
// Platforms that draw no screen, such as the offscreen one of the tests, have no stacking order.
bool Stacked()
{
    static const bool stacked = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    return stacked;
}

// Owned windows stay above their owner: without a window manager nothing else stacks them, and a
// window manager may lose the order when the owner covers the screen. Each owned window that is
// to show is put on the screen and raised after its owner, then its own owned windows after it.
void RaiseOwnedWindows(QWidget* owner)
{
    if (!Stacked())
        return;
    for (QObject* child : owner->children()) {
        auto* owned = dynamic_cast<FormWindow*>(child);
        if (!owned)
            continue;
        if (!owned->isVisible() && owned->form_ && owned->form_->WaitsForOwner())
            owned->show();
        if (!owned->isVisible())
            continue;
        owned->raise();
        RaiseOwnedWindows(owned);
    }
}

// A window manager takes a window for one its owner owns only when the owner is on the screen as
// it maps the window: an owned window mapped before its owner stacks as a window of its own, and
// an owner that covers the screen, which the manager keeps in its layer of full-screen windows
// while it is active, then covers it. Such a window waits for its owner's show.
bool OwnerHidden(const QWidget* owner)
{
    return Stacked() && owner && !owner->isVisible();
}
// A form's place on the screen in pixels, from its place in twips.
QRect PixelRect(double left, double top, double width, double height)
{
    const int l = Screen::ToPixelsX(left), t = Screen::ToPixelsY(top);
    const int w = std::max(1, Screen::ToPixelsX(left + width) - l);
    const int h = std::max(1, Screen::ToPixelsY(top + height) - t);
    return QRect(l, t, w, h);
}

// A window placed wholly above or left of the screens is where the program parks a window it
// keeps loaded. It is kept off the screen by not being mapped: a window manager pulls a mapped
// window back into reach, which left a strip of the parked window across the screen's top.
bool Parked(const QRect& r)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screens = screen ? screen->virtualGeometry() : QRect(0, 0, 1, 1);
    return r.bottom() < screens.top() || r.right() < screens.left();
}

// The windows an owner's window owns belong to their own forms: before the owner's window goes,
// they leave it hidden, so that Qt does not delete them with it and their forms keep a live window
// until their own slots unload them, in whatever order that comes.
void ReleaseOwnedWindows(QWidget* owner)
{
    const QObjectList children = owner->children();
    for (QObject* child : children) {
        auto* owned = dynamic_cast<FormWindow*>(child);
        if (!owned)
            continue;
        if (owned->form_)
            owned->form_->Hide();
        owned->setParent(nullptr, owned->windowFlags());
    }
}
}  // namespace

Form::Form()
{
    // A loaded form stays hidden until it is shown, as the old forms did.
    visible_ = false;
    width_ = 4800;
    height_ = 3600;
    backColor_ = vbButtonFace;
    borderStyle_ = 2;
    window_ = new FormWindow(this);
    AttachSurface(window_);
    ApplyFlags();
    ApplyGeometry();
}

Form::~Form()
{
    window_->form_ = nullptr;
    window_->Detach();
    if (window_->modalLoop)
        window_->modalLoop->quit();
    ReleaseOwnedWindows(window_);
    delete window_;
}

QWidget* Form::Window() const { return window_; }

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::ApplyFlags()
{
    Qt::WindowFlags fl = tool_ ? Qt::Tool : Qt::Window;
    if (borderStyle_ == 0)
        fl |= Qt::FramelessWindowHint;
    if (topMost_)
        fl |= Qt::WindowStaysOnTopHint;
    if (transparent_)
        fl |= Qt::FramelessWindowHint;
    const bool wasVisible = OnScreen();
    hidePending_ = false;
    QWidget* parent = ownerWindow_.data();
    window_->setParent(parent, fl);
    window_->setAttribute(Qt::WA_ShowWithoutActivating, noActivate_);
    window_->setWindowTitle(caption_);
    ApplyGeometry();
    if (wasVisible)
        window_->show();
}

void Form::ApplyGeometry()
{
    if (!window_)
        return;
    window_->syncing = true;
    window_->setGeometry(PixelRect(left_, top_, width_, height_));
    window_->syncing = false;
}

void Form::Changed(bool geometry)
{
    if (!window_)
        return;
    if (window_->windowTitle() != caption_)
        window_->setWindowTitle(caption_);
    const bool frameless = window_->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (frameless != (borderStyle_ == 0 || transparent_))
        ApplyFlags();
    if (geometry) {
        const QSize before = window_->size();
        ApplyGeometry();
        const bool parked = Parked(PixelRect(left_, top_, width_, height_));
        if (visible_ && loaded_ && shownOnce_ && !parked) {
            hidePending_ = false;
            if (!window_->isVisible() && !OwnerHidden(ownerWindow_))
                window_->show();
        }
        if ((!visible_ || parked) && window_->isVisible())
            HideWindow();
        if (loaded_ && window_->size() != before)
            Form_Resize();      // runs at once, inside the statement that changed the size
        if (window_ && window_->isVisible())
            RaiseOwnedWindows(window_);
    }
    if (mousePointer_)
        window_->setCursor(CursorFor(mousePointer_));
    else
        window_->unsetCursor();
    window_->update();
}

void Form::WindowMovedOrResized()
{
    const QRect g = window_->geometry();
    const double l = Screen::ToTwipsX(g.x()), t = Screen::ToTwipsY(g.y());
    const double w = Screen::ToTwipsX(g.width()), h = Screen::ToTwipsY(g.height());
    const bool resized = Screen::ToPixelsX(width_) != g.width() || Screen::ToPixelsY(height_) != g.height();
    if (Screen::ToPixelsX(left_) != g.x())
        left_ = l;
    if (Screen::ToPixelsY(top_) != g.y())
        top_ = t;
    if (resized) {
        width_ = w;
        height_ = h;
        if (loaded_)
            Form_Resize();
    }
}

// The window itself gaining or losing the focus is its activation: GotFocus and LostFocus follow
// Form_Activate and Form_Deactivate.
void Form::WindowActivation(bool active)
{
    if (active) {
        Form_Activate();
        if (GotFocus)
            GotFocus();
    } else {
        Form_Deactivate();
        if (LostFocus)
            LostFocus();
    }
}

void Form::Show(int modal, Form* owner)
{
    Load();
    if (!loaded_ || unloading_)
        return;
    if (owner && owner->Window() != ownerWindow_.data())
        SetOwner(owner);
    visible_ = true;
    ApplyGeometry();
    if (!Parked(PixelRect(left_, top_, width_, height_)) && !OwnerHidden(ownerWindow_)) {
        hidePending_ = false;
        if (windowState_ == vbMaximized)
            window_->showMaximized();
        else if (windowState_ == vbMinimized)
            window_->showMinimized();
        else
            window_->show();
        if (ownerWindow_ && Stacked())
            window_->raise();
        RaiseOwnedWindows(window_);
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Resize();
    }
    if (modal != vbModal || TestMode())
        return;
    window_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    window_->modalLoop = &loop;
    QPointer<FormWindow> guard(window_);
    loop.exec();
    if (guard) {
        guard->modalLoop = nullptr;
        guard->setWindowModality(Qt::NonModal);
    }
}

void Form::Hide()
{
    visible_ = false;
    if (window_)
        HideWindow();
}

// A window manager takes a window off the screen some time after it was hidden: a window hidden
// and shown again at once (as a layout that hides the video window and the video mode's layout
// that shows it again do) was shown while the manager still held it, and the manager then took
// it off the screen for good. On a screen with a window manager the window therefore leaves the
// screen once the program has finished what it is doing, and only when it is still to be hidden.
void Form::HideWindow()
{
    if (!Stacked() || !window_->isVisible()) {
        hidePending_ = false;
        window_->hide();
        return;
    }
    if (std::exchange(hidePending_, true))
        return;
    QTimer::singleShot(0, window_, [this] {
        if (!std::exchange(hidePending_, false))
            return;
        if (!visible_ || Parked(PixelRect(left_, top_, width_, height_)))
            window_->hide();
    });
}

bool Form::WaitsForOwner() const
{
    return visible_ && loaded_ && shownOnce_ && !unloading_ && !Parked(PixelRect(left_, top_, width_, height_));
}

bool Form::OnScreen() const
{
    return window_ && window_->isVisible() && !hidePending_;
}

void Form::SetWindowState(int s)
{
    if (s == windowState_)
        return;
    windowState_ = s;
    if (!OnScreen())
        return;
    if (s == vbMaximized)
        window_->showMaximized();
    else if (s == vbMinimized)
        window_->showMinimized();
    else
        window_->showNormal();
}

void Form::SetToolWindow(bool tool, bool showWithoutActivating)
{
    tool_ = tool;
    noActivate_ = showWithoutActivating;
    ApplyFlags();
}

void Form::SetTopMost(bool top)
{
    if (top == topMost_)
        return;
    topMost_ = top;
    // A window on the screen changes its stacking hint in place: made anew, a window whose owned
    // windows show video was left unpainted. Its owned windows go above it again after.
    QWindow* handle = window_->windowHandle();
    if (!handle) {
        ApplyFlags();
        return;
    }
    Qt::WindowFlags fl = window_->windowFlags();
    fl.setFlag(Qt::WindowStaysOnTopHint, top);
    window_->overrideWindowFlags(fl);
    handle->setFlags(fl);
    if (window_->isVisible())
        RaiseOwnedWindows(window_);
}

void Form::SetOwner(Form* owner)
{
    ownerWindow_ = owner ? owner->Window() : nullptr;
    ApplyFlags();
}

void Form::SetTransparentColor(VbColor key)
{
    transparent_ = true;
    transparentKey_ = key;
    ApplyFlags();
    window_->SetKeyColour(ToQColor(key).rgb());
}

void Form::LoadPicture(const QString& path)
{
    picture_ = QPixmap();
    if (!path.isEmpty())
        picture_.load(path);
    InvalidateItems();
}

bool Form::IsActive() const
{
    return window_ && window_->isActiveWindow();
}

void Form::SetFocus()
{
    if (!OnScreen())
        return;
    window_->raise();
    window_->activateWindow();
    if (!window_->isActiveWindow())
        GiveKeysTo(window_);
}

void Form::PopupMenu(Menu& menu)
{
    if (PopupOpening)
        PopupOpening();
    menu.Popup(window_, PopupItemChosen);
}

bool Form::QueryAndUnload(int unloadMode)
{
    if (!loaded_ || unloading_)
        return true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    unloading_ = true;
    loaded_ = false;
    Hide();
    return true;
}

void Form::CloseRequested()
{
    if (!QueryAndUnload(vbFormControlMenu))
        return;
    if (Release)
        Release();
}

void Form::SurfaceMouse(int kind, int button, int shift, double x, double y)
{
    RaiseSurfaceMouse(*this, kind, button, shift, x, y);
}

}  // namespace platform
