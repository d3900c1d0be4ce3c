#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

// Once the program's end has begun, no handler of a control, timer, menu or player runs: the
// end unloads the windows whose state the handlers work on, and Qt still sends a box that goes
// its focus-out, a window that hides its last events. Each program object begins with them
// running.
void StopEventHandlers();
void ResumeEventHandlers();
bool EventHandlersStopped();

// The handlers of one control's events.
struct ControlEvents
{
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int& KeyCode, int Shift)> KeyDown, KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
};

// The handlers a control array gives all its elements; each receives the element's index first.
struct ArrayEvents
{
    std::function<void(int Index)> Click, DblClick, Change, GotFocus, LostFocus;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown, KeyUp;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
};

class EventSource;

// One event of a control: assigning a callable sets the control's own handler (nullptr clears
// it), the test says whether a call reaches a handler, and a call with no handler does nothing.
template <auto Own, auto Routed, class... Args>
class EventSlot
{
public:
    using Function = std::function<void(Args...)>;

    EventSlot() = default;
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot& other);
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, EventSlot> && std::is_assignable_v<Function&, F &&>)
    EventSlot& operator=(F&& f);
    explicit operator bool() const;
    void operator()(Args... args) const;
    // The handler a call reaches now, as a plain callback.
    Function Handler() const;

private:
    // Every event slot shares the address of the union that is its source's only member.
    EventSource& Source() { return *reinterpret_cast<EventSource*>(this); }
    const EventSource& Source() const { return *reinterpret_cast<const EventSource*>(this); }
};

// Where a control keeps its events: one word for all of them, next to the control's index. A
// control without handlers of its own holds nothing, or, as an element of a control array, the
// array whose handlers serve it; the handler table is made on the first assignment of a handler to
// the control itself. The event names (Click, MouseDown …) are views onto that word, so they are
// assigned, tested and called as plain callbacks: `label.Click = [] {...}; if (label.Click) label.Click();`.
class EventSource
{
public:
    EventSource() : events_{} {}
    ~EventSource() { delete Own(); }
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    int Index() const { return events_.index; }
    void SetIndex(int i) { events_.index = i; }
    // An element of a control array: events without a handler of the element's own go to the
    // array's handler with the element's index.
    void RouteEventsTo(const ArrayEvents* array)
    {
        if (OwnEvents* own = Own())
            own->array = array;
        else
            events_.word = array ? reinterpret_cast<std::uintptr_t>(array) | kRouted : 0;
    }

    union
    {
        struct
        {
            std::uintptr_t word;   // the own handler table, or the serving array tagged with kRouted
            int index;
        } events_;
        EventSlot<&ControlEvents::Click, &ArrayEvents::Click> Click;
        EventSlot<&ControlEvents::DblClick, &ArrayEvents::DblClick> DblClick;
        EventSlot<&ControlEvents::Change, &ArrayEvents::Change> Change;
        EventSlot<&ControlEvents::GotFocus, &ArrayEvents::GotFocus> GotFocus;
        EventSlot<&ControlEvents::LostFocus, &ArrayEvents::LostFocus> LostFocus;
        EventSlot<&ControlEvents::MouseDown, &ArrayEvents::MouseDown, int, int, double, double> MouseDown;
        EventSlot<&ControlEvents::MouseMove, &ArrayEvents::MouseMove, int, int, double, double> MouseMove;
        EventSlot<&ControlEvents::MouseUp, &ArrayEvents::MouseUp, int, int, double, double> MouseUp;
        EventSlot<&ControlEvents::KeyDown, &ArrayEvents::KeyDown, int&, int> KeyDown;
        EventSlot<&ControlEvents::KeyUp, &ArrayEvents::KeyUp, int&, int> KeyUp;
        EventSlot<&ControlEvents::KeyPress, &ArrayEvents::KeyPress, int&> KeyPress;
    };

private:
    template <auto, auto, class...>
    friend class EventSlot;

    static constexpr std::uintptr_t kRouted = 1;

    // The table of the control's own handlers, with the array that serves the rest.
    struct OwnEvents : ControlEvents
    {
        const ArrayEvents* array = nullptr;
    };

    OwnEvents* Own() const
    {
        return (events_.word & kRouted) ? nullptr : reinterpret_cast<OwnEvents*>(events_.word);
    }
    const ArrayEvents* Array() const
    {
        if (events_.word & kRouted)
            return reinterpret_cast<const ArrayEvents*>(events_.word & ~kRouted);
        const OwnEvents* own = Own();
        return own ? own->array : nullptr;
    }
    OwnEvents& MakeOwn()
    {
        if (OwnEvents* own = Own())
            return *own;
        auto* own = new OwnEvents;
        own->array = Array();
        events_.word = reinterpret_cast<std::uintptr_t>(own);
        return *own;
    }
};

template <auto Own, auto Routed, class... Args>
EventSlot<Own, Routed, Args...>& EventSlot<Own, Routed, Args...>::operator=(const EventSlot& other)
{
    Source().MakeOwn().*Own = other.Handler();
    return *this;
}

template <auto Own, auto Routed, class... Args>
template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, EventSlot<Own, Routed, Args...>> &&
             std::is_assignable_v<std::function<void(Args...)>&, F &&>)
EventSlot<Own, Routed, Args...>& EventSlot<Own, Routed, Args...>::operator=(F&& f)
{
    Source().MakeOwn().*Own = std::forward<F>(f);
    return *this;
}

template <auto Own, auto Routed, class... Args>
EventSlot<Own, Routed, Args...>::operator bool() const
{
    if (EventHandlersStopped())
        return false;
    const EventSource& s = Source();
    if (const auto* own = s.Own(); own && own->*Own)
        return true;
    const ArrayEvents* array = s.Array();
    return array && array->*Routed;
}

template <auto Own, auto Routed, class... Args>
void EventSlot<Own, Routed, Args...>::operator()(Args... args) const
{
    if (EventHandlersStopped())
        return;
    const EventSource& s = Source();
    if (const auto* own = s.Own(); own && own->*Own) {
        (own->*Own)(std::forward<Args>(args)...);
        return;
    }
    if (const ArrayEvents* array = s.Array(); array && array->*Routed)
        (array->*Routed)(s.Index(), std::forward<Args>(args)...);
}

template <auto Own, auto Routed, class... Args>
std::function<void(Args...)> EventSlot<Own, Routed, Args...>::Handler() const
{
    const EventSource& s = Source();
    if (const auto* own = s.Own(); own && own->*Own)
        return own->*Own;
    const ArrayEvents* array = s.Array();
    if (!array || !(array->*Routed))
        return nullptr;
    const auto& routed = array->*Routed;
    const int index = s.Index();
    return [&routed, index](Args... args) { routed(index, std::forward<Args>(args)...); };
}

static_assert(std::is_standard_layout_v<EventSource>, "event slots find their source at their own address");

}  // namespace platform
