/*
 * Checks for a display, sets up the application and its language, then starts the program object
 * and runs the event loop. The order counts: the windows translate their captions in their
 * constructors, so the translations must be installed before the first one is built.
 */
#include "app/about_window.h"
#include "app/application_setup.h"
#include "app/display_check.h"
#include "app/program.h"
#include "app/translations.h"
#include "common/notifier.h"
#include "drills/random_source.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (const std::string problem = displayProblem(startCommand(argv[0])); !problem.empty()) {
        std::fputs(problem.c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    const QString language = desktopLanguage();
    installTranslations(application, language);
    QLocale::setDefault(interfaceLocale(language, QLocale::system()));
    setUpApplication();

    // Declared before the program, which keeps references to both, so they are destroyed after it.
    MessageBoxNotifier notifier;
    ClockRandomSource random;
    Program program(notifier, random);
    QObject::connect(&program, &Program::ended, &application, &QApplication::quit, Qt::QueuedConnection);
    // Creates the About window, which must exist before its signal can be connected below.
    program.start();
    // The splash shows first; its icon follows a moment later.
    QObject::connect(program.window<AboutWindow>(), &AboutWindow::firstFrameDrawn, &application,
        [] { QApplication::setWindowIcon(programIcon()); });
    return QApplication::exec();
}
