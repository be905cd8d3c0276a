// The stress run: the whole program, from its start-up splash on, driven by
// seeded random sequences of what a learner can do, every event delivered
// through Qt the way real input comes (mouse clicks, key presses, access keys,
// committed input-method text, the clipboard). After every event the program's
// invariants are checked; a broken one fails the run with the seed and the last
// events. A watchdog thread fails the run with the same printout when one
// event does not end.
//
// Sizes come from the environment:
//   VEMSA_STRESS_EVENTS       events for each seed (default 1500)
//   VEMSA_STRESS_SEEDS        how many seeds (default 2), counted from
//   VEMSA_STRESS_FIRST_SEED   the first seed (default 1)
//   VEMSA_STRESS_SEED         replays this one seed alone
//   VEMSA_STRESS_HANG_SECONDS how long one event may take (default 10)
//   VEMSA_STRESS_TRACE=1      prints every event to stderr as it ends
//   VEMSA_STRESS_REAL_BOXES=1 shows every message in a real message box, as the
//                             program does, which the learner answers with a
//                             key or a click after a while (up to 300 ms),
//                             having perhaps tried the windows it blocks; the
//                             box's own event loop runs whatever input and
//                             timers come meanwhile. A replay draws the same
//                             dice; where a moment decides (a key that comes
//                             before or after a box is answered) the run may
//                             take another path.
//
// The files, one concern each:
//   settings       what the environment asks for
//   trail          the last events, and the last words of a run that dies
//   watchdog       the hang watchdog
//   dice           the seeded choices and the texts the learner types
//   input          input delivered through Qt; controls as the run names them
//   qt_warnings    Qt's warnings, counted
//   box_watch      the watch on an open message box
//   stress_run     one seed's run: sessions, totals, the driver
//   what_is_open   what the run finds open
//   learner_input  how the learner's input reaches the windows
//   event_kinds    the table of what a learner can do, and each kind's action
//   real_boxes     the learner in front of a real message box
//   invariants     the checks after every event

#include "qt_warnings.h"
#include "settings.h"
#include "stress_run.h"
#include "trail.h"
#include "watchdog.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace stress;

class TestStress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void run_data();
    void run();
    void cleanupTestCase();

private:
    Settings settings_;
    Trail trail_;
    std::unique_ptr<Watchdog> watchdog_;
    Totals totals_;
    QElapsedTimer clock_;
};

void TestStress::initTestCase()
{
    settings_ = readSettings();
    totals_.eventsPerSeed = settings_.eventsPerSeed;
    previousHandler = qInstallMessageHandler(countWarning);
    listenForLastWords(trail_);
    watchdog_ = std::make_unique<Watchdog>(std::chrono::seconds(settings_.hangSeconds));
    clock_.start();
}

void TestStress::run_data()
{
    QTest::addColumn<quint64>("seed");
    for (std::uint64_t seed : settings_.seeds)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed);
}

void TestStress::run()
{
    QFETCH(quint64, seed);
    totals_.seeds.push_back(seed);
    QString fault;
    {
        StressRun stress(seed, settings_, trail_, *watchdog_, totals_);
        fault = stress.run(settings_.eventsPerSeed);
    }
    watchdog_->rest();
    if (!fault.isEmpty()) {
        totals_.faults.push_back(fault.section(QLatin1Char('\n'), 0, 0));
        QFAIL(qPrintable(fault));
    }
}

void TestStress::cleanupTestCase()
{
    watchdog_.reset();
    stopListeningForLastWords();
    qInstallMessageHandler(previousHandler);
    const auto line = [](const QString& text) { std::printf("%s\n", qPrintable(text)); };
    const auto counts = [](const auto& map) {
        QStringList parts;
        for (const auto& [name, count] : map)
            parts << QStringLiteral("%1 %2").arg(name).arg(count);
        return parts.join(QStringLiteral(", "));
    };
    QStringList seeds;
    for (std::uint64_t seed : totals_.seeds)
        seeds << QString::number(seed);
    line(QStringLiteral("== Stress run =="));
    line(QStringLiteral("seeds: %1 (%2 events each)").arg(seeds.join(QLatin1Char(' '))).arg(totals_.eventsPerSeed));
    line(QStringLiteral("events run: %1 in %2 program runs, %3 s")
            .arg(totals_.events)
            .arg(totals_.programs)
            .arg(double(clock_.elapsed()) / 1000.0, 0, 'f', 1));
    QStringList kinds;
    for (const auto& [name, count] : totals_.eventsByName)
        kinds << QStringLiteral("%1 %2 (%3 s)")
                     .arg(name)
                     .arg(count)
                     .arg(double(totals_.millisecondsByName[name]) / 1000.0, 0, 'f', 1);
    line(QStringLiteral("events by kind: ") + kinds.join(QStringLiteral(", ")));
    line(QStringLiteral("windows visited: ") + counts(totals_.windowsVisited));
    QStringList drills;
    for (const auto& [exercise, count] : totals_.drillsCompleted)
        drills << QStringLiteral("exercise %1: %2").arg(exercise).arg(count);
    line(QStringLiteral("drills completed: %1; completion messages after other events: %2")
            .arg(drills.isEmpty() ? QStringLiteral("none") : drills.join(QStringLiteral(", ")))
            .arg(totals_.otherCompletions));
    line(QStringLiteral("answers given: %1 (and %2 overtaken: the window moved on or the focus left the box)")
            .arg(totals_.answersGiven)
            .arg(totals_.answersOvertaken));
    line(QStringLiteral("messages recorded: %1, beeps: %2").arg(totals_.messages).arg(totals_.beeps));
    if (settings_.realBoxes) {
        line(QStringLiteral("message boxes shown: %1, the longest open %2 ms; answered by: %3; "
                            "learner events sent while a box was open: %4")
                .arg(totals_.boxesShown)
                .arg(totals_.longestBoxMs)
                .arg(counts(totals_.boxAnswers))
                .arg(totals_.boxTries));
    }
    {
        std::lock_guard lock(warningsMutex);
        QStringList distinct;
        for (const auto& [message, count] : warnings)
            distinct << QStringLiteral("  %1x %2").arg(count).arg(message.left(150));
        line(QStringLiteral("warnings from Qt: %1 distinct").arg(distinct.size()));
        for (const QString& warning : distinct)
            line(warning);
    }
    line(QStringLiteral("faults: %1").arg(totals_.faults.size()));
    for (const QString& fault : totals_.faults)
        line(QStringLiteral("  ") + fault);
    std::fflush(stdout);
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
