#include "app/about_window.h"
#include "app/application_setup.h"
#include "app/program.h"
#include "common/notifier.h"
#include "common/random_source.h"

#include <QApplication>
#include <cstdio>

namespace {

// Qt aborts with a core dump when it finds no display; say why instead.
bool displayMissing()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (displayMissing()) {
        std::fputs("vemsa: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "to run it without a desktop, start it under Xvfb: xvfb-run -a scripts/run\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    setUpApplication();

    MessageBoxNotifier notifier;
    ClockRandomSource random;
    Program program(notifier, random);
    QObject::connect(&program, &Program::ended, &application, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    // The splash shows first; its icon follows a moment later.
    QObject::connect(program.aboutWindow(), &AboutWindow::firstFrameDrawn, &application,
        [] { QApplication::setWindowIcon(programIcon()); });
    return QApplication::exec();
}
