#pragma once

namespace bench {

// What a benchmark program runs on. Every program runs in test mode (no modal loops, message
// boxes answered at once), inside one QApplication, through the one shared main(); offscreen,
// unless the caller chose a display platform in the environment (QT_QPA_PLATFORM=xcb on an X
// server, for what a shown window costs on a real display).
enum class Setup {
    // The program under the test clock (timers tick only when advanced, media takes its fakes) on
    // a 1920 × 1080 test screen, dated 2 March 2026 09:00: figures that do not depend on the
    // machine's display, sound or date. The default.
    TestClock,
    // The real clock and Qt's GStreamer media backend, for figures of real playback. A media
    // backend that the caller chose in the environment is kept.
    RealMedia,
};

// Chooses this program's set-up. Call it from a namespace-scope initialiser in the program's own
// file, so that it has run before main(); returns true so that the result can be kept.
bool UseSetup(Setup setup);

// The program's one T, made on first use and never destroyed: whatever holds windows must not be
// destroyed after the application object, which ends with main().
template <class T>
T& Kept()
{
    static T* const kept = new T;
    return *kept;
}

}  // namespace bench
