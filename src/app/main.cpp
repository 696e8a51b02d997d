/*
 * Starts the core, then the window and the services that commands reach through global pointers,
 * runs the event loop and takes everything down in reverse.
 */
#include <QApplication>
#include <QStringList>

#include "app/application_name.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/qt_ui.h"
#include "app/window_display_services.h"
#include "commands/escape_stop_check.h"
#include "core/preferences.h"
#include "platform/display_services.h"
#include "platform/ui.h"
#include "start/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kiv::NameApplication();
    // The core's start-up defaults come first: the main window reads them.
    kiv::InitialiseAll();
    // Every start speaks German, Qt's own dialogs too.
    kiv::ApplyQtTranslations(kiv::prefs().CurrentLanguage);
    // The inner block destroys the window and both services before FinaliseAll, while the core's
    // state still exists.
    int result = 0;
    {
        kiv::MainWindow mainWindow;
        kiv::QtUi qtUi(mainWindow);
        kiv::setUi(&qtUi);
        kiv::WindowDisplayServices displayServices(mainWindow);
        kiv::setDisplayServices(&displayServices);
        kiv::InstallRunStopCheck(kiv::EscapeStopCheck);
        const QStringList arguments = QCoreApplication::arguments();
        // Argument 0 is the program itself. The project must be set before the event loop, where
        // the window's first activation reads it.
        if (arguments.size() > 1) mainWindow.setCommandLineArgument(arguments.at(1).toStdString());
        mainWindow.show();
        result = QApplication::exec();
        // The global pointers are cleared while their targets, locals of this block, are still
        // alive; otherwise they would dangle.
        kiv::InstallRunStopCheck(nullptr);
        kiv::setDisplayServices(nullptr);
        kiv::setUi(nullptr);
    }
    kiv::FinaliseAll();
    return result;
}
