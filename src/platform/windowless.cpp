#include "platform/windowless.h"

#include <QFontMetricsF>
#include <QPainter>

#include <QHash>

#include <cmath>
#include <unordered_map>

#include "platform/container.h"
#include "platform/phonetic_font.h"
#include "platform/screen.h"
#include "platform/vb.h"

namespace platform {

Windowless::~Windowless()
{
    if (container_)
        container_->RemoveItem(this);
}

void Windowless::SetContainer(Container* c)
{
    if (InertWrite() || c == container_)
        return;
    Arrange();
    if (container_)
        container_->RemoveItem(this);
    container_ = c;
    if (container_)
        container_->AddItem(this);
}

void Windowless::ZOrder(int position)
{
    if (InertWrite() || !container_)
        return;
    if (position == 0)
        container_->RaiseItem(this);
    else
        container_->LowerItem(this);
}

QRect Windowless::PixelRect() const
{
    Arrange();
    const int l = Screen::ToPixelsX(left_), t = Screen::ToPixelsY(top_);
    return QRect(l, t, Screen::ToPixelsX(left_ + Width()) - l, Screen::ToPixelsY(top_ + Height()) - t);
}

void Windowless::Changed(bool geometry)
{
    if (!geometry)
        lookChanged_ = true;
    Invalidate();
}

// A control changed many times before the next repaint (a relayout hides and shows, moves and
// moves back) is queued once and repainted only if it ends elsewhere or looks different.
void Windowless::Invalidate()
{
    if (!container_ || queued_)
        return;
    QWidget* surface = container_->SurfaceWidget();
    if (!surface || !surface->isVisible())
        return;
    queued_ = true;
    container_->QueueRepaint(this);
}

void Windowless::InvalidatePixels(const QRect& r) const
{
    if (container_)
        container_->MarkDirty(r);
}

Label::Label()
{
    backStyle_ = vbOpaque;
    foreColor_ = vbButtonText;
    backColor_ = vbButtonFace;
}

void Label::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* l = dynamic_cast<const Label*>(&t)) {
        UseMnemonic = l->UseMnemonic;
        cell_ = l->cell_;
    }
}

void Label::SetCharacterCell(double twips)
{
    if (InertWrite() || twips < 0 || twips == cell_)
        return;
    Arrange();
    cell_ = twips;
    AskFit();
    Changed(false);
}

namespace {
// A caption in a phonetic font shows its digits as the symbols they stand for.
QString ShownCaption(const FontSpec& font, const QString& caption)
{
    return IsPhoneticFont(font.Name) ? PhoneticShown(caption) : caption;
}

// A label is measured and drawn no further than this many pixels across or down: a caption of
// any length costs what this much text costs, and no screen shows more of one label.
constexpr double kMostPixels = 8192;

// A text of no more characters than this is measured and drawn whole, line by line.
constexpr qsizetype kLongestShownWhole = 4096;

// The start of one line of text, without its line break, that runs at least `width` pixels
// (the whole line when it is shorter). The part tried doubles, so the cost follows the width.
QStringView LinePart(QStringView line, const QFontMetricsF& fm, double width)
{
    for (qsizetype n = 256;; n *= 2) {
        if (n >= line.size())
            return line;
        const QStringView part = line.first(n);
        if (fm.horizontalAdvance(part.toString()) > width)
            return part;
    }
}

// The start of the text that fills `width` × `height` pixels when drawn, wrapped at the width or
// line by line, with a line to spare so that the last line shown breaks where it does in the
// whole text; the whole text when that is shorter. Lines run to the right no further than
// kMostPixels past the width. `box`, when given, gets the wrapped part's bounding box.
QString ShownPart(const QString& text, const QFontMetricsF& fm, double width, double height, bool wrap,
                  QRectF* box = nullptr)
{
    const double target = height + 2 * fm.height();
    if (wrap) {
        for (qsizetype n = 4096;; n *= 2) {
            const QString part = n >= text.size() ? text : text.first(n);
            const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, part);
            if (part.size() == text.size() || r.height() >= target || r.width() >= width + kMostPixels) {
                if (box)
                    *box = r;
                return part;
            }
        }
    }
    if (text.size() <= kLongestShownWhole)
        return text;
    QString shown;
    qsizetype from = 0;
    for (double y = 0; y < target && from <= text.size(); y += fm.height()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        if (from > 0)
            shown += QLatin1Char('\n');
        shown += LinePart(QStringView(text).sliced(from, end - from), fm, width + kMostPixels);
        from = end + 1;
    }
    return shown;
}

// The width of one line of a label's text. A lesson's words repeat (a 300-sentence lesson has
// about 6,000 word labels and a few hundred different words), and shaping the same word again
// for every label dominated opening a lesson: short lines are measured once per font. A font
// spec is shared and never freed, so its address keys its table; the tables are emptied when
// they grow past what any lesson needs.
double LineAdvance(const FontSpec* font, const QFontMetricsF& fm, const QString& line)
{
    constexpr qsizetype kLongestKept = 48;
    constexpr qsizetype kMostKept = 20000;
    if (line.size() > kLongestKept)
        return fm.horizontalAdvance(line);
    // The table of the font measured last is kept at hand: a lesson's labels come in long runs
    // of one font.
    static std::unordered_map<const FontSpec*, QHash<QString, double>> widths;
    static const FontSpec* lastFont = nullptr;
    static QHash<QString, double>* lastTable = nullptr;
    if (font != lastFont) {
        lastTable = &widths[font];
        lastFont = font;
    }
    QHash<QString, double>& table = *lastTable;
    if (const auto it = table.constFind(line); it != table.cend())
        return it.value();
    if (table.size() >= kMostKept)
        table.clear();
    const double w = fm.horizontalAdvance(line);
    table.insert(line, w);
    return w;
}
}  // namespace

void Label::FitToCaption()
{
    const QSizeF size = FittedSize();
    width_ = size.width();
    height_ = size.height();
}

QSizeF Label::FittedSize() const
{
    Arrange();
    const QFontMetricsF& fm = CachedMetrics(*font_);
    const double tpx = Screen::TwipsPerPixelX(), tpy = Screen::TwipsPerPixelY();
    const double border = borderStyle_ ? 4 : 0;
    const QString text = ShownCaption(*font_, caption_);
    if (wordWrap_) {
        const double w = std::max(1.0, width_ / tpx - border);
        QRectF r;
        const QString shown = ShownPart(text, fm, w, kMostPixels, true, &r);
        const double h = shown.size() < text.size() ? kMostPixels : r.height();
        return QSizeF(width_, std::ceil(std::max(h, fm.height()) + border) * tpy);
    }
    if (cell_ > 0 && !text.contains(QLatin1Char('\n')))
        return QSizeF(std::ceil(std::min(cell_ / tpx * double(text.size()), kMostPixels) + border) * tpx,
                      std::ceil(fm.height() + border) * tpy);
    // A caption of one line, the most common by far (every word label of a lesson), is its own
    // shown part and its own only line.
    const qsizetype lines = caption_.count(QLatin1Char('\n')) + 1;
    double w = 0;
    if (lines == 1 && text.size() <= kLongestShownWhole) {
        w = LineAdvance(font_, fm, text);
    } else {
        const QString shown = ShownPart(text, fm, 0, kMostPixels, false);
        for (const QStringView line : QStringView(shown).split(QLatin1Char('\n')))
            w = std::max(w, LineAdvance(font_, fm, line.toString()));
    }
    return QSizeF(std::ceil(std::min(w, kMostPixels) + border) * tpx,
                  std::ceil(std::min(fm.height() * double(lines), kMostPixels) + border) * tpy);
}

void Label::Paint(QPainter& p) const
{
    const QRect r = PixelRect();
    if (backStyle_ == vbOpaque)
        p.fillRect(r, ToQColor(backColor_));
    if (borderStyle_) {
        p.setPen(ToQColor(vbBlack));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty())
        return;
    p.setFont(CachedFont(*font_));
    p.setPen(ToQColor(enabled_ ? foreColor_ : vbGrayText));
    int flags = alignment_ == vbRightJustify ? Qt::AlignRight : alignment_ == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    const bool wrap = wordWrap_ || !autoSize_;
    if (wrap)
        flags |= Qt::TextWordWrap;
    const QRect box = borderStyle_ ? r.adjusted(2, 2, -2, -2) : r;
    // Only the text down to the lowest pixel that can be painted is laid out.
    const int bottom = p.hasClipping() ? std::min(box.bottom(), p.clipBoundingRect().toAlignedRect().bottom())
                                       : box.bottom();
    const QString text = ShownCaption(*font_, caption_);
    if (cell_ > 0 && !wordWrap_ && !text.contains(QLatin1Char('\n'))) {
        PaintInCells(p, box, text);
        return;
    }
    const QString shown = ShownPart(text, CachedMetrics(*font_), std::max(1, box.width()),
                                    std::max(0, bottom - box.top() + 1), wrap);
    p.drawText(box, flags, shown);
}

// Each character at the left of its own cell, on the line's baseline; what passes the box's
// right edge is clipped with it.
void Label::PaintInCells(QPainter& p, const QRect& box, const QString& text) const
{
    const double cell = cell_ / Screen::TwipsPerPixelX();
    const double baseline = box.top() + CachedMetrics(*font_).ascent();
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    for (qsizetype i = 0; i < text.size() && i * cell <= box.width(); ++i)
        if (!text.at(i).isSpace())
            p.drawText(QPointF(box.left() + double(i) * cell, baseline), QString(text.at(i)));
    p.restore();
}

Line::Line()
{
    width_ = height_ = 0;
}

void Line::SetEnds(double x1, double y1, double x2, double y2)
{
    if (InertWrite() || (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_))
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    left_ = std::min(x1, x2);
    top_ = std::min(y1, y2);
    width_ = std::abs(x2 - x1);
    height_ = std::abs(y2 - y1);
    Changed(true);
}

QRect Line::PaintedRect() const
{
    const int pen = borderWidth_;
    return PixelRect().adjusted(-pen, -pen, pen, pen);
}

void Line::SetBorderColor(VbColor c)
{
    if (InertWrite())
        return;
    borderColor_ = c;
    Changed(false);
}

void Line::SetBorderWidth(int w)
{
    if (InertWrite() || w < 1)
        return;
    borderWidth_ = w;
    Changed(false);
}

void Line::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* l = dynamic_cast<const Line*>(&t)) {
        x1_ = l->x1_, y1_ = l->y1_, x2_ = l->x2_, y2_ = l->y2_;
        borderColor_ = l->borderColor_;
        borderWidth_ = l->borderWidth_;
        borderStyle_ = l->borderStyle_;
    }
}

void Line::Paint(QPainter& p) const
{
    QPen pen(ToQColor(borderColor_));
    pen.setWidth(borderWidth_);
    if (borderStyle_ >= 2 && borderStyle_ <= 5)
        pen.setStyle(Qt::PenStyle(borderStyle_));
    p.setPen(pen);
    p.drawLine(QPointF(Screen::ToPixelsX(x1_), Screen::ToPixelsY(y1_)),
               QPointF(Screen::ToPixelsX(x2_), Screen::ToPixelsY(y2_)));
}

Shape::Shape()
{
    backStyle_ = vbTransparent;
    borderStyle_ = 1;
}

void Shape::SetShape(int s)
{
    if (InertWrite())
        return;
    shape_ = s;
    Changed(false);
}

QRect Shape::PaintedRect() const
{
    const int pen = borderWidth_;
    return PixelRect().adjusted(-pen, -pen, pen, pen);
}

void Shape::SetBorderColor(VbColor c)
{
    if (InertWrite())
        return;
    borderColor_ = c;
    Changed(false);
}

void Shape::SetBorderWidth(int w)
{
    if (InertWrite() || w < 1)
        return;
    borderWidth_ = w;
    Changed(false);
}

void Shape::SetFillColor(VbColor c)
{
    if (InertWrite())
        return;
    fillColor_ = c;
    Changed(false);
}

void Shape::SetFillStyle(int s)
{
    if (InertWrite())
        return;
    fillStyle_ = s;
    Changed(false);
}

void Shape::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* s = dynamic_cast<const Shape*>(&t)) {
        shape_ = s->shape_;
        borderColor_ = s->borderColor_;
        fillColor_ = s->fillColor_;
        borderWidth_ = s->borderWidth_;
        fillStyle_ = s->fillStyle_;
    }
}

void Shape::Paint(QPainter& p) const
{
    QRectF r = PixelRect();
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {     // square kinds keep the shorter side
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    r.adjust(0.5, 0.5, -0.5, -0.5);
    QBrush brush(Qt::NoBrush);
    if (fillStyle_ == 0)
        brush = QBrush(ToQColor(fillColor_));
    else if (backStyle_ == vbOpaque)
        brush = QBrush(ToQColor(backColor_));
    QPen pen(ToQColor(borderColor_));
    pen.setWidth(borderWidth_);
    p.setPen(borderStyle_ == 0 ? QPen(Qt::NoPen) : pen);
    p.setBrush(brush);
    if (shape_ == 2 || shape_ == 3)
        p.drawEllipse(r);
    else if (shape_ == 4 || shape_ == 5)
        p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
    else
        p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

Image::Image() = default;

void Image::LoadPicture(const QString& path)
{
    if (InertWrite())
        return;
    path_ = path;
    QPixmap pm;
    if (!path.isEmpty())
        pm.load(path);
    SetPicture(pm);
}

void Image::SetPicture(const QPixmap& pm)
{
    if (InertWrite())
        return;
    ahead_.reset();
    picture_ = pm;
    if (!stretch_ && !pm.isNull()) {
        width_ = pm.width() * Screen::TwipsPerPixelX();
        height_ = pm.height() * Screen::TwipsPerPixelY();
    }
    // A new picture is a new look even where it covers the same pixels, as a ticked and an unticked
    // check picture do.
    Changed(false);
}

// Only a stretched image: its size never waits for the picture.
void Image::SetPictureAhead(const PicturesAhead& pictures, size_t index)
{
    if (InertWrite())
        return;
    if (!stretch_) {
        SetPicture(pictures.Take(index));
        return;
    }
    picture_ = QPixmap();
    ahead_.emplace(pictures, index);
    Changed(false);
}

void Image::TakeAhead() const
{
    if (!ahead_)
        return;
    picture_ = ahead_->first.Take(ahead_->second);
    ahead_.reset();
}

void Image::SetStretch(bool s)
{
    if (InertWrite())
        return;
    stretch_ = s;
    Changed(false);
}

void Image::CopyDesignFrom(const Control& t)
{
    Control::CopyDesignFrom(t);
    if (auto* i = dynamic_cast<const Image*>(&t)) {
        picture_ = i->Picture();
        ahead_.reset();
        path_ = i->path_;
        stretch_ = i->stretch_;
    }
}

// An image that does not stretch draws its whole picture from its top left corner, whatever its
// size.
QRect Image::PaintedRect() const
{
    if (!stretch_)
        TakeAhead();
    const QRect r = PixelRect();
    return stretch_ || picture_.isNull() ? r : r | QRect(r.topLeft(), picture_.size());
}

void Image::Paint(QPainter& p) const
{
    TakeAhead();
    if (picture_.isNull())
        return;
    const QRect r = PixelRect();
    if (stretch_)
        p.drawPixmap(r, picture_);
    else
        p.drawPixmap(r.topLeft(), picture_);
}

}  // namespace platform
