/*
 * Runs a program's registered benchmarks from one shared main(). The set-up stored before main()
 * is read once there and applied in two halves, environment variables before the QApplication
 * exists and the platform settings after it.
 */
#include "bench_main.h"
#include "sanitized_build.h"

#include <QApplication>
#include <QDateTime>
#include <QRectF>

#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/media_backend.h"
#include "platform/screen.h"

namespace bench {
namespace {
Setup& Chosen()
{
    // A function-local static is built on first call, so UseSetup can store into it from another
    // file's initialiser, whatever order the files initialise in.
    static Setup setup = Setup::TestClock;
    return setup;
}

void SetEnvironmentDefault(const char* name, const char* value)
{
    // A variable that is set but empty counts as unset and is overwritten.
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

// Before the application object: the display platform and the media backend are read there.
void PrepareEnvironment(Setup setup)
{
    if (setup == Setup::RealMedia)
        SetEnvironmentDefault("QT_MEDIA_BACKEND", "gstreamer");
    SetEnvironmentDefault("QT_QPA_PLATFORM", "offscreen");
}

void PrepareProgram(Setup setup)
{
    platform::SetTestMode(true);
    if (setup == Setup::RealMedia) {
        platform::SetMediaChoice(platform::MediaChoice::Real);
        return;
    }
    platform::Clock::UseTestClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    platform::Screen::SetTestScreen(QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1040));
}
}  // namespace

bool UseSetup(Setup setup)
{
    Chosen() = setup;
    return true;
}

}  // namespace bench

int main(int argc, char** argv)
{
    if (bench::RefusedOnSanitizedBuild())
        return 2;
    const bench::Setup setup = bench::Chosen();
    bench::PrepareEnvironment(setup);
    QApplication app(argc, argv);
    bench::PrepareProgram(setup);
    // QApplication has already taken the Qt options it recognises out of argc and argv, so the
    // benchmark flags are parsed from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
