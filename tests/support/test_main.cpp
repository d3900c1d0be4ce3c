#include <QApplication>

#include <gtest/gtest.h>

#include "platform/font.h"

// Every test binary runs with one QApplication: controls, fonts and timers need it. The program's
// font names map to the installed families as in the program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
