// The program's memory, measured in a process of its own that links the
// program's code and Qt, not Qt Test nor the benchmark: the splash, every
// window once, then round trips from the menu to the exercises and back.

#include "bench/program_session.h"
#include "window_controls.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// A "Vm...:" line of /proc/self/status, in KiB; read with Qt's own file, so
// that the C++ streams add nothing to what is measured.
double statusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        fail("no /proc/self/status");
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').first().toDouble();
    }
    fail("no memory figures in /proc/self/status");
}

void print(const char* name, double value)
{
    std::printf("%s %.0f\n", name, value);
}

}  // namespace

// Every window once, then round trips from the menu to the exercises and
// back; prints each figure as "name value".
int main(int argc, char* argv[])
{
    int roundTrips = 1000;
    if (argc == 3 && std::string(argv[1]) == "--round-trips")
        roundTrips = std::atoi(argv[2]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ProgramSession session;
    MainMenu* menu = session.startToMenu();

    aboutItemOf(menu)->trigger();
    settle();
    AboutWindow* about = session.program.window<AboutWindow>();
    waitExposed(about, "the About box never came on screen");
    okButtonOf(about)->click();
    settle();
    for (const Exercise& exercise : exercises)
        session.leave(session.open(exercise, true), true);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    print("memory_screen_width", screen.width());
    print("memory_screen_height", screen.height());
    print("memory_all_windows_peak_kib", statusKib("VmHWM"));
    print("memory_all_windows_rss_kib", statusKib("VmRSS"));
    print("widgets_after_first_pass", double(QApplication::allWidgets().size()));
    // Each window waits for its first frame: what a window costs is mostly
    // spent when it is painted.
    for (int trip = 0; trip < roundTrips; ++trip)
        session.leave(session.open(exercises[std::size_t(trip) % exercises.size()], true), true);
    print("memory_round_trips_peak_kib", statusKib("VmHWM"));
    print("memory_round_trips_rss_kib", statusKib("VmRSS"));
    print("widgets_after_round_trips", double(QApplication::allWidgets().size()));
    std::fflush(stdout);
    // The program's windows and Qt's caches are the operating system's to free.
    _exit(0);
}
