#include "platform/control.h"

#include "platform/vb.h"

namespace platform {

void Control::Fit() const
{
    fitPending_ = false;
    const_cast<Control*>(this)->FitToCaption();
}

void Control::Move(double left, double top, double width, double height)
{
    if (inert_)
        return;
    Settle();
    if (width < 0 || height < 0)
        return;                  // the old system refused a negative size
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
    if (inert_ || (left == left_ && top == top_))
        return;
    left_ = left;
    top_ = top;
    Changed(true);
}

void Control::SetVisible(bool v)
{
    if (inert_ || v == visible_)
        return;
    visible_ = v;
    Changed(true);
}

void Control::SetEnabled(bool v)
{
    if (inert_ || v == enabled_)
        return;
    enabled_ = v;
    Changed(false);
}

void Control::SetCaption(const QString& s)
{
    if (inert_ || s == caption_)
        return;
    caption_ = s;
    AskFit();
    Changed(false);
    if (Change)
        Change();
}

void Control::SetForeColor(VbColor c)
{
    if (inert_ || c == foreColor_)
        return;
    foreColor_ = c;
    Changed(false);
}

void Control::SetBackColor(VbColor c)
{
    if (inert_ || c == backColor_)
        return;
    backColor_ = c;
    Changed(false);
}

void Control::SetBackStyle(int s)
{
    if (inert_ || s == backStyle_)
        return;
    backStyle_ = s;
    Changed(false);
}

void Control::SetBorderStyle(int s)
{
    if (inert_ || s == borderStyle_)
        return;
    Settle();       // a label's measured size counts its border as it was
    borderStyle_ = s;
    Changed(false);
}

void Control::SetFont(const FontSpec& f)
{
    if (inert_ || f == *font_)
        return;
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
    if (inert_ || a == autoSize_)
        return;
    Settle();       // turned off, the size stays what the last fit made it
    autoSize_ = a;
    AskFit();
    Changed(false);
}

void Control::SetWordWrap(bool w)
{
    if (inert_ || w == wordWrap_)
        return;
    wordWrap_ = w;
    AskFit();
    Changed(false);
}

void Control::SetAlignment(int a)
{
    if (inert_ || a == alignment_)
        return;
    alignment_ = a;
    Changed(false);
}

void Control::SetMousePointer(int p)
{
    if (inert_ || p == mousePointer_)
        return;
    mousePointer_ = p;
    Changed(false);
}

void Control::SetToolTipText(const QString& t)
{
    if (inert_)
        return;
    toolTip_ = t;
    Changed(false);
}

void Control::CopyDesignFrom(const Control& t)
{
    t.Settle();
    fitPending_ = false;     // the copy takes the template's size as it is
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

