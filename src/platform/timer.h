#pragma once

#include <QPointer>

#include <cstdint>
#include <functional>

#include "platform/inert_writes.h"

class QTimer;

namespace platform {

// A timer with the old semantics: enabling a stopped timer starts its count, enabling a running
// one changes nothing; setting Interval on a running timer restarts the count; interval 0 never
// fires; a handler that disables its own timer makes it one-shot. Ticks come from the event loop,
// so a tick never runs inside the handler that armed it.
class Timer
{
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    QString Tag;
    int Index = 0;

    std::function<void()> Timer_;     // the tick handler (the old "Timer" event)

    // Copies the design-time properties of a template (control arrays).
    void CopyDesignFrom(const Timer& t);
    // The stand-in for a missing array element: it never runs, and a write to it is counted.
    void MarkInert(const InertSlot* slot) { inert_ = slot; }
    bool Inert() const { return inert_ != nullptr; }

    // Test clock support.
    std::int64_t DueMs() const { return due_; }
    bool Armed() const { return enabled_ && interval_ > 0; }
    void FireFromTestClock();

private:
    void Rearm();
    void Fire();

    int interval_ = 0;
    bool enabled_ = true;
    const InertSlot* inert_ = nullptr;
    std::int64_t due_ = 0;
    QTimer* qt_ = nullptr;
};

}  // namespace platform
