/*
 * Keeps a control array's lines as plain records and has one windowless painter draw the visible
 * ones in a single pass. A handle sends index 0 to the template, which is a real Line, and a
 * positive index to its record; a missing element has a negative index. When a record changes, the
 * painter is asked to redraw just that line's pixels. A change of the template's look redraws the
 * container's items, because the records borrow its colour, width and style.
 */
#include "platform/line_array.h"

#include <QPainter>
#include <QPen>

#include "platform/container.h"
#include "platform/control_array.h"
#include "platform/screen.h"

namespace platform {

// The handle holds an index, not a pointer to the record, so it stays good when Load makes the
// vector grow and move.
bool LineElement::Visible() const
{
    if (index_ == 0)
        return array_->templ_.Visible();
    return index_ > 0 && array_->ends_[size_t(index_)].visible;
}

void LineElement::SetVisible(bool v)
{
    if (index_ == 0) {
        array_->templ_.SetVisible(v);
    } else if (index_ > 0 && array_->ends_[size_t(index_)].visible != v) {
        LineArray::Ends& e = array_->ends_[size_t(index_)];
        e.visible = v;
        // The area comes from the ends alone, so one call serves both for drawing a shown line and
        // for wiping a hidden one.
        array_->Changed(e);
    }
}

double LineElement::X1() const
{
    return index_ == 0 ? array_->templ_.X1() : index_ > 0 ? array_->ends_[size_t(index_)].x1 : 0;
}

double LineElement::Y1() const
{
    return index_ == 0 ? array_->templ_.Y1() : index_ > 0 ? array_->ends_[size_t(index_)].y1 : 0;
}

double LineElement::X2() const
{
    return index_ == 0 ? array_->templ_.X2() : index_ > 0 ? array_->ends_[size_t(index_)].x2 : 0;
}

double LineElement::Y2() const
{
    return index_ == 0 ? array_->templ_.Y2() : index_ > 0 ? array_->ends_[size_t(index_)].y2 : 0;
}

void LineElement::SetEnds(double x1, double y1, double x2, double y2)
{
    if (index_ == 0) {
        array_->templ_.SetEnds(x1, y1, x2, y2);
        return;
    }
    if (index_ < 0)
        return;
    LineArray::Ends& e = array_->ends_[size_t(index_)];
    if (e.x1 == x1 && e.y1 == y1 && e.x2 == x2 && e.y2 == y2)
        return;
    // The old pixels must be reported before the ends are overwritten, or the line would stay on
    // the screen at its old place. The new pixels follow below.
    if (e.visible)
        array_->Changed(e);
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    if (e.visible)
        array_->Changed(e);
}

LineArray::LineArray() : painter_(*this)
{
    // The painter covers every point a line can reach, so the container never skips it.
    painter_.Move(-1e7, -1e7, 2e7, 2e7);
}

LineArray::~LineArray()
{
    // Leaves the container while the template and the records that the painter reads still exist.
    painter_.SetContainer(nullptr);
}

bool LineArray::Load(int i)
{
    if (i <= 0 || Exists(i) || i > ControlArray<Line>::kMaxIndex)
        return false;
    // Growing leaves gaps that do not exist: Load(5) on an empty array makes six records, but 1 to
    // 4 keep loaded false.
    if (ends_.size() <= size_t(i))
        ends_.resize(size_t(i) + 1);
    ends_[size_t(i)] = Ends{templ_.X1(), templ_.Y1(), templ_.X2(), templ_.Y2(), false, true};
    if (!painter_.Parent())
        painter_.SetContainer(templ_.Parent());
    return true;
}

void LineArray::ZOrder(int position)
{
    // The template is an item of its own, so this leaves element 0 where it is.
    painter_.ZOrder(position);
}

void LineArray::TemplateLine::Changed(bool geometry)
{
    // Moving the template needs no wider repaint, since each element took its own copy of the ends
    // in Load.
    Line::Changed(geometry);
    if (!geometry && Parent())
        Parent()->InvalidateItems();
}

// The pixels one element draws, with its pen.
QRect LineArray::PixelsOf(const Ends& e) const
{
    const QPoint a(Screen::ToPixelsX(e.x1), Screen::ToPixelsY(e.y1));
    const QPoint b(Screen::ToPixelsX(e.x2), Screen::ToPixelsY(e.y2));
    const int pen = templ_.BorderWidth();
    // The ends may run in any direction, hence the normalizing; the margin makes room for the
    // pen's thickness.
    return QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
}

// Only the pixels of the element that changed are drawn again.
void LineArray::Changed(const Ends& e)
{
    painter_.InvalidatePixels(PixelsOf(e));
}

LineArray::Painter::Painter(const LineArray& lines) : lines_(lines) {}

void LineArray::Painter::Paint(QPainter& p) const
{
    Paint(p, QRect());
}

// Lines wholly outside the repainted area are passed over; a null area stands for everything.
void LineArray::Painter::Paint(QPainter& p, const QRect& exposed) const
{
    const Line& look = lines_.templ_;
    QPen pen(ToQColor(look.BorderColor()));
    pen.setWidth(look.BorderWidth());
    // These four numbers mean the same dashed and dotted styles in Qt; other values leave the pen
    // solid.
    if (look.BorderStyle() >= 2 && look.BorderStyle() <= 5)
        pen.setStyle(Qt::PenStyle(look.BorderStyle()));
    p.setPen(pen);
    // Record 0 is never visible here, because index 0 goes to the template, which draws itself.
    for (const Ends& e : lines_.ends_)
        if (e.visible && (exposed.isNull() || lines_.PixelsOf(e).intersects(exposed)))
            p.drawLine(QPointF(Screen::ToPixelsX(e.x1), Screen::ToPixelsY(e.y1)),
                       QPointF(Screen::ToPixelsX(e.x2), Screen::ToPixelsY(e.y2)));
}

}  // namespace platform
