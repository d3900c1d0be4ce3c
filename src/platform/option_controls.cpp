#include "platform/option_controls.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace platform {

// The button behind an option button. Qt's own grouping spans nested containers, so the group
// is kept by OptionButton; a click on a chosen option leaves it chosen. The press of the left
// button chooses the option, after MouseDown and before MouseUp, as the old buttons did: the
// handlers of the release read the choice, and one that moves it back to another option keeps it
// there. A click from the keyboard chooses when it is made.
class OptionWidget : public QRadioButton
{
public:
    explicit OptionWidget(OptionButton* owner) : owner_(owner) { setAutoExclusive(false); }
    OptionButton* Owner() const { return owner_; }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QRadioButton::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && hitButton(e->position().toPoint()))
            owner_->SetValue(true);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPointer<OptionWidget> self(this);
        releasing_ = true;
        QRadioButton::mouseReleaseEvent(e);
        if (self)
            releasing_ = false;
    }
    void nextCheckState() override
    {
        if (!releasing_)
            owner_->SetValue(true);
    }

private:
    OptionButton* owner_;
    bool releasing_ = false;
};

namespace {
// The box behind a check box: the learner's click moves between ticked and clear only.
class CheckWidget : public QCheckBox
{
public:
    explicit CheckWidget(CheckBox* owner) : owner_(owner) {}

protected:
    void nextCheckState() override { owner_->SetValue(owner_->Value() == vbChecked ? vbUnchecked : vbChecked); }

private:
    CheckBox* owner_;
};

// Option and check boxes draw their back colour unless transparent; alignment 1 puts the mark
// on the right of the caption.
void ApplyButtonLook(QAbstractButton* b, const QString& caption, int backStyle, int alignment)
{
    if (b->text() != caption)
        b->setText(caption);
    b->setAutoFillBackground(backStyle != vbTransparent);
    b->setLayoutDirection(alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

Qt::CheckState CheckStateOf(int value)
{
    switch (value) {
    case vbChecked: return Qt::Checked;
    case vbGrayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

QSlider::TickPosition TickPositionOf(int style)
{
    switch (style) {
    case sldTopLeft: return QSlider::TicksAbove;
    case sldBoth: return QSlider::TicksBothSides;
    case sldNoTicks: return QSlider::NoTicks;
    default: return QSlider::TicksBelow;
    }
}
}  // namespace

// ---- OptionButton ----

OptionButton::OptionButton()
{
    auto* b = new OptionWidget(this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setMouseTracking(true);
    ForwardWidgetEvents(this, b, true);
    Adopt(b);
}

void OptionButton::SetValue(bool v)
{
    if (InertWrite() || v == value_)
        return;
    value_ = v;
    if (v)
        ClearOthers();
    ApplyLook();
    if (v && Click)
        Click();
}

// Clears the other option buttons standing directly in the same container.
void OptionButton::ClearOthers()
{
    QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    if (!parent)
        return;
    for (OptionWidget* w : parent->findChildren<OptionWidget*>(Qt::FindDirectChildrenOnly)) {
        OptionButton* other = w->Owner();
        if (other != this && other->value_) {
            other->value_ = false;
            other->ApplyLook();
        }
    }
}

void OptionButton::ApplyLook()
{
    Windowed::ApplyLook();
    auto* b = qobject_cast<QRadioButton*>(widget_.data());
    if (!b)
        return;
    ApplyButtonLook(b, caption_, backStyle_, alignment_);
    if (b->isChecked() != value_)
        b->setChecked(value_);
}

// A copy starts unchosen: one container holds one chosen option.
void OptionButton::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
}

// ---- CheckBox ----

CheckBox::CheckBox()
{
    auto* b = new CheckWidget(this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setMouseTracking(true);
    ForwardWidgetEvents(this, b, true);
    Adopt(b);
}

void CheckBox::SetValue(int v)
{
    if (InertWrite() || v < vbUnchecked || v > vbGrayed || v == value_)
        return;
    value_ = v;
    ApplyLook();
    if (Click)
        Click();
}

void CheckBox::ApplyLook()
{
    Windowed::ApplyLook();
    auto* b = qobject_cast<QCheckBox*>(widget_.data());
    if (!b)
        return;
    ApplyButtonLook(b, caption_, backStyle_, alignment_);
    if (b->checkState() != CheckStateOf(value_))
        b->setCheckState(CheckStateOf(value_));
}

void CheckBox::CopyDesignFrom(const Control& t)
{
    if (auto* c = dynamic_cast<const CheckBox*>(&t))
        value_ = c->value_;
    Control::CopyDesignFrom(t);
}

// ---- Slider ----

Slider::Slider()
{
    width_ = 2415;
    height_ = 630;
    auto* s = new QSlider(Qt::Horizontal);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setMouseTracking(true);
    // Every move of the learner, and only those, runs an action before the value moves.
    QObject::connect(s, &QAbstractSlider::actionTriggered, s, [this](int) { learnerMove_ = true; });
    QObject::connect(s, &QAbstractSlider::valueChanged, s, [this](int v) { WidgetValueChanged(v); });
    ForwardWidgetEvents(this, s, true);
    Adopt(s);
}

void Slider::WidgetValueChanged(int v)
{
    const bool learner = learnerMove_;
    learnerMove_ = false;
    if (syncing_ || Inert() || v == value_)
        return;
    value_ = v;
    if (learner && Scroll)
        Scroll();
    if (Change)
        Change();
}

void Slider::SetValue(int v)
{
    if (InertWrite())
        return;
    v = std::clamp(v, min_, max_);
    if (v == value_)
        return;
    value_ = v;
    ApplyLook();
    if (Change)
        Change();
}

void Slider::SetMin(int v)
{
    if (InertWrite())
        return;
    min_ = v;
    max_ = std::max(max_, v);
    ApplyRange();
}

void Slider::SetMax(int v)
{
    if (InertWrite())
        return;
    max_ = v;
    min_ = std::min(min_, v);
    ApplyRange();
}

// A range that no longer holds the value moves the value to its nearest end.
void Slider::ApplyRange()
{
    const int v = std::clamp(value_, min_, max_);
    ApplyLook();
    SetValue(v);
}

void Slider::SetSmallChange(int v)
{
    if (InertWrite() || v < 0)
        return;
    smallChange_ = v;
    ApplyLook();
}

void Slider::SetLargeChange(int v)
{
    if (InertWrite() || v < 0)
        return;
    largeChange_ = v;
    ApplyLook();
}

void Slider::SetTickFrequency(int v)
{
    if (InertWrite() || v < 0)
        return;
    tickFrequency_ = v;
    ApplyLook();
}

void Slider::SetTickStyle(int s)
{
    if (InertWrite() || s < sldBottomRight || s > sldNoTicks)
        return;
    tickStyle_ = s;
    ApplyLook();
}

void Slider::SetOrientation(int o)
{
    if (InertWrite() || (o != ccOrientationHorizontal && o != ccOrientationVertical))
        return;
    orientation_ = o;
    ApplyLook();
}

void Slider::ApplyLook()
{
    Windowed::ApplyLook();
    auto* s = qobject_cast<QSlider*>(widget_.data());
    if (!s)
        return;
    syncing_ = true;
    const bool vertical = orientation_ == ccOrientationVertical;
    s->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    s->setInvertedAppearance(vertical);     // the old vertical slider had its minimum at the top
    s->setInvertedControls(vertical);
    s->setRange(min_, max_);
    s->setSingleStep(smallChange_);
    s->setPageStep(largeChange_);
    s->setTickInterval(tickFrequency_);
    s->setTickPosition(TickPositionOf(tickStyle_));
    s->setValue(value_);
    syncing_ = false;
}

void Slider::CopyDesignFrom(const Control& t)
{
    if (auto* s = dynamic_cast<const Slider*>(&t)) {
        min_ = s->min_;
        max_ = s->max_;
        value_ = s->value_;
        smallChange_ = s->smallChange_;
        largeChange_ = s->largeChange_;
        tickFrequency_ = s->tickFrequency_;
        tickStyle_ = s->tickStyle_;
        orientation_ = s->orientation_;
    }
    Control::CopyDesignFrom(t);
}

// ---- ProgressBar ----

namespace {
constexpr int kProgressSteps = 1000;
}

ProgressBar::ProgressBar()
{
    width_ = 1935;
    height_ = 255;
    auto* p = new QProgressBar;
    p->setTextVisible(false);
    p->setRange(0, kProgressSteps);
    ForwardWidgetEvents(this, p, true);
    Adopt(p);
}

void ProgressBar::SetValue(float v)
{
    if (InertWrite())
        return;
    value_ = std::clamp(v, min_, max_);
    ApplyLook();
}

// The old bar refused a minimum at or above its maximum.
void ProgressBar::SetMin(float v)
{
    if (InertWrite() || v >= max_)
        return;
    min_ = v;
    SetValue(value_);
}

void ProgressBar::SetMax(float v)
{
    if (InertWrite() || v <= min_)
        return;
    max_ = v;
    SetValue(value_);
}

void ProgressBar::ApplyLook()
{
    Windowed::ApplyLook();
    auto* p = qobject_cast<QProgressBar*>(widget_.data());
    if (!p)
        return;
    const double share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    p->setValue(int(share * kProgressSteps + 0.5));
}

void ProgressBar::CopyDesignFrom(const Control& t)
{
    if (auto* p = dynamic_cast<const ProgressBar*>(&t)) {
        min_ = p->min_;
        max_ = p->max_;
        value_ = p->value_;
    }
    Control::CopyDesignFrom(t);
}

}  // namespace platform
