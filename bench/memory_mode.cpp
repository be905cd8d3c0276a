/*
 * Measures the program's memory inside one process by driving its real windows. After the splash
 * and the menu it opens the About box and each exercise once and takes figures, then makes the
 * round trips and takes the same kinds of figures again, so that the difference shows what
 * repeated opening leaves behind.
 */
#include "bench/modes.h"
#include "bench/program_session.h"
#include "window_controls.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <fstream>
#include <string>

namespace {

// A "Vm...:" line of /proc/self/status, in KiB.
double statusKib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // In "VmRSS:   51200 kB" the text after the colon goes to stod, which skips the blanks and
        // stops at the unit, giving 51200.
        if (line.starts_with(field + ':'))
            return std::stod(line.substr(field.size() + 1));
    }
    fail("no memory figures in /proc/self/status");
}

}  // namespace

Results measureProgramMemory(int argc, char* argv[], int roundTrips)
{
    QApplication application(argc, argv);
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

    Results results;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    results["memory_screen_width"] = { double(screen.width()) };
    results["memory_screen_height"] = { double(screen.height()) };
    results["memory_all_windows_peak_kib"] = { statusKib("VmHWM") };
    results["memory_all_windows_rss_kib"] = { statusKib("VmRSS") };
    // leave() has already run the deferred deletions, so windows that were deleted on closing do
    // not count here.
    results["widgets_after_first_pass"] = { double(QApplication::allWidgets().size()) };
    // Each window waits for its first frame: what a window costs is mostly
    // spent when it is painted.
    for (int trip = 0; trip < roundTrips; ++trip)
        session.leave(session.open(exercises[std::size_t(trip) % exercises.size()], true), true);
    // VmHWM is the high-water mark of the whole process, so it still includes the first pass.
    results["memory_round_trips_peak_kib"] = { statusKib("VmHWM") };
    results["memory_round_trips_rss_kib"] = { statusKib("VmRSS") };
    results["widgets_after_round_trips"] = { double(QApplication::allWidgets().size()) };
    return results;
}
