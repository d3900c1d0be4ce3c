#include "platform/clock.h"

#include <QElapsedTimer>

#include <vector>

#include "platform/timer.h"

namespace platform {

namespace {
struct ClockState
{
    bool test = false;
    std::int64_t testMs = 0;
    QDateTime testStart;
    std::vector<Timer*> timers;
};
ClockState& S()
{
    static ClockState s;
    return s;
}
QElapsedTimer& Elapsed()
{
    static QElapsedTimer e = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return e;
}

// The armed timer that falls due first, not later than limit; ties go to the one created first.
Timer* NextDue(std::int64_t limit)
{
    Timer* best = nullptr;
    for (Timer* t : S().timers)
        if (t->Armed() && t->DueMs() <= limit && (!best || t->DueMs() < best->DueMs()))
            best = t;
    return best;
}
}  // namespace

std::int64_t Clock::NowMs()
{
    return S().test ? S().testMs : Elapsed().elapsed();
}

QDateTime Clock::Now()
{
    return S().test ? S().testStart.addMSecs(S().testMs) : QDateTime::currentDateTime();
}

bool Clock::IsTest() { return S().test; }

void Clock::UseTestClock(const QDateTime& start)
{
    S().test = true;
    S().testMs = 0;
    S().testStart = start;
}

void Clock::UseRealClock() { S().test = false; }

void Clock::SetTestDateTime(const QDateTime& t)
{
    S().testStart = t.addMSecs(-S().testMs);
}

void Clock::PassBusy(std::int64_t ms)
{
    S().testMs += ms;
}

void Clock::Advance(std::int64_t ms)
{
    const std::int64_t target = S().testMs + ms;
    // A bounded walk: a handler that re-arms itself at interval 1 still ends at the target.
    while (Timer* t = NextDue(target)) {
        if (t->DueMs() > S().testMs)
            S().testMs = t->DueMs();
        t->FireFromTestClock();
    }
    S().testMs = target;
}

void Clock::Register(Timer* t) { S().timers.push_back(t); }

void Clock::Unregister(Timer* t)
{
    auto& v = S().timers;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
}

}  // namespace platform
