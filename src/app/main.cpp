#include <QApplication>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalog.h"
#include "common/paths.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/media_backend.h"
#include "platform/pictures_ahead.h"
#include "platform/termination_signals.h"
#include "platform/window_support.h"

// The program ends in a fixed order: the windows with their players, voices and recorder, then
// the sound and media held outside them, then the application object, then the process.
int main(int argc, char** argv)
{
    platform::CatchTerminationSignals();
    int status = 0;
    {
        platform::FontConfigAhead fontConfig;
        platform::PreferPlatforms();
        QApplication qapp(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Yarvenly"));
        const platform::PictureReadersAhead pictureReaders;
        SetProgramFolder(QApplication::applicationDirPath());
        Catalog::ReadBookListsAhead();
        QApplication::setQuitOnLastWindowClosed(false);
        platform::InstallFontSubstitutions();
        platform::InstallKeyPreview();
        // The window shows its frame and the course tree first; the last lesson opens right after
        // the first paint, and the first sentence's voice after that.
        platform::HoldMediaOpening();
        StartUp::OpenLessonAfterFirstPaint();
        fontConfig.Wait();
        {
            App program;
            program.Form1().Show();
            platform::OpenHeldMediaAfterFirstPaint(program.Form1().Window());
            status = QApplication::exec();
        }
        platform::ReleaseMediaForExit();
    }
    platform::EndProcess(status);
}
