#include "platform/control.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/container.h"
#include "platform/vb.h"

namespace platform {

namespace {
bool g_handlersStopped = false;
}  // namespace

void StopEventHandlers()
{
    g_handlersStopped = true;
}

void ResumeEventHandlers()
{
    g_handlersStopped = false;
}

bool EventHandlersStopped()
{
    return g_handlersStopped;
}

namespace {
// The design steps that wait for one group of controls, each with its place in the order all
// steps were given.
struct Arrangement
{
    std::vector<Control*> controls;
    std::vector<std::pair<unsigned long, std::function<void()>>> steps;
};

struct Arrangements
{
    std::unordered_map<const Control*, std::shared_ptr<Arrangement>> waiting;
    unsigned long given = 0;
    bool atOnce = false;
};

Arrangements& Waiting()
{
    static Arrangements a;
    return a;
}
}  // namespace

// A control that goes while its steps wait takes them with it: they place it among the others
// of its group, which go with their window too.
Control::~Control()
{
    if (!arrangePending_)
        return;
    auto& waiting = Waiting().waiting;
    const auto it = waiting.find(this);
    if (it == waiting.end())
        return;
    const std::shared_ptr<Arrangement> group = it->second;
    for (Control* c : group->controls) {
        c->arrangePending_ = false;
        waiting.erase(c);
    }
}

void Control::ArrangeWhenNeeded(std::initializer_list<Control*> controls, std::function<void()> step)
{
    Arrangements& a = Waiting();
    if (a.atOnce) {
        step();
        return;
    }
    // The new step and every group it shares a control with become one group.
    auto group = std::make_shared<Arrangement>();
    auto take = [&](Control* c) {
        if (!c || c->Inert())
            return;
        if (const auto it = a.waiting.find(c); it != a.waiting.end()) {
            if (it->second == group)
                return;
            const std::shared_ptr<Arrangement> old = it->second;
            for (Control* member : old->controls)
                a.waiting[member] = group;
            group->controls.insert(group->controls.end(), old->controls.begin(), old->controls.end());
            group->steps.insert(group->steps.end(), old->steps.begin(), old->steps.end());
            return;
        }
        c->arrangePending_ = true;
        a.waiting[c] = group;
        group->controls.push_back(c);
    };
    for (Control* c : controls)
        take(c);
    std::sort(group->steps.begin(), group->steps.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    group->steps.emplace_back(++a.given, std::move(step));
    if (group->controls.empty())        // nothing to wait for
        group->steps.back().second();
}

void Control::RunArrangement() const
{
    Arrangements& a = Waiting();
    const auto it = a.waiting.find(this);
    if (it == a.waiting.end()) {
        arrangePending_ = false;
        return;
    }
    // The group leaves the table before its steps run: the steps read and write its controls.
    const std::shared_ptr<Arrangement> group = it->second;
    for (Control* c : group->controls) {
        c->arrangePending_ = false;
        a.waiting.erase(c);
    }
    for (auto& [order, step] : group->steps)
        step();
}

void Control::ArrangeAtOnce(bool on)
{
    Arrangements& a = Waiting();
    a.atOnce = on;
    while (!a.waiting.empty()) {
        // The group whose first step was given first runs first.
        const Control* first = nullptr;
        unsigned long firstOrder = 0;
        for (const auto& [control, group] : a.waiting) {
            if (!first || group->steps.front().first < firstOrder) {
                first = control;
                firstOrder = group->steps.front().first;
            }
        }
        first->RunArrangement();
    }
}

void Control::ArrangeHeldBy(const Container* c)
{
    Arrangements& a = Waiting();
    for (bool found = true; found;) {
        found = false;
        for (const auto& [control, group] : a.waiting) {
            if ((control->container_ == c && control->visible_) || dynamic_cast<const Container*>(control) == c) {
                control->RunArrangement();
                found = true;
                break;
            }
        }
    }
}

bool Control::AnyArrangementWaits()
{
    return !Waiting().waiting.empty();
}

void Control::Fit() const
{
    fitPending_ = false;
    const_cast<Control*>(this)->FitToCaption();
}

void Control::Move(double left, double top, double width, double height)
{
    Arrange();
    if (InertWrite())
        return;
    if (width < 0 || height < 0) {
        Settle();
        return;                  // the old system refused a negative size
    }
    // The size given replaces whatever a waiting fit would measure: the caption is measured
    // again only when a later change asks for it.
    fitPending_ = false;
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(true);
}

void Control::KeepSizeMove(double left, double top)
{
    Arrange();
    if (InertWrite() || (left == left_ && top == top_))
        return;
    left_ = left;
    top_ = top;
    Changed(true);
}

void Control::SetVisible(bool v)
{
    if (InertWrite() || v == visible_)
        return;
    Arrange();
    visible_ = v;
    Changed(true);
}

void Control::SetEnabled(bool v)
{
    if (InertWrite() || v == enabled_)
        return;
    enabled_ = v;
    Changed(false);
}

void Control::SetCaption(const QString& s)
{
    if (InertWrite() || s == caption_)
        return;
    Arrange();
    caption_ = s;
    AskFit();
    Changed(false);
    if (Change)
        Change();
}

void Control::SetForeColor(VbColor c)
{
    if (InertWrite() || c == foreColor_)
        return;
    foreColor_ = c;
    Changed(false);
}

void Control::SetBackColor(VbColor c)
{
    if (InertWrite() || c == backColor_)
        return;
    backColor_ = c;
    Changed(false);
}

void Control::SetBackStyle(int s)
{
    if (InertWrite() || s == backStyle_)
        return;
    backStyle_ = s;
    Changed(false);
}

void Control::SetBorderStyle(int s)
{
    if (InertWrite() || s == borderStyle_)
        return;
    Arrange();
    Settle();       // a label's measured size counts its border as it was
    borderStyle_ = s;
    Changed(false);
}

void Control::SetFont(const FontSpec& f)
{
    if (InertWrite() || f == *font_)
        return;
    Arrange();
    font_ = &SharedFont(f);
    AskFit();
    Changed(false);
}

void Control::SetFontName(const QString& n)
{
    FontSpec f = *font_;
    f.Name = n;
    SetFont(f);
}

void Control::SetFontSize(float s)
{
    if (s <= 0)
        return;
    FontSpec f = *font_;
    f.Size = s;
    SetFont(f);
}

void Control::SetFontBold(bool b)
{
    FontSpec f = *font_;
    f.Bold = b;
    SetFont(f);
}

void Control::SetFontItalic(bool b)
{
    FontSpec f = *font_;
    f.Italic = b;
    SetFont(f);
}

void Control::SetFontUnderline(bool b)
{
    FontSpec f = *font_;
    f.Underline = b;
    SetFont(f);
}

void Control::SetAutoSize(bool a)
{
    if (InertWrite() || a == autoSize_)
        return;
    Arrange();
    Settle();       // turned off, the size stays what the last fit made it
    autoSize_ = a;
    AskFit();
    Changed(false);
}

void Control::SetWordWrap(bool w)
{
    if (InertWrite() || w == wordWrap_)
        return;
    Arrange();
    wordWrap_ = w;
    AskFit();
    Changed(false);
}

void Control::SetAlignment(int a)
{
    if (InertWrite() || a == alignment_)
        return;
    alignment_ = a;
    Changed(false);
}

void Control::SetMousePointer(int p)
{
    if (InertWrite() || p == mousePointer_)
        return;
    mousePointer_ = p;
    Changed(false);
}

void Control::SetToolTipText(const QString& t)
{
    if (InertWrite())
        return;
    toolTip_ = t;
    Changed(false);
}

void Control::CopyDesignFrom(const Control& t)
{
    Arrange();
    t.Arrange();
    // The copy takes the template's size as it is, or, where the template waits for its fit, the
    // same fit of the same caption, font and width when its own size is first needed.
    fitPending_ = t.fitPending_;
    left_ = t.left_;
    top_ = t.top_;
    width_ = t.width_;
    height_ = t.height_;
    visible_ = false;
    enabled_ = t.enabled_;
    caption_ = t.caption_;
    foreColor_ = t.foreColor_;
    backColor_ = t.backColor_;
    backStyle_ = t.backStyle_;
    borderStyle_ = t.borderStyle_;
    font_ = t.font_;
    autoSize_ = t.autoSize_;
    wordWrap_ = t.wordWrap_;
    alignment_ = t.alignment_;
    mousePointer_ = t.mousePointer_;
    toolTip_ = t.toolTip_;
    Tag = t.Tag;
    Changed(true);
}

Qt::CursorShape CursorFor(int p)
{
    switch (p) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    case vbCustom: return Qt::PointingHandCursor;   // the program's custom pointer is its hand
    default: return Qt::ArrowCursor;
    }
}

}  // namespace platform

