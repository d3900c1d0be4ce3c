#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

#include "platform/color.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/inert_writes.h"
#include "platform/vb.h"

namespace platform {

// Border styles of labels, pictures and text boxes.
enum BorderStyleConstant { vbBSNone = 0, vbFixedSingle = 1 };

class Container;

// What every control of a form shares: geometry in twips, the common display properties and the
// events. Windowless controls (Label, Line, Shape, Image) are drawn by their container; windowed
// ones wrap a QWidget. A control marked inert (the stand-in for a missing array element) ignores
// every setter and reports defaults. A lesson holds thousands of controls, so each keeps only
// what it must read back: its events cost one word until a handler is set, its font is shared.
class Control : public EventSource
{
public:
    Control() = default;
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Geometry in twips of the container's coordinates; a value reads back exactly as it was set.
    // An auto-sized control's size is its caption's at its font as soon as it is read.
    double Left() const { Arrange(); return left_; }
    double Top() const { Arrange(); return top_; }
    double Width() const { Arrange(); Settle(); return width_; }
    double Height() const { Arrange(); Settle(); return height_; }
    void SetLeft(double v) { Arrange(); KeepSizeMove(v, top_); }
    void SetTop(double v) { Arrange(); KeepSizeMove(left_, v); }
    void SetWidth(double v) { Arrange(); Move(left_, top_, v, Height()); }
    void SetHeight(double v) { Arrange(); Move(left_, top_, Width(), v); }
    void Move(double left) { Arrange(); KeepSizeMove(left, top_); }
    void Move(double left, double top) { KeepSizeMove(left, top); }
    void Move(double left, double top, double width) { Arrange(); Move(left, top, width, Height()); }
    void Move(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    const QString& Caption() const { return caption_; }
    virtual void SetCaption(const QString& s);
    const QString& Text() const { return Caption(); }
    void SetText(const QString& s) { SetCaption(s); }

    VbColor ForeColor() const { return foreColor_; }
    void SetForeColor(VbColor c);
    VbColor BackColor() const { return backColor_; }
    void SetBackColor(VbColor c);
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int s);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int s);

    const FontSpec& Font() const { return *font_; }
    void SetFont(const FontSpec& f);
    const QString& FontName() const { return font_->Name; }
    float FontSize() const { return font_->Size; }
    bool FontBold() const { return font_->Bold; }
    bool FontItalic() const { return font_->Italic; }
    bool FontUnderline() const { return font_->Underline; }
    void SetFontName(const QString& n);
    void SetFontSize(float s);
    void SetFontBold(bool b);
    void SetFontItalic(bool b);
    void SetFontUnderline(bool b);

    bool AutoSize() const { Arrange(); return autoSize_; }
    void SetAutoSize(bool a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool w);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int p);
    const QString& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const QString& t);

    QString Tag;

    // 0 brings the control to the front of its layer, 1 sends it to the back.
    virtual void ZOrder(int position = 0) { (void)position; }
    virtual void SetFocus() {}
    virtual void Refresh() { if (!InertWrite()) Changed(false); }

    Container* Parent() const { return container_; }
    virtual void SetContainer(Container* c) { if (c != container_) Arrange(); container_ = c; }

    // The stand-in for a missing array element: its setters change nothing and count the write
    // under the element's array and index; its getters give defaults.
    void MarkInert(const InertSlot* slot) { inert_ = slot; }
    bool Inert() const { return inert_ != nullptr; }
    // Copies the display properties of a design-time template: font, colours, styles, geometry,
    // caption; the copy starts hidden.
    virtual void CopyDesignFrom(const Control& t);

    // A design step that places and sizes hidden controls by their measured text waits until one
    // of the controls it arranges is first needed: at the first read of its geometry or auto-size,
    // at the first change of what its measure or place depends on (caption, font, auto-size, word
    // wrap, border, container, visibility), or when the container that holds it, shown, first
    // shows or paints. Measuring loads a font engine and hinted glyphs for each face and size, and
    // most hidden panels are never shown in a session. Such a step only moves and sizes controls:
    // every other property reads back as set whether it ran or not. The controls listed are every
    // control whose geometry the step reads or writes; a step given for a control that already
    // waits joins that control's steps, which then run together in the order they were given, so
    // that a later step never runs before an earlier one on the same controls. Values the step
    // takes from other controls are captured when it is given.
    static void ArrangeWhenNeeded(std::initializer_list<Control*> controls, std::function<void()> step);
    // Runs every waiting step, in the order they were given; while `on`, steps run as they are
    // given (a window arranged eagerly, to compare with one arranged when needed).
    static void ArrangeAtOnce(bool on);
    // Runs the waiting steps of the controls held by a container (or of the container itself),
    // before it shows or draws them.
    static void ArrangeHeldBy(const Container* c);
    // Whether any step waits.
    static bool AnyArrangementWaits();

protected:
    // Whether this is a stand-in, whose setter then returns at once: the write is counted. Every
    // setter asks it first; a getter asks Inert().
    bool InertWrite() const
    {
        if (!inert_)
            return false;
        CountInertWrite(*inert_);
        return true;
    }
    // Called after a property changed; geometry says whether the place or size moved.
    virtual void Changed(bool geometry) = 0;
    // Auto-size: the size the caption needs at the current font, twips.
    virtual void FitToCaption() {}
    // An auto-sized control is measured when its size is first needed (read, moved, painted),
    // not at each caption or font change: measuring a caption loads its font's glyphs, and most
    // captions of hidden panels, or captions set again before they are read, are never needed.
    // A fit that is pending is exactly the fit the last change asked for: anything else that
    // the measurement depends on settles it before it changes.
    void AskFit() { if (autoSize_) fitPending_ = true; }
    void Settle() const { if (fitPending_) Fit(); }
    // Runs the design step waiting for this control, if any.
    void Arrange() const { if (arrangePending_) RunArrangement(); }

    Container* container_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 1215, height_ = 255;
    QString caption_;
    QString toolTip_;
    VbColor foreColor_ = vbButtonText, backColor_ = vbButtonFace;
    const FontSpec* font_ = &SharedFont();
    int backStyle_ = vbOpaque, borderStyle_ = 0;
    int alignment_ = 0, mousePointer_ = 0;
    bool visible_ = true, enabled_ = true;
    bool autoSize_ = false, wordWrap_ = false;

private:
    const InertSlot* inert_ = nullptr;
    // A move that keeps the size as it is, measured or not.
    void KeepSizeMove(double left, double top);
    void Fit() const;
    void RunArrangement() const;
    mutable bool fitPending_ = false;
    mutable bool arrangePending_ = false;
};

// The right and bottom edges of a control in its container, twips.
inline double RightOf(const Control& c)
{
    return c.Left() + c.Width();
}
inline double BottomOf(const Control& c)
{
    return c.Top() + c.Height();
}

// The cursor the old pointer code stands for.
Qt::CursorShape CursorFor(int mousePointer);

}  // namespace platform
