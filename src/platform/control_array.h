#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/events.h"
#include "platform/inert_writes.h"

namespace platform {

// A control array: element 0 is the design-time template, placed by the design code and kept
// hidden. Load(i) creates element i as a hidden copy of the template in the template's
// container; loading an existing element does nothing, and elements are never destroyed.
// Asking for a missing element gives an inert stand-in whose setters do nothing, so a statement
// on a missing element is skipped as the old runtime skipped it; each write to it is counted
// under the array's name and the index (inert_writes.h), since it means a design step is
// missing, while reading it (as a test for existence does) stays silent. One handler serves the
// array and receives the index first: an element holds no handlers of its own for it.
template <class T>
class ControlArray : public ArrayEvents
{
public:
    // The name is the array's as the code spells it, with its window where that is not the main
    // window ("Form26.Label1"); it must outlive the array (a literal).
    explicit ControlArray(const char* name) : name_(name) { Wire(templ_, 0); }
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
        return Inert(i);
    }
    T& operator[](int i) { return (*this)(i); }
    // The design-time template: windows that build their arrays in code place it first, so that
    // the elements they load land in the same container, and keep it hidden.
    T& Template() { return templ_; }
    template <class C>
    void HideTemplateIn(C* c)
    {
        templ_.SetContainer(c);
        templ_.SetVisible(false);
    }
    bool Exists(int i) const { return i == 0 || (i > 0 && size_t(i) < items_.size() && items_[size_t(i)]); }
    int UBound() const { return items_.empty() ? 0 : int(items_.size()) - 1; }
    int LBound() const { return 0; }
    const char* Name() const { return name_; }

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

    // One stand-in per missing index asked for, so that a write through a reference kept from
    // an earlier statement is still counted under its own index.
    T& Inert(int i)
    {
        StandIn& s = standIns_[i];
        if (!s.element) {
            s.slot = {name_, i};
            s.element = std::make_unique<T>();
            s.element->MarkInert(&s.slot);
        }
        return *s.element;
    }

    void Wire(T& el, int i)
    {
        if constexpr (std::is_base_of_v<EventSource, T>)
            el.RouteEventsTo(this);
        else if constexpr (requires { el.Click; })
            el.Click = [this, i] { if (Click) Click(i); };
        if constexpr (requires { el.Timer_; })
            el.Timer_ = [this, i] { if (Timer_) Timer_(i); };
    }

    struct StandIn
    {
        InertSlot slot;
        std::unique_ptr<T> element;
    };

    const char* name_;
    T templ_;
    std::vector<std::unique_ptr<T>> items_;
    std::map<int, StandIn> standIns_;    // a map's entries keep their place: each holds its slot
};

}  // namespace platform
