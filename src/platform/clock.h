#pragma once

#include <QDateTime>

#include <cstdint>

namespace platform {

class Timer;

// The program's one clock: milliseconds since start for timing, and the local date and time.
// Tests switch it to a test clock that moves only when they advance it; every Timer then ticks
// from Advance instead of the event loop.
class Clock
{
public:
    static std::int64_t NowMs();
    static QDateTime Now();
    static QDate Today() { return Now().date(); }

    static bool IsTest();
    static void UseTestClock(const QDateTime& start);    // test mode from here on
    static void UseRealClock();
    // Moves the test clock on by ms, firing every timer that falls due on the way, in time order.
    static void Advance(std::int64_t ms);
    static void SetTestDateTime(const QDateTime& t);      // jumps the date without firing timers
    // The window busy for ms: the test clock moves on and no timer fires; the timers that fell
    // due meanwhile fire once, at the next Advance, as they do after a busy stretch.
    static void PassBusy(std::int64_t ms);

private:
    friend class Timer;
    static void Register(Timer* t);
    static void Unregister(Timer* t);
};

}  // namespace platform
