#include <QApplication>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/media_backend.h"
#include "support/sanitizer_options.h"

// Every test binary runs with one QApplication: controls, fonts and timers need it. The font
// configuration is read and the fonts handed to the font database as in the program, and the
// program's font names map to the installed families as there. The tests play on the program's
// own media stack, offscreen unless told otherwise, and to no sound output of the machine: a
// desktop session's sound server changes no outcome.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::FontConfigAhead fontConfig;
    platform::PreferPlatforms(platform::SoundOutput::None);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    fontConfig.Wait();
    return RUN_ALL_TESTS();
}
