#include "support/screen_faults.h"

#include <QApplication>
#include <QCheckBox>
#include <QList>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "platform/edit_line.h"
#include "platform/form.h"
#include "platform/option_controls.h"
#include "platform/phonetic_font.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace {
using platform::Control;

// A pixel of rounding between twips and pixels is no fault.
constexpr int kSlack = 1;

// One control of the window as drawn: its box in window pixels, the part of its container that
// shows, and its place in the drawing order (from the window down, at each container: windowed
// controls above windowless ones, later above earlier).
struct Drawn
{
    const Control* control;
    QRect box;
    QRect shownOfContainer;
    bool onScrolledPage;
    std::vector<std::pair<int, int>> order;
    // What the control draws: a label without a back colour draws only its text.
    QRect ink = box;
    QRect Seen() const { return ink & shownOfContainer; }
};

// The text of a label as drawn, in its font: phonetic digits as their symbols.
QString ShownText(const platform::Label& label)
{
    return platform::IsPhoneticFont(label.FontName()) ? platform::PhoneticShown(label.Caption()) : label.Caption();
}

// The part of a label's box its text covers, as its alignment places it; a label's back colour
// behind its text is no caption, and another control over it hides nothing the learner reads.
QRect TextInk(const platform::Label& label, const QRect& box)
{
    if (label.BorderStyle())
        return box;
    if (label.CharacterCell() > 0) {
        // Each character at the left of its own cell: the ink runs from the first drawn cell to
        // the last.
        const QString text = label.Caption();
        const QString inner = text.trimmed();
        if (inner.isEmpty())
            return box;
        const double cell = label.CharacterCell() / 15.0;
        const qsizetype first = text.indexOf(inner);
        return QRect(box.left() + qFloor(first * cell), box.top(), qCeil(inner.size() * cell), box.height()) & box;
    }
    const QFontMetricsF& fm = platform::CachedMetrics(label.Font());
    const QString shown = ShownText(label);
    const bool wrap = label.WordWrap() || !label.AutoSize();
    const QSizeF text = wrap ? fm.boundingRect(QRectF(0, 0, std::max(1, box.width()), 1e6), Qt::TextWordWrap, shown).size()
                             : QSizeF(box.size());
    const int width = std::min(box.width(), qCeil(text.width())), height = std::min(box.height(), qCeil(text.height()));
    const int left = label.Alignment() == 1 ? box.right() + 1 - width
                     : label.Alignment() == 2 ? box.left() + (box.width() - width) / 2
                                              : box.left();
    QRect ink(left, box.top(), width, height);
    // A one-line caption's blanks at either end draw nothing.
    const QString inner = shown.trimmed();
    if (!shown.contains(QLatin1Char('\n')) && !inner.isEmpty() && inner.size() < shown.size()) {
        const int before = qFloor(fm.horizontalAdvance(shown.left(shown.indexOf(inner))));
        ink = QRect(ink.left() + before, ink.top(), qCeil(fm.horizontalAdvance(inner)), ink.height()) & ink;
    }
    return ink;
}

bool IsAncestorOrSelf(const Drawn& a, const Drawn& b)
{
    return a.order.size() <= b.order.size() && std::equal(a.order.begin(), a.order.end(), b.order.begin());
}

// Whether b is drawn over a, neither holding the other.
bool DrawnOver(const Drawn& b, const Drawn& a)
{
    if (IsAncestorOrSelf(a, b) || IsAncestorOrSelf(b, a))
        return false;
    const auto [ia, ib] = std::mismatch(a.order.begin(), a.order.end(), b.order.begin(), b.order.end());
    return *ib > *ia;
}

class Walk
{
public:
    Walk(const ScreenRules& rules, QWidget* window) : rules_(rules), window_(window) {}

    void Container(const platform::Container& c, const QRect& shown, bool scrolled,
                   const std::vector<std::pair<int, int>>& order)
    {
        QWidget* surface = c.SurfaceWidget();
        if (!surface)
            return;
        const QPoint origin = surface->mapTo(window_, QPoint(0, 0));
        const bool page = scrolled || Reaches(dynamic_cast<const Control*>(&c));
        int k = 0;
        for (const platform::Windowless* item : c.Items()) {
            ++k;
            if (!item->Visible())
                continue;
            const QRect box = item->PixelRect().translated(origin);
            drawn_.push_back({item, box, shown, page || Reaches(item), Then(order, item->StandsAsWindow() ? 1 : 0, k)});
            if (const auto* label = dynamic_cast<const platform::Label*>(item))
                drawn_.back().ink = TextInk(*label, box);
        }
        platform::Windowed::BuildHeldBy(&c);
        k = 0;
        for (QObject* child : surface->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            auto* control = widget ? static_cast<const Control*>(widget->property("yvControl").value<void*>()) : nullptr;
            if (!control)
                continue;
            ++k;
            if (!control->Visible())
                continue;
            const QRect box(widget->mapTo(window_, QPoint(0, 0)), widget->size());
            const auto at = Then(order, 2, k);
            drawn_.push_back({control, box, shown, page || Reaches(control), at});
            if (const auto* inner = dynamic_cast<const platform::Container*>(control))
                Container(*inner, box & shown, page, at);
            if (const auto* option = dynamic_cast<const platform::OptionButton*>(control))
                drawn_.back().ink = MarkAndText(*option, widget, box);
            else if (const auto* check = dynamic_cast<const platform::CheckBox*>(control))
                drawn_.back().ink = MarkAndText(*check, widget, box);
        }
    }

    // The captions that show, each with its box on the screen.
    struct Shown
    {
        const Control* control;
        QString name;
        QRect onScreen;
    };
    std::vector<Shown> Captions() const
    {
        std::vector<Shown> shown;
        const QPoint origin = window_->mapToGlobal(QPoint(0, 0));
        for (const Drawn& d : drawn_)
            if (!Caption(*d.control).trimmed().isEmpty() && !d.Seen().isEmpty())
                shown.push_back({d.control, Named(d), d.Seen().translated(origin)});
        return shown;
    }

    QStringList Faults() const
    {
        QStringList faults;
        for (const Drawn& d : drawn_) {
            const QString caption = Caption(*d.control);
            if (caption.trimmed().isEmpty() || d.Seen().isEmpty())
                continue;
            const QString cut = CutCaption(d);
            if (!cut.isEmpty())
                faults << Named(d) + QStringLiteral(": its caption is cut (") + cut + QStringLiteral(")");
            if (!d.onScrolledPage && !Inside(d.ink, d.shownOfContainer))
                faults << Named(d) + QStringLiteral(": reaches out of what shows of its container ") +
                              Box(d.shownOfContainer);
            QList<const Drawn*> covering;
            for (const Drawn& other : drawn_) {
                if (&other == &d || !Overlaps(other, d) || Allowed(d, other) || Allowed(other, d))
                    continue;
                const Drawn& outer = Outermost(other, d);
                if (!covering.contains(&outer))
                    covering << &outer;
            }
            for (const Drawn* other : covering)
                faults << Named(d) + QStringLiteral(": overlapped by ") + Named(*other);
        }
        return faults;
    }

private:
    // The control that holds `over` (or is it) and stands beside `under` or beside a container of
    // it: a panel over the page is told once, not with each of its controls.
    const Drawn& Outermost(const Drawn& over, const Drawn& under) const
    {
        const auto [iu, io] = std::mismatch(under.order.begin(), under.order.end(), over.order.begin(), over.order.end());
        const size_t depth = size_t(io - over.order.begin()) + 1;
        for (const Drawn& d : drawn_)
            if (d.order.size() == depth && IsAncestorOrSelf(d, over))
                return d;
        return over;
    }

    static std::vector<std::pair<int, int>> Then(std::vector<std::pair<int, int>> order, int layer, int k)
    {
        order.emplace_back(layer, k);
        return order;
    }

    bool Reaches(const Control* c) const
    {
        return c && std::any_of(rules_.reaching.begin(), rules_.reaching.end(),
                                [c](const ScreenRules::Reach& r) { return r.control(*c); });
    }

    // What a check box or option button draws: its mark and its caption, from its left.
    static QRect MarkAndText(const Control& c, const QWidget* w, const QRect& box)
    {
        const bool check = dynamic_cast<const platform::CheckBox*>(&c);
        const QStyle* style = w->style();
        const int mark = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                         style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        const int width = mark + qCeil(platform::CachedMetrics(c.Font()).horizontalAdvance(c.Caption()));
        return QRect(box.left(), box.top(), std::min(box.width(), width), box.height());
    }

    // An overlap the rules allow: the control under, or a container holding it, with the control
    // over, or a container holding that.
    bool Allowed(const Drawn& under, const Drawn& over) const
    {
        return std::any_of(rules_.overlaps.begin(), rules_.overlaps.end(), [&](const ScreenRules::Overlap& o) {
            // A panel over whatever lies under it does not stand over its own controls.
            return (o.under ? Holds(o.under, under) : !Holds(o.over, under)) && Holds(o.over, over);
        });
    }
    bool Holds(const ScreenRules::Controls& named, const Drawn& d) const
    {
        for (const Drawn& other : drawn_)
            if (IsAncestorOrSelf(other, d) && named(*other.control))
                return true;
        return false;
    }

    static bool Inside(const QRect& box, const QRect& shown)
    {
        return shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(box);
    }

    // Whether another control draws over part of what the captioned control shows, or, beside a
    // label in the same container, draws under part of it without lying under all of it: a text,
    // or a picture or text box no larger than the label (a background is larger and holds what
    // stands on it).
    bool Overlaps(const Drawn& other, const Drawn& d) const
    {
        if (IsAncestorOrSelf(other, d) || IsAncestorOrSelf(d, other))
            return false;
        if (DrawnOver(other, d))
            return Covers(other, d.Seen());
        const bool sameContainer = other.order.size() == d.order.size() &&
                                   std::equal(d.order.begin(), d.order.end() - 1, other.order.begin());
        if (!sameContainer || !dynamic_cast<const platform::Label*>(d.control) || other.box.contains(d.Seen()) || !Covers(other, d.Seen()))
            return false;
        const Control& c = *other.control;
        if (const auto* label = dynamic_cast<const platform::Label*>(&c))
            return !label->Caption().trimmed().isEmpty();
        const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        // A picture behind a caption is larger than its text both ways; a smaller one under part
        // of it is a picture beside the text that lies under it.
        if (dynamic_cast<const platform::Image*>(&c))
            return area(other.box) <= area(d.box) || other.box.width() < d.Seen().width() ||
                   other.box.height() < d.Seen().height();
        return dynamic_cast<const platform::EditLine*>(&c) && area(other.box) <= area(d.box);
    }

    // Whether what `over` draws hides part of the area seen: a window, a picture, a caption or an
    // opaque label or filled shape over it, an outline or a line across it.
    static bool Covers(const Drawn& over, const QRect& seen)
    {
        const QRect area = seen.adjusted(kSlack, kSlack, -kSlack, -kSlack);
        const Control& c = *over.control;
        if (const auto* label = dynamic_cast<const platform::Label*>(&c)) {
            if (label->BackStyle() == platform::vbOpaque)
                return !(over.box & over.shownOfContainer & area).isEmpty();
            return !label->Caption().isEmpty() && !(over.Seen() & area).isEmpty();
        }
        if ((over.Seen() & area).isEmpty())
            return false;
        if (const auto* image = dynamic_cast<const platform::Image*>(&c))
            return !image->Picture().isNull();
        if (const auto* shape = dynamic_cast<const platform::Shape*>(&c)) {
            if (shape->FillStyle() == 0 || shape->BackStyle() == platform::vbOpaque)
                return true;
            const int b = std::max(1, shape->BorderWidth());
            return !over.box.adjusted(b, b, -b, -b).contains(seen.adjusted(kSlack, kSlack, -kSlack, -kSlack));
        }
        if (dynamic_cast<const platform::Line*>(&c) || dynamic_cast<const platform::EditLine*>(&c) ||
            dynamic_cast<const platform::Windowed*>(&c))
            return true;
        return false;
    }

    static QString Caption(const Control& c)
    {
        if (dynamic_cast<const platform::Label*>(&c) || dynamic_cast<const platform::CommandButton*>(&c) ||
            dynamic_cast<const platform::CheckBox*>(&c) || dynamic_cast<const platform::OptionButton*>(&c) ||
            dynamic_cast<const platform::Frame*>(&c))
            return c.Caption();
        if (const auto* box = dynamic_cast<const platform::TextBox*>(&c); box && !box->MultiLine())
            return c.Text();
        return {};
    }

    // What does not fit, as "needs W × H in W × H"; empty when the caption fits.
    static QString CutCaption(const Drawn& d)
    {
        const Control& c = *d.control;
        const QFontMetricsF& fm = platform::CachedMetrics(c.Font());
        QSizeF room = d.box.size(), needs;
        if (const auto* label = dynamic_cast<const platform::Label*>(&c)) {
            if (label->CharacterCell() > 0)
                return {};
            if (label->BorderStyle())
                room -= QSizeF(4, 4);
            needs = fm.boundingRect(QRectF(0, 0, std::max(1.0, room.width()), 1e6), Qt::TextWordWrap, ShownText(*label))
                        .size();
        } else if (const auto* button = dynamic_cast<const platform::CommandButton*>(&c)) {
            auto* b = qobject_cast<QPushButton*>(button->Widget());
            if (!b)
                return {};
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = c.Caption();
            room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).size();
            const double icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            needs = QSizeF(fm.horizontalAdvance(c.Caption()) + icon, fm.tightBoundingRect(c.Caption()).height());
        } else if (dynamic_cast<const platform::CheckBox*>(&c) || dynamic_cast<const platform::OptionButton*>(&c)) {
            QWidget* w = static_cast<const platform::Windowed&>(c).Widget();
            const bool check = dynamic_cast<const platform::CheckBox*>(&c);
            const QStyle* style = w->style();
            const int mark = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                nullptr, w) +
                             style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                                nullptr, w);
            needs = QSizeF(mark + fm.horizontalAdvance(c.Caption()), fm.height());
        } else if (dynamic_cast<const platform::Frame*>(&c)) {
            needs = QSizeF(fm.horizontalAdvance(c.Caption()) + 16, fm.height());
        } else if (const auto* box = dynamic_cast<const platform::TextBox*>(&c)) {
            QWidget* w = box->Widget();
            auto* edit = qobject_cast<QLineEdit*>(w && w->focusProxy() ? w->focusProxy() : w);
            if (edit && edit->hasFrame())
                room -= QSizeF(4, 4);
            needs = QSizeF(box->Locked() ? fm.horizontalAdvance(c.Text()) : 0, fm.tightBoundingRect(c.Text()).height());
        }
        if (needs.width() <= room.width() + kSlack && needs.height() <= room.height() + kSlack)
            return {};
        return QStringLiteral("needs %1 × %2 in %3 × %4")
            .arg(qCeil(needs.width())).arg(qCeil(needs.height())).arg(qFloor(room.width())).arg(qFloor(room.height()));
    }

    static QString Box(const QRect& r)
    {
        return QStringLiteral("[%1,%2 %3×%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    static QString Named(const Drawn& d)
    {
        const Control& c = *d.control;
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
        QString kind = QString::fromLatin1(status == 0 && name ? name : typeid(c).name());
        std::free(name);
        kind.remove(QStringLiteral("platform::"));
        QString caption = c.Caption().left(40);
        caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QStringLiteral("%1(%2) \"%3\" %4").arg(kind).arg(c.Index()).arg(caption, Box(d.box)) + (d.ink != d.box ? QStringLiteral(" ink ") + Box(d.ink) : QString());
    }

    const ScreenRules& rules_;
    QWidget* window_;
    std::vector<Drawn> drawn_;
};
}  // namespace

QStringList ScreenFaults(const platform::Form& form, const ScreenRules& rules)
{
    QWidget* window = form.Window();
    if (!window)
        return {};
    Walk walk(rules, window);
    walk.Container(form, QRect(QPoint(0, 0), window->size()), false, {});
    return walk.Faults();
}

namespace {
QString ClassOf(const platform::Form& form)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    const QString title = QString::fromLatin1(status == 0 && name ? name : typeid(form).name());
    std::free(name);
    return title;
}

std::vector<const platform::Form*> ShownForms(const platform::Form& main)
{
    std::vector<const platform::Form*> forms;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = static_cast<const platform::Form*>(top->property("yvForm").value<void*>());
        if (form && (form == &main || form->Visible()))
            forms.push_back(form);
    }
    return forms;
}

// The captions of the main window and of the satellites that a satellite covers.
QStringList CoveredBySatellites(const platform::Form& main, const std::vector<const platform::Form*>& forms,
                                const ScreenRules& rules)
{
    QStringList faults;
    if (!rules.satellites)
        return faults;
    for (const platform::Form* over : forms) {
        if (over == &main || !rules.satellites(*over) || !over->Window())
            continue;
        const QRect place = over->Window()->geometry();
        for (const platform::Form* under : forms) {
            if (under == over || !under->Window() || (under != &main && !rules.satellites(*under)))
                continue;
            Walk walk(rules, under->Window());
            walk.Container(*under, QRect(QPoint(0, 0), under->Window()->size()), false, {});
            for (const auto& caption : walk.Captions()) {
                const QRect covered = caption.onScreen.adjusted(kSlack, kSlack, -kSlack, -kSlack) & place;
                const bool allowed =
                    std::any_of(rules.windowsOver.begin(), rules.windowsOver.end(), [&](const ScreenRules::WindowOver& o) {
                        return o.over(*over) && (!o.under || o.under(*caption.control));
                    });
                if (!covered.isEmpty() && !allowed)
                    faults << ClassOf(*under) + QStringLiteral(": ") + caption.name + QStringLiteral(": covered by the window ") +
                                  ClassOf(*over) + QStringLiteral(" [%1,%2 %3×%4]").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
            }
        }
    }
    return faults;
}
}  // namespace

QStringList ShownWindowsFaults(const platform::Form& main, const ScreenRules& rules)
{
    QStringList faults;
    const std::vector<const platform::Form*> forms = ShownForms(main);
    for (const platform::Form* form : forms)
        for (const QString& fault : ScreenFaults(*form, rules))
            faults << ClassOf(*form) + QStringLiteral(": ") + fault;
    faults << CoveredBySatellites(main, forms, rules);
    return faults;
}
