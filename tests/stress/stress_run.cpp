/*
 * Plays randomly drawn events against the program and checks it after each one, until the first
 * fault or the requested count. Each round draws an event by weight, performs it, lets the program
 * settle, collects its messages and checks the invariants. The session holds the program under
 * test and is replaced once that program has ended or has no window open. The event choice and
 * each program's own seed are drawn from the same dice, so a seed and an event number identify a
 * failing run.
 */
#include "stress_run.h"

#include "input.h"
#include "trail.h"
#include "watchdog.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace stress {

namespace {

// A message that tells the learner that a drill is done.
bool isCompletion(const QString& message)
{
    return message.startsWith(QStringLiteral("The exercise has been accomplished"))
        || message.startsWith(QStringLiteral("You have completed the exercise"));
}

}  // namespace

QString StressRun::run(int count)
{
    startProgram();
    for (eventNumber_ = 1; eventNumber_ <= count; ++eventNumber_) {
        if (programOver()) {
            // The old session must go first: startProgram() constructs the new one before its
            // assignment would release the old, so two programs would live at once.
            endProgram();
            startProgram();
        }
        // Now and then the learner changes from trying everything to working
        // through a drill, and back.
        if (dice_.chance(diligent_ ? 1.0 / 150 : 1.0 / 400))
            diligent_ = !diligent_;
        const Event& event = chooseEvent();
        watchdog_.begin(
            QStringLiteral("seed %1, event %2 (%3)").arg(seed_).arg(eventNumber_).arg(QLatin1String(event.name)));
        // Set before the event acts, as the program may not live to the end of it.
        trail_.setReplay(replay());
        pendingFault_.clear();
        QElapsedTimer clock;
        clock.start();
        (this->*event.act)();
        settle();
        windowManagerStep();
        // A menu the event left open (Enter on the menu bar opens one) is
        // dismissed by the learner before anything else.
        closePopups();
        ++totals_.events;
        ++totals_.eventsByName[QString::fromLatin1(event.name)];
        totals_.millisecondsByName[QString::fromLatin1(event.name)] += clock.elapsed();
        takeMessages(event.name);
        trail_.amend(QStringLiteral(" => ") + stateSummary());
        if (trace_)
            std::fprintf(stderr, "%s\n", trail_.newest().c_str());
        // A fault noted while the event ran is reported alone; the invariants are then not
        // checked.
        const QString broken = pendingFault_.isEmpty() ? checkInvariants() : pendingFault_;
        if (broken.isEmpty()) {
            // This must follow checkInvariants(), which recognises a newly opened menu by its
            // differing from the window last seen.
            noteVisits();
            continue;
        }
        return report(broken);
    }
    return {};
}

QString StressRun::replay() const
{
    // The event number serves as the event count, so a replay stops at the failing event: seed 7,
    // event 42 gives VEMSA_STRESS_SEED=7 VEMSA_STRESS_EVENTS=42.
    return QStringLiteral(
        "Seed %1, event %2. Replay: VEMSA_STRESS_SEED=%1 VEMSA_STRESS_EVENTS=%2 %3tests/stress/tst_stress")
        .arg(seed_)
        .arg(eventNumber_)
        .arg(realBoxes_ ? QStringLiteral("VEMSA_STRESS_REAL_BOXES=1 ") : QString());
}

QString StressRun::report(const QString& what) const
{
    return QStringLiteral("STRESS FAULT: seed %1, event %2: %3\n%4\nThe last events, oldest first:\n%5")
        .arg(seed_)
        .arg(eventNumber_)
        .arg(what, replay(), QString::fromStdString(trail_.text()));
}

const StressRun::Event& StressRun::chooseEvent()
{
    // Each candidate is stored with the running total of the weights so far. Weights 2, 3 and 5
    // give 2, 5 and 10; a draw of 4 passes the first and takes the second.
    std::vector<std::pair<const Event*, double>> candidates;
    double total = 0;
    for (const Event& event : eventTable()) {
        const double weight = diligent_ ? event.diligentWeight : event.chaoticWeight;
        if (weight > 0 && (this->*event.possible)()) {
            total += weight;
            candidates.emplace_back(&event, total);
        }
    }
    // Closing a window is always possible while the program runs.
    const double drawn = dice_.unit() * total;
    for (const auto& [event, upTo] : candidates) {
        if (drawn < upTo)
            return *event;
    }
    return *candidates.back().first;
}

void StressRun::startProgram()
{
    const std::uint64_t programSeed = dice_.bits();
    ++totals_.programs;
    watchdog_.begin(QStringLiteral("seed %1, start of a program").arg(seed_));
    trail_.add(
        QStringLiteral("-- seed %1: a new program starts, its random source seeded %2").arg(seed_).arg(programSeed));
    session_ = std::make_unique<Session>(programSeed, realBoxes_);
    // Connected before start(), so that messages given during the start get a box too.
    if (realBoxes_)
        session_->notifier.whileShown = [this] { showInBox(); };
    session_->program.start();
    settle();
    noteVisits();
}

void StressRun::endProgram()
{
    if (!session_)
        return;
    // Pending work runs while the program still exists; the second call handles what its
    // destruction leaves queued.
    settle();
    session_.reset();
    settle();
}

bool StressRun::programOver() const
{
    return session_->ended || openWindows().empty();
}

// ---------------------------------------------------------------------------
// After each event

void StressRun::takeMessages(const char* eventName)
{
    RecordingNotifier& notifier = session_->notifier;
    // Only a completion during an "answer" event counts for its exercise; those reached by other
    // events are totalled apart.
    const bool answering = qstrcmp(eventName, "answer") == 0;
    for (const RecordingNotifier::Message& message : notifier.messages) {
        ++totals_.messages;
        trail_.amend(QStringLiteral(" msg(%1) %2").arg(int(message.style)).arg(shown(message.text, 30)));
        if (isCompletion(message.text)) {
            if (answering)
                ++totals_.drillsCompleted[program().state().exerciseNo];
            else
                ++totals_.otherCompletions;
        }
    }
    totals_.beeps += std::uint64_t(notifier.beeps);
    notifier.messages.clear();
    notifier.beeps = 0;
}

void StressRun::noteVisits()
{
    for (QWidget* window : openWindows()) {
        // The pointer turns null when its window is destroyed, so a new window of the same name
        // counts as another visit, even at the same address.
        QPointer<QWidget>& last = session_->lastSeen[window->objectName()];
        if (last != window) {
            ++totals_.windowsVisited[window->objectName()];
            last = window;
        }
    }
}

}  // namespace stress
