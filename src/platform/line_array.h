#pragma once

#include <vector>

#include "platform/windowless.h"

namespace platform {

class LineArray;

// One element of a line array, as a handle: it reads and sets that element's ends and
// visibility. A handle to a missing element is inert: its setters do nothing, its getters give 0.
class LineElement
{
public:
    LineElement(LineArray* array, int index) : array_(array), index_(index) {}
    bool Visible() const;
    void SetVisible(bool v);
    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    void SetEnds(double x1, double y1, double x2, double y2);

private:
    LineArray* array_;
    int index_;
};

// A control array of lines that its container draws in one pass, as one windowless item: each
// element is a record of its ends and visibility, not a control, so a lesson's thousands of
// underlines cost a few bytes each. Element 0 is the design-time template, a Line placed on the
// container; the elements draw with its colour, width and style. Load, Exists, UBound and the
// highest index follow the control array's rules; the elements start hidden, at the template's
// ends, and are drawn
// above the container's other windowless controls from the time ZOrder raises them.
class LineArray
{
public:
    LineArray();
    ~LineArray();
    LineArray(const LineArray&) = delete;
    LineArray& operator=(const LineArray&) = delete;

    LineElement operator()(int i) { return LineElement(this, Exists(i) ? i : -1); }
    Line& Template() { return templ_; }
    bool Exists(int i) const { return i == 0 || (i > 0 && size_t(i) < ends_.size() && ends_[size_t(i)].loaded); }
    int UBound() const { return ends_.empty() ? 0 : int(ends_.size()) - 1; }
    // Creates element i; false when it exists already or the index is out of range.
    bool Load(int i);
    // 0 brings all elements in front of the container's other windowless controls, 1 behind them.
    void ZOrder(int position = 0);

private:
    friend class LineElement;
    struct Ends
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool visible = false, loaded = false;
    };
    // The one item of the container that draws every visible element.
    class Painter : public Windowless
    {
    public:
        explicit Painter(const LineArray& lines);
        void Paint(QPainter& p) const override;
        void Paint(QPainter& p, const QRect& exposed) const override;
        bool TakesMouse() const override { return false; }

    private:
        const LineArray& lines_;
    };

    QRect PixelsOf(const Ends& e) const;
    void Changed(const Ends& e);

    // The template, whose look every element draws with: a change of its look repaints them all.
    class TemplateLine : public Line
    {
    protected:
        void Changed(bool geometry) override;
    };

    TemplateLine templ_;
    std::vector<Ends> ends_;
    Painter painter_;
};

}  // namespace platform
