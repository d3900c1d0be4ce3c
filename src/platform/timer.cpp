/*
 * Delivers ticks from one of two sources. Both setters end in Rearm, which sets the due time and
 * starts or stops the QTimer; under the test clock the QTimer stays stopped and FireFromTestClock
 * delivers the ticks instead.
 */
#include "platform/timer.h"

#include <QTimer>

#include "platform/clock.h"
#include "platform/events.h"

namespace platform {

Timer::Timer()
{
    Clock::Register(this);
}

Timer::~Timer()
{
    Clock::Unregister(this);
    delete qt_;
}

void Timer::CopyDesignFrom(const Timer& t)
{
    interval_ = t.interval_;
    // The copy starts stopped whatever the template's state.
    enabled_ = false;
    Tag = t.Tag;
}

void Timer::SetInterval(int ms)
{
    if (inert_) {
        CountInertWrite(*inert_);
        return;
    }
    interval_ = ms < 0 ? 0 : (ms > 65535 ? 65535 : ms);
    Rearm();
}

void Timer::SetEnabled(bool on)
{
    if (inert_) {
        CountInertWrite(*inert_);
        return;
    }
    if (on == enabled_)
        return;
    enabled_ = on;
    Rearm();
}

void Timer::Rearm()
{
    due_ = Clock::NowMs() + interval_;
    if (Clock::IsTest()) {
        if (qt_)
            qt_->stop();
        return;
    }
    if (!Armed()) {
        if (qt_)
            qt_->stop();
        return;
    }
    if (!qt_) {
        qt_ = new QTimer;
        QObject::connect(qt_, &QTimer::timeout, qt_, [this] { Fire(); });
    }
    qt_->setTimerType(interval_ < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    qt_->start(interval_);
}

void Timer::Fire()
{
    if (!Armed())
        return;
    due_ = Clock::NowMs() + interval_;
    if (Timer_ && !EventHandlersStopped())
        Timer_();
}

void Timer::FireFromTestClock()
{
    // Steps from the previous due time, not from now: due 100 with interval 50 gives 150 even if
    // the clock reads 170. It precedes the handler, whose own Rearm must win.
    due_ += interval_;
    if (Timer_ && !EventHandlersStopped())
        Timer_();
}

}  // namespace platform
