/*
 * Checks the moments at which timers fire and what restarts, stops or orders them. Most tests move
 * a test clock with Advance and compare the times the handlers noted; the last one uses the real
 * clock and a modal box. A new timer is already enabled, so setting an interval is enough to start
 * it.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/timer.h"
#include "support/app_test.h"

using namespace platform;

class TimerTest : public AppTest
{
protected:
    std::vector<std::int64_t> ticks;
    void Count(Timer& t)
    {
        t.Timer_ = [this] { ticks.push_back(Clock::NowMs()); };
    }
};

TEST_F(TimerTest, EnablingARunningTimerDoesNotRestartItsCount)
{
    Timer t;
    Count(t);
    t.SetEnabled(false);
    t.SetInterval(100);
    t.SetEnabled(true);
    Advance(60);
    // Had this restarted the count, the first tick would be due at 160 and none would have come by
    // 110.
    t.SetEnabled(true);
    Advance(50);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
}

TEST_F(TimerTest, SettingTheIntervalOfARunningTimerRestartsItsCount)
{
    Timer t;
    Count(t);
    t.SetInterval(100);
    Advance(60);
    // Even the same value starts the count over: at 60 ms the tick moves from 100 to 160, so 120
    // passes without one.
    t.SetInterval(100);
    Advance(60);
    EXPECT_TRUE(ticks.empty());
    Advance(40);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{160}));
}

TEST_F(TimerTest, IntervalZeroNeverFiresAndAHandlerThatDisablesMakesItOneShot)
{
    Timer idle, once;
    Count(idle);
    idle.SetInterval(0);
    once.SetInterval(30);
    once.Timer_ = [&] {
        ticks.push_back(Clock::NowMs());
        // Without this, the timer would tick again every 30 ms through the 1000.
        once.SetEnabled(false);
    };
    Advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{30}));
}

TEST_F(TimerTest, TimersFireInTimeOrderAndATickArmedByATickRunsLater)
{
    Timer a, b;
    std::vector<QString> order;
    a.SetEnabled(false);
    a.SetInterval(10);
    b.SetInterval(25);
    b.Timer_ = [&] {
        order.push_back(QStringLiteral("b"));
        b.SetEnabled(false);
        a.SetEnabled(true);      // armed here: its first tick comes 10 ms later, not now
        EXPECT_EQ(order.size(), 1u);
    };
    a.Timer_ = [&] {
        // The clock reads the time of the tick itself, not the end of the Advance: b fires at 25
        // and arms a, which fires at 35 within the same 100 ms step.
        order.push_back(QStringLiteral("a@") + QString::number(Clock::NowMs()));
        a.SetEnabled(false);
    };
    Advance(100);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("b"), QStringLiteral("a@35")}));
}

TEST_F(TimerTest, TimerArraysTickWithTheirIndex)
{
    ControlArray<Timer> timers{"timers"};
    std::vector<int> fired;
    timers.Timer_ = [&](int i) {
        fired.push_back(i);
        timers(i).SetEnabled(false);
    };
    timers(0).SetInterval(500);
    timers(0).SetEnabled(false);
    timers.Load(2);
    timers.Load(1);
    timers(1).SetInterval(20);
    // The shorter interval makes timer 2 fire at 10 and timer 1 at 20, so the expected order
    // follows time, not index or the order of enabling.
    timers(2).SetInterval(10);
    timers(1).SetEnabled(true);
    timers(2).SetEnabled(true);
    Advance(100);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
}

// With the real clock, timers keep ticking while a modal message box waits for the learner.
TEST(RealTimer, TicksWhileAModalBoxIsOpen)
{
    // Out of test mode, the message box really opens and waits.
    SetTestMode(false);
    Clock::UseRealClock();
    Timer t;
    int ticks = 0;
    t.Timer_ = [&] { ++ticks; };
    t.SetInterval(10);
    // The box closes once the timer has ticked enough, or after a generous limit on a busy machine.
    QElapsedTimer open;
    open.start();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, qApp, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && (ticks >= 5 || open.elapsed() > 5000))
            box->close();
    });
    // Has to run before MsgBox, which returns only once the box is closed; both timers are served
    // while it waits.
    closer.start(50);
    MsgBox(QStringLiteral("等待"), 0, QStringLiteral("提示"));
    // Stopped first, so the count can no longer change when it is checked.
    t.SetEnabled(false);
    EXPECT_GE(ticks, 5);
}
