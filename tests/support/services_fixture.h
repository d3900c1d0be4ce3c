#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "platform/clock.h"
#include "platform/fake_media_backend.h"
#include "platform/form.h"
#include "platform/media_backend.h"

// The services under the test clock with the fake media: nothing sounds, the clock moves only
// when a test advances it.
// The clock is switched in the constructor, so that the players, devices and voices a test
// fixture holds as members are made with their fakes.
class ServiceTest : public testing::Test
{
protected:
    ServiceTest()
    {
        platform::SetTestMode(true);
        platform::Clock::UseTestClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        platform::SetMediaChoice(platform::MediaChoice::Auto);
        platform::FakeMedia::Reset();
    }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        platform::FakeMedia::Reset();
        platform::Clock::UseRealClock();
    }
    static void Advance(int ms) { platform::Clock::Advance(ms); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// Runs the event loop on the real clock until done() holds or timeoutMs pass; false on timeout.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline QString MediaFixture(const char* name)
{
    const QByteArray env = qgetenv("YV_FIXTURES");
    const QString root = env.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../fixtures")
                                       : QString::fromLocal8Bit(env);
    return root + QStringLiteral("/media/") + QLatin1String(name);
}
