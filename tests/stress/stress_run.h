#pragma once

#include "app/program.h"
#include "common/notifier.h"
#include "dice.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"
#include "settings.h"
#include "trail.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Form;
class QMessageBox;
class QObject;
class QPushButton;

namespace stress {

class Watchdog;

// ---------------------------------------------------------------------------
// One run of the program, from start() until it ends.

struct Session {
    Session(std::uint64_t seed, bool realBoxes)
        : boxes(realBoxes ? std::make_unique<MessageBoxNotifier>() : nullptr), random(seed), program(notifier, random)
    {
        QObject::connect(&program, &Program::ended, &program, [this] { ended = true; });
    }

    // Every message is recorded; with real boxes it is then shown in one.
    RecordingNotifier notifier;
    std::unique_ptr<MessageBoxNotifier> boxes;
    SeededRandomSource random;
    Program program;
    bool ended = false;  // the ended signal came
    // The background has opened and has not been closed by "&End" or by the learner.
    bool backgroundExpected = false;
    std::map<QString, QPointer<QWidget>> lastSeen;  // each window as it was last seen open
};

// What the runs of all seeds add up to, for the summary at the end.
struct Totals {
    std::vector<std::uint64_t> seeds;
    int eventsPerSeed = 0;
    std::uint64_t events = 0;
    std::uint64_t programs = 0;
    std::uint64_t messages = 0;
    std::uint64_t beeps = 0;
    std::uint64_t otherCompletions = 0;
    std::uint64_t answersGiven = 0;
    std::uint64_t answersOvertaken = 0;  // the window moved on, or the focus left the box
    std::map<QString, std::uint64_t> eventsByName;
    std::map<QString, qint64> millisecondsByName;
    std::map<QString, std::uint64_t> windowsVisited;
    std::map<int, std::uint64_t> drillsCompleted;  // by exercise number
    std::uint64_t boxesShown = 0;
    std::uint64_t boxTries = 0;  // learner events sent while a box was open
    qint64 longestBoxMs = 0;
    std::map<QString, std::uint64_t> boxAnswers;  // by the answer that closed the box
    std::vector<QString> faults;
};

// ---------------------------------------------------------------------------
// The run of one seed.

// A key with its modifiers, as the trail names it.
struct NamedKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

class StressRun {
public:
    StressRun(std::uint64_t seed, const Settings& settings, Trail& trail, Watchdog& watchdog, Totals& totals)
        : seed_(seed),
          trace_(settings.trace),
          realBoxes_(settings.realBoxes),
          dice_(seed),
          trail_(trail),
          watchdog_(watchdog),
          totals_(totals)
    {
    }
    ~StressRun() { endProgram(); }

    // Runs the events; returns the report of the first fault, or nothing.
    QString run(int count);

private:
    struct Event {
        const char* name;
        double chaoticWeight;  // while the learner tries everything
        double diligentWeight;  // while the learner works through a drill
        bool (StressRun::*possible)() const;
        void (StressRun::*act)();  // calls note() first, with what it is about to do
    };
    static const std::vector<Event>& eventTable();
    const Event& chooseEvent();

    void startProgram();
    void endProgram();
    bool programOver() const;
    QString checkInvariants();  // invariants.cpp
    void takeMessages(const char* eventName);
    void noteVisits();
    QString stateSummary() const;
    QString replay() const;
    QString report(const QString& what) const;
    // The trail entry of the running event.
    void note(const QString& what) { trail_.add(QStringLiteral("#%1 %2").arg(eventNumber_).arg(what)); }
    // What went wrong in the running event, each thing once; in the trail at
    // once too, as the program may not live to the end of the event.
    void fault(const QString& what)
    {
        if (pendingFault_.contains(what))
            return;
        pendingFault_ += (pendingFault_.isEmpty() ? QString() : QStringLiteral("; ")) + what;
        trail_.amend(QStringLiteral(" !! ") + what);
    }

    // What is open (what_is_open.cpp)
    Program& program() const { return session_->program; }
    std::vector<QWidget*> openWindows() const;
    bool isProgramWindow(const QWidget* window) const;
    bool splashShown() const;
    Form* exerciseWindow() const;
    QPushButton* startButton() const;
    QWidget* activeProgramWindow() const;
    QWidget* keyTarget() const;
    QWidget* textBoxInFocus() const;
    std::vector<QPushButton*> buttons(const std::function<bool(const QPushButton*)>& wanted) const;
    std::vector<QPushButton*> plainButtons() const;
    static std::vector<QPushButton*> keyedButtons(const QWidget* window);
    std::vector<QWidget*> textBoxes() const;
    bool drillIdle() const;
    struct Expectation {
        QWidget* window;
        QWidget* box;
        QString text;
        QPushButton* next;
    };
    std::optional<Expectation> expectation() const;

    // Input (learner_input.cpp)
    void bringToFront(QWidget* window);
    void windowManagerStep();
    void click(QWidget* widget);
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void accessKey(QWidget* target, Qt::Key key);
    void finishAnimatedClicks();
    void closePopups();
    void type(const QString& text);
    void paste(QWidget* target, const QString& text);
    void closeWindow(bool byCloseBox);

    // Real message boxes (real_boxes.cpp)
    struct BoxStep;
    struct BoxVisit;
    void showInBox();
    void planBox(BoxVisit& visit, QMessageBox* box);
    BoxStep drawTry(QMessageBox* box, int after);
    void takeBoxStep(BoxVisit& visit, QObject& steps, std::size_t index);
    void tryWhileBoxOpen(const BoxStep& step);
    void answerBox(BoxVisit& visit, const BoxStep& step);
    void checkAfterBox();

    // When each event is possible (event_kinds.cpp)
    bool always() const;
    bool splashTimerDue() const;
    bool hasPlainButton() const;
    bool startPossible() const;
    bool hasJumpButton() const;
    bool menuOpen() const;
    bool hasActiveWindow() const;
    bool hasKeyedButton() const;
    bool activeWindowHasMenuBar() const;
    bool exerciseOpen() const;
    bool aboutOpen() const;
    bool hasKeyTarget() const;
    bool hasInputMethodTarget() const;
    bool hasTextBoxInFocus() const;
    bool gapTextOpen() const;
    bool hasTextBox() const;
    bool answerKnown() const;

    // The events (event_kinds.cpp)
    void splashTimer();
    void clickButton();
    void clickStart();
    void jump();
    void clickEnd();
    void accessKeyEvent();
    void accessKeyPair();
    void menuKey();
    void onTop();
    void aboutItem();
    void clickInformation();
    void typeEvent();
    void inputMethod();
    void pasteEvent();
    void longText();
    void editKey();
    void tab();
    void enter();
    void pressNamedKey(const NamedKey& key);
    void clickGap();
    void pickPerson();
    void typePerson();
    void clickBox();
    void closeByCall();
    void closeByCloseBox();
    void activate();
    void answer();

    const std::uint64_t seed_;
    const bool trace_;
    const bool realBoxes_;
    int boxesOpen_ = 0;
    Dice dice_;
    Trail& trail_;
    Watchdog& watchdog_;
    Totals& totals_;
    std::unique_ptr<Session> session_;
    bool diligent_ = false;
    int eventNumber_ = 0;
    QString pendingFault_;
};

}  // namespace stress
