#include <QApplication>

#include "app/app.h"
#include "common/paths.h"
#include "platform/font.h"
#include "platform/keyboard.h"

namespace {
// The media backend and the window system the program is built for, unless the user chose.
void PreferPlatforms()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
}  // namespace

int main(int argc, char** argv)
{
    PreferPlatforms();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yarvenly"));
    SetProgramFolder(QApplication::applicationDirPath());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::InstallFontSubstitutions();
    platform::InstallKeyPreview();
    App program;
    program.Form1().Show();
    return QApplication::exec();
}
