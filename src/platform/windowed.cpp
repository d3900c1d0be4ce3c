#include "platform/windowed.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/vb.h"

namespace platform {

namespace {
// Forwards a widget's input events to the control's event handlers in the old order.
class EventForwarder : public QObject
{
public:
    EventForwarder(Control* c, QWidget* w, bool mouse) : QObject(w), control_(c), mouse_(mouse) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (mouse_)
                TakeMouse(static_cast<QWidget*>(obj), static_cast<QMouseEvent*>(e));
            return false;
        case QEvent::KeyPress: return KeyDown(static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease: return KeyUp(static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
            if (control_->GotFocus)
                control_->GotFocus();
            return false;
        case QEvent::FocusOut:
            if (control_->LostFocus)
                control_->LostFocus();
            return false;
        default: return false;
        }
    }

private:
    // A control takes its own mouse events, also those its widget leaves unhandled (the right
    // press of a button or a text box): they never reach its container, whose handlers would act
    // for it. A disabled control raises none, and Qt passes them on to its container.
    void TakeMouse(QWidget* w, QMouseEvent* e)
    {
        const bool enabled = w->isEnabled();
        w->setAttribute(Qt::WA_NoMousePropagation, enabled);
        if (enabled)
            Mouse(w, e);
    }

    void Mouse(QWidget* w, QMouseEvent* e)
    {
        const QPoint p = w->mapTo(w->window(), e->position().toPoint());
        const QPoint local = control_->Parent() && control_->Parent()->SurfaceWidget()
                                 ? e->position().toPoint()
                                 : p;
        const double x = Screen::ToTwipsX(local.x()), y = Screen::ToTwipsY(local.y());
        const int shift = ShiftState(e->modifiers());
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            inDouble_ = false;
            if (control_->MouseDown)
                control_->MouseDown(ButtonCode(e->button()), shift, x, y);
            break;
        case QEvent::MouseButtonDblClick:
            inDouble_ = true;
            if (control_->DblClick && e->button() == Qt::LeftButton)
                control_->DblClick();
            break;
        case QEvent::MouseButtonRelease:
            if (control_->MouseUp)
                control_->MouseUp(ButtonCode(e->button()), shift, x, y);
            inDouble_ = false;
            break;
        default:
            if (control_->MouseMove)
                control_->MouseMove(ButtonCode(Qt::MouseButton(int(e->buttons()) & 7)), shift, x, y);
        }
    }

    bool KeyDown(QKeyEvent* e)
    {
        int code = VbKeyCode(e);
        if (control_->KeyDown && code) {
            control_->KeyDown(code, ShiftState(e->modifiers()));
            if (code == 0)
                return true;
        }
        int ascii = KeyAsciiOf(e);
        if (control_->KeyPress && ascii) {
            control_->KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }

    bool KeyUp(QKeyEvent* e)
    {
        if (e->isAutoRepeat())
            return true;
        int code = VbKeyCode(e);
        if (control_->KeyUp && code) {
            control_->KeyUp(code, ShiftState(e->modifiers()));
            return code == 0;
        }
        return false;
    }

    Control* control_;
    bool mouse_;
    bool inDouble_ = false;
};

// Calls its function when the widget is about to show or to be drawn (a hidden widget drawn into a
// picture), before the widget's own handling.
class BeforeShown : public QObject
{
public:
    BeforeShown(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Paint)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};
}  // namespace

void ForwardWidgetEvents(Control* c, QWidget* w, bool mouse)
{
    w->installEventFilter(new EventForwarder(c, w, mouse));
}

void StopForwarding(QWidget* w)
{
    std::vector<QObject*> forwarders;
    const auto collect = [&forwarders](QObject* o) {
        for (QObject* child : o->children())
            if (dynamic_cast<EventForwarder*>(child))
                forwarders.push_back(child);
    };
    collect(w);
    for (QObject* o : w->findChildren<QObject*>())
        collect(o);
    for (QObject* f : forwarders)
        delete f;
}

namespace {
// The places given in containers' stacking orders: each control given to a container or raised
// takes the next higher, each lowered one the next lower.
long highestStackOrder = 0, lowestStackOrder = 0;

// The controls by the order they were given to their containers (made, for those whose widgets
// wait and that were not given to one yet): a container's waiting widgets are made in that
// order, as they would have joined it, and a widget made late takes its place in its window's
// focus order after the widget given before it.
struct WaitingWidgets
{
    std::map<long, Windowed*> byOrder;     // those whose widgets wait
    std::map<long, Windowed*> given;       // every control given to a container
    long last = 0;
    bool atOnce = false;                   // every widget made as its control is
};

WaitingWidgets& Waiting()
{
    static WaitingWidgets w;
    return w;
}

// The window a container stands in, as the outermost container holding it: a form, or a picture
// box standing as a window of its own (not yet given to a container), whether or not its widget
// is made (only compared, never reached).
const void* WindowOf(const Container* c)
{
    for (const Control* box = dynamic_cast<const Control*>(c); box && box->Parent();
         box = dynamic_cast<const Control*>(c))
        c = box->Parent();
    return c;
}
}  // namespace

// A control that goes raises no event on its way: its widget's focus-out and hide, which Qt still
// sends while deleting it, would run handlers on a window whose state may already be gone.
Windowed::~Windowed()
{
    WaitingWidgets& w = Waiting();
    if (waits_)
        w.byOrder.erase(givenOrder_);
    if (container_)
        w.given.erase(givenOrder_);
    if (widget_)
        StopForwarding(widget_.data());
    delete widget_.data();
}

void Windowed::BuildWhenNeeded()
{
    if (waits_)
        return;
    WaitingWidgets& w = Waiting();
    if (w.atOnce) {
        BuildWidget();
        return;
    }
    waits_ = true;
    givenOrder_ = ++w.last;
    w.byOrder.emplace(givenOrder_, this);
}

void Windowed::BuildNow(bool late)
{
    if (!waits_)
        return;
    // Its container's widget is made first; made, it may have made this one among those it shows.
    NeedContainerWidget();
    if (!waits_)
        return;
    waits_ = false;
    Waiting().byOrder.erase(givenOrder_);
    BuildWidget();
    if (!widget_)
        return;
    if (container_)
        PlaceInContainer(late);
    TakeStackingPlace();
    // A picture box standing as a window of its own shows the controls given to it in it.
    if (!container_ && dynamic_cast<Container*>(this))
        BuildShownIn(widget_);
}

void Windowed::NeedContainerWidget() const
{
    if (const auto* box = dynamic_cast<const Windowed*>(container_))
        box->NeedWidget();
}

namespace {
// Puts a widget (with the widgets inside it) after another and the widgets inside that in their
// window's focus order. Qt orders only widgets that take the focus: each takes it for the move.
void PlaceAfterInFocusOrder(QWidget* before, QWidget* w)
{
    const Qt::FocusPolicy beforePolicy = before->focusPolicy(), policy = w->focusPolicy();
    before->setFocusPolicy(Qt::StrongFocus);
    w->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(before, w);
    before->setFocusPolicy(beforePolicy);
    w->setFocusPolicy(policy);
}
}  // namespace

// A control's place in its window's focus order, as a path of given orders: compared in turn, a
// shorter path that starts another stands before it.
struct FocusPlace
{
    static constexpr int kDeepest = 12;
    std::array<long, kDeepest> orders{};
    int depth = 0;
    bool operator<(const FocusPlace& o) const
    {
        return std::lexicographical_compare(orders.begin(), orders.begin() + depth, o.orders.begin(),
                                            o.orders.begin() + o.depth);
    }
};

// Given to a container, a widget joins the end of its window's focus order, and a container given
// joins with the widgets inside it: a control given to its container before the container joined
// the window stands after the container, among the controls given to it so, in the order they
// were given.
void Windowed::FocusPlaceIn(FocusPlace& place) const
{
    const auto* box = dynamic_cast<const Windowed*>(container_);
    if (box && givenWindow_ != WindowOf(container_))
        box->FocusPlaceIn(place);
    if (place.depth < FocusPlace::kDeepest)
        place.orders[size_t(place.depth++)] = givenOrder_;
}

// A widget made late goes after the widget that stands last before its place among those of its
// window made so far.
void Windowed::TakeFocusPlace()
{
    const QWidget* window = widget_->window();
    FocusPlace mine, best;
    FocusPlaceIn(mine);
    QWidget* after = nullptr;
    for (const auto& [order, control] : Waiting().given) {
        QWidget* other = control->widget_.data();
        if (control == this || !other || other->window() != window)
            continue;
        FocusPlace place;
        control->FocusPlaceIn(place);
        if (place < mine && (!after || best < place)) {
            best = place;
            after = other;
        }
    }
    if (after)
        PlaceAfterInFocusOrder(after, widget_);
}

// Makes the waiting widgets of the controls that `pick` chooses, in the order they were given.
template <class Pick>
void Windowed::BuildWaiting(Pick pick)
{
    WaitingWidgets& w = Waiting();
    if (w.byOrder.empty())
        return;
    std::vector<Windowed*> picked;
    for (const auto& [order, control] : w.byOrder) {
        if (pick(*control))
            picked.push_back(control);
    }
    for (Windowed* control : picked)
        control->BuildNow();
}

void Windowed::BuildAtOnce(bool on)
{
    Waiting().atOnce = on;
    if (on)
        BuildWaiting([](const Windowed&) { return true; });
}

void Windowed::BuildHeldBy(const Container* c)
{
    BuildWaiting([c](const Windowed& control) { return control.container_ == c; });
}

void Windowed::BuildShownIn(const QWidget* surface)
{
    BuildWaiting([surface](const Windowed& control) {
        const QWidget* own = control.container_ ? control.container_->SurfaceWidget() : nullptr;
        return control.visible_ && own && (own == surface || surface->isAncestorOf(own)) && control.ContainerShown();
    });
}

// Shown in its window, whether or not the window is on the screen yet: a window's show shows
// every widget not hidden in it.
bool Windowed::ContainerShown() const
{
    for (const QWidget* w = container_ ? container_->SurfaceWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->isWindow())
            return true;
        if (w->isHidden())
            return false;
    }
    return false;
}

void Windowed::Regiven()
{
    if (!container_)
        return;
    StackedAnew();
    TakeGivenOrder(container_);
}

void Windowed::StackedAnew()
{
    stackOrder_ = ++highestStackOrder;
}

// It joins its container (c, or the one it has, for a new widget given to it again) after the
// controls given before it.
void Windowed::TakeGivenOrder(const Container* c)
{
    WaitingWidgets& w = Waiting();
    if (waits_)
        w.byOrder.erase(givenOrder_);
    if (container_)
        w.given.erase(givenOrder_);
    givenOrder_ = ++w.last;
    givenWindow_ = WindowOf(c);
    if (waits_)
        w.byOrder.emplace(givenOrder_, this);
    if (c)
        w.given.emplace(givenOrder_, this);
}

// A widget given to its parent stands above its siblings; one made late stands under the first
// sibling that was given or raised after it.
void Windowed::TakeStackingPlace()
{
    QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    if (!parent || stackOrder_ == highestStackOrder)
        return;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == widget_)
            continue;
        auto* control = dynamic_cast<Windowed*>(static_cast<Control*>(sibling->property("yvControl").value<void*>()));
        if (control && control->stackOrder_ > stackOrder_) {
            widget_->stackUnder(sibling);
            return;
        }
    }
}

void Windowed::Adopt(QWidget* w)
{
    widget_ = w;
    // Lets a walk over a window's widgets find the control behind each (start-up scaling).
    w->setProperty("yvControl", QVariant::fromValue<void*>(static_cast<Control*>(this)));
    focusable_ = w->focusPolicy() != Qt::NoFocus;
    if (focusable_ && !tabStop_)
        w->setFocusPolicy(OutOfTabOrderFocus());
    if (HoldsLookWhileHidden())
        w->installEventFilter(new BeforeShown(w, [this] { WidgetShowing(); }));
    w->hide();
    ApplyGeometry();
    ApplyLook();
}

void Windowed::SetContainer(Container* c)
{
    if (InertWrite() || (!widget_ && !waits_))
        return;
    if (c != container_) {
        Arrange();
        StackedAnew();
        // A widget moved to another container of the same window keeps its place in the
        // window's focus order: only one that joins a window takes the place after the others.
        if (!c || WindowOf(c) != WindowOf(container_))
            TakeGivenOrder(c);
    }
    container_ = c;
    if (waits_) {
        // Made as it is given, it joins the focus order as given; a hidden control waits until
        // it first shows.
        if (visible_ && ContainerShown())
            BuildNow(false);
        return;
    }
    NeedContainerWidget();
    PlaceInContainer(false);
}

// A widget made late takes its place in its window's focus order once it stands shown there.
void Windowed::PlaceInContainer(bool late)
{
    QWidget* parent = container_ ? container_->SurfaceWidget() : nullptr;
    widget_->setParent(parent);
    ApplyGeometry();
    ApplyLook();
    widget_->setVisible(visible_ && parent);
    if (late && parent)
        TakeFocusPlace();
}

void Windowed::ZOrder(int position)
{
    if (InertWrite() || (!widget_ && !waits_))
        return;
    stackOrder_ = position == 0 ? ++highestStackOrder : --lowestStackOrder;
    if (waits_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Windowed::SetFocus()
{
    if (InertWrite())
        return;
    NeedWidget();
    if (!widget_)
        return;
    widget_->setFocus(Qt::OtherFocusReason);
}

void Windowed::SetTabStop(bool on)
{
    if (InertWrite())
        return;
    tabStop_ = on;
    if (!widget_)
        return;
    if (focusable_)
        widget_->setFocusPolicy(on ? Qt::StrongFocus : OutOfTabOrderFocus());
}

// Qt passes the focus of a control that hides or is disabled on to the next control of the
// window, whatever it is (a button that a Space would then press); the window takes it instead,
// and the mode's own input takes it back when the program gives it.
void Windowed::HandFocusToWindow()
{
    QWidget* window = widget_->window();
    QWidget* focus = window->focusWidget();
    if (window != widget_ && focus && (focus == widget_ || widget_->isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
}

bool Windowed::HasFocus() const
{
    return widget_ && widget_->hasFocus();
}

void Windowed::Refresh()
{
    if (!InertWrite() && widget_)
        widget_->repaint();
}

void Windowed::ApplyGeometry()
{
    if (!widget_)
        return;
    const int l = Screen::ToPixelsX(left_), t = Screen::ToPixelsY(top_);
    widget_->setGeometry(l, t, Screen::ToPixelsX(left_ + width_) - l, Screen::ToPixelsY(top_ + height_) - t);
}

void Windowed::Changed(bool geometry)
{
    if (waits_) {
        // Shown on a container on the screen, the control needs its widget.
        if (geometry && visible_ && ContainerShown())
            BuildNow();
        return;
    }
    if (!widget_)
        return;
    if (!visible_ || !enabled_)
        HandFocusToWindow();
    if (geometry) {
        ApplyGeometry();
        widget_->setVisible(visible_ && widget_->parentWidget());
    }
    ApplyLook();
}

void Windowed::ApplyLook()
{
    QWidget* w = widget_.data();
    if (!w)
        return;
    if (HoldsLookWhileHidden() && !givingHeld_ && !w->isVisible()) {
        lookHeld_ = fontHeld_ = true;
        return;
    }
    lookHeld_ = false;
    w->setEnabled(enabled_);
    ApplyFont();
    // Each setter below sends events, and a palette set on a container is handed down to every
    // child: a look is applied at every move or resize, so only what differs is set.
    const QColor back = ToQColor(backColor_), fore = ToQColor(foreColor_);
    const QPalette& now = w->palette();
    const bool samePalette = w->testAttribute(Qt::WA_SetPalette) && now.color(QPalette::Window) == back
        && now.color(QPalette::Base) == back && now.color(QPalette::Button) == back
        && now.color(QPalette::WindowText) == fore && now.color(QPalette::Text) == fore
        && now.color(QPalette::ButtonText) == fore;
    if (!samePalette) {
        QPalette pal = now;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(role, back);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, fore);
        w->setPalette(pal);
    }
    if (w->toolTip() != toolTip_)
        w->setToolTip(toolTip_);
    if (mousePointer_) {
        const Qt::CursorShape shape = CursorFor(mousePointer_);
        if (!w->testAttribute(Qt::WA_SetCursor) || w->cursor().shape() != shape)
            w->setCursor(shape);
    } else if (w->testAttribute(Qt::WA_SetCursor)) {
        w->unsetCursor();
    }
}

// The whole look again, the derived controls' parts too: those that read the widget's colours
// (the selection colours of an inactive window) read them as given now.
void Windowed::ApplyHeldLook()
{
    if (!lookHeld_ || !widget_)
        return;
    givingHeld_ = true;
    ApplyLook();
    givingHeld_ = false;
}

void Windowed::ApplyHeldFont() const
{
    if (fontHeld_)
        ApplyFont();
}

void Windowed::ApplyFont() const
{
    fontHeld_ = false;
    QWidget* w = widget_.data();
    if (!w)
        return;
    const QFont& f = CachedFont(*font_);
    if (w->font() != f)
        w->setFont(f);
}

PictureBox::PictureBox()
{
    backColor_ = vbButtonFace;
    borderStyle_ = 1;
    width_ = 1215;
    height_ = 1215;
    // Its surface is made at once: a panel made late could take no place before the widgets
    // already in its window's focus order.
    BuildWidget();
}

void PictureBox::BuildWidget()
{
    auto* s = new Surface(this, nullptr);
    AttachSurface(s);
    Adopt(s);
    ForwardWidgetEvents(this, s, false);
}

double PictureBox::BorderTwips() const
{
    return borderStyle_ ? 2 * Screen::TwipsPerPixelX() : 0;
}

void PictureBox::LoadPicture(const QString& path)
{
    QPixmap pm;
    if (!path.isEmpty())
        pm.load(path);
    SetPicture(pm);
}

void PictureBox::SetPicture(const QPixmap& pm)
{
    if (InertWrite())
        return;
    picture_ = pm;
    InvalidateItems();
}

void PictureBox::SurfaceMouse(int kind, int button, int shift, double x, double y)
{
    RaiseSurfaceMouse(*this, kind, button, shift, x, y);
}

void PictureBox::SurfaceResized()
{
    if (Resize)
        Resize();
}

void PictureBox::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* p = dynamic_cast<const PictureBox*>(&t)) {
        picture_ = p->picture_;
        AutoRedraw = p->AutoRedraw;
        Appearance = p->Appearance;
    }
}

Frame::Frame()
{
    borderStyle_ = 1;
}

void Frame::CopyDesignFrom(const Control& t)
{
    PictureBox::CopyDesignFrom(t);
}

namespace {
// A push button that, lying over a mark its window's face picture draws (the tool windows' close
// cross), paints no face of its own: only a light shade while the pointer is over it, a dark one
// while it is pressed. Painting it here, not through a style sheet, keeps a button that starts
// without caption (every new one) from building and dropping a style sheet of its own.
class FaceButton : public QPushButton
{
public:
    void SetOverFace(bool on)
    {
        if (on == overFace_)
            return;
        overFace_ = on;
        setFlat(on);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!overFace_) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        if (isDown())
            p.fillRect(rect(), QColor(0, 0, 0, 48));
        else if (underMouse())
            p.fillRect(rect(), QColor(255, 255, 255, 64));
    }
    void enterEvent(QEnterEvent* e) override
    {
        QPushButton::enterEvent(e);
        if (overFace_)
            update();
    }
    void leaveEvent(QEvent* e) override
    {
        QPushButton::leaveEvent(e);
        if (overFace_)
            update();
    }

private:
    bool overFace_ = false;
};
}  // namespace

CommandButton::CommandButton()
{
    BuildWhenNeeded();
}

void CommandButton::BuildWidget()
{
    auto* b = new FaceButton;
    b->setFocusPolicy(Qt::StrongFocus);
    // The pointer moving over a button without a button held raises its MouseMove, as it does over
    // the other controls: Qt sends a widget such moves only while it tracks the mouse.
    b->setMouseTracking(true);
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (Click)
            Click();
    });
    Adopt(b);
    ForwardWidgetEvents(this, b, true);
}

void CommandButton::LoadPicture(const QString& path)
{
    if (InertWrite())
        return;
    picturePath_ = path;
    ApplyLook();
}

void CommandButton::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* b = dynamic_cast<const CommandButton*>(&t))
        picturePath_ = b->picturePath_;
    ApplyLook();
}

void CommandButton::ApplyLook()
{
    Windowed::ApplyLook();
    auto* b = static_cast<FaceButton*>(widget_.data());
    if (!b)
        return;
    if (b->text() != caption_)
        b->setText(caption_);
    // An icon made from a file reads the whole picture: it is made again only for a new file.
    if (iconPath_ != picturePath_) {
        iconPath_ = picturePath_;
        b->setIcon(picturePath_.isEmpty() ? QIcon() : QIcon(picturePath_));
    }
    // A button with neither caption nor picture lies over a mark its window's face picture draws.
    b->SetOverFace(caption_.isEmpty() && picturePath_.isEmpty());
    // A disabled button draws its caption grey, whatever its ForeColor.
    const QColor grey = ToQColor(RGB(128, 128, 128));
    if (b->palette().color(QPalette::Disabled, QPalette::ButtonText) != grey) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
        b->setPalette(pal);
    }
}

}  // namespace platform
