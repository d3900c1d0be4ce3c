#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A control array: element 0 is the design-time template, placed by the design code and kept
// hidden. Load(i) creates element i as a hidden copy of the template in the template's
// container; loading an existing element does nothing, and elements are never destroyed.
// Asking for a missing element gives an inert stand-in whose setters do nothing, so a statement
// on a missing element is skipped as the old runtime skipped it. One handler serves the array
// and receives the index first.
template <class T>
class ControlArray
{
public:
    ControlArray() { Wire(templ_, 0); }
    ~ControlArray()
    {
        while (!items_.empty())
            items_.pop_back();
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T& operator()(int i)
    {
        if (i == 0)
            return templ_;
        if (Exists(i))
            return *items_[size_t(i)];
        return Inert();
    }
    T& operator[](int i) { return (*this)(i); }
    bool Exists(int i) const { return i == 0 || (i > 0 && size_t(i) < items_.size() && items_[size_t(i)]); }
    int UBound() const { return items_.empty() ? 0 : int(items_.size()) - 1; }
    int LBound() const { return 0; }

    // Creates element i; false when it exists already or the index is out of range.
    bool Load(int i)
    {
        if (i <= 0 || Exists(i) || i > kMaxIndex)
            return false;
        if (items_.size() <= size_t(i))
            items_.resize(size_t(i) + 1);
        auto el = std::make_unique<T>();
        el->CopyDesignFrom(templ_);
        SetIndexOf(*el, i);
        if constexpr (requires { templ_.Parent(); })
            if (templ_.Parent())
                el->SetContainer(templ_.Parent());
        Wire(*el, i);
        items_[size_t(i)] = std::move(el);
        return true;
    }

    std::function<void(int Index)> Click, DblClick, Change, GotFocus, LostFocus;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown, KeyUp;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index)> Timer_;      // the tick of a timer array

    static constexpr int kMaxIndex = 32767;

private:
    static void SetIndexOf(T& el, int i)
    {
        if constexpr (requires { el.SetIndex(i); })
            el.SetIndex(i);
        else if constexpr (requires { el.Index = i; })
            el.Index = i;
    }

    T& Inert()
    {
        if (!inert_) {
            inert_ = std::make_unique<T>();
            inert_->MarkInert();
        }
        return *inert_;
    }

    void Wire(T& el, int i)
    {
        if constexpr (requires { el.Click; })
            el.Click = [this, i] { if (Click) Click(i); };
        if constexpr (requires { el.MouseDown; el.KeyDown; }) {
            el.DblClick = [this, i] { if (DblClick) DblClick(i); };
            el.Change = [this, i] { if (Change) Change(i); };
            el.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
            el.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
            el.MouseDown = [this, i](int b, int s, double x, double y) { if (MouseDown) MouseDown(i, b, s, x, y); };
            el.MouseMove = [this, i](int b, int s, double x, double y) { if (MouseMove) MouseMove(i, b, s, x, y); };
            el.MouseUp = [this, i](int b, int s, double x, double y) { if (MouseUp) MouseUp(i, b, s, x, y); };
            el.KeyDown = [this, i](int& k, int s) { if (KeyDown) KeyDown(i, k, s); };
            el.KeyUp = [this, i](int& k, int s) { if (KeyUp) KeyUp(i, k, s); };
            el.KeyPress = [this, i](int& k) { if (KeyPress) KeyPress(i, k); };
        }
        if constexpr (requires { el.Timer_; })
            el.Timer_ = [this, i] { if (Timer_) Timer_(i); };
    }

    T templ_;
    std::vector<std::unique_ptr<T>> items_;
    std::unique_ptr<T> inert_;
};

}  // namespace platform
