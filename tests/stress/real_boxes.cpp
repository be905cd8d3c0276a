#include "stress_run.h"

#include "box_watch.h"
#include "input.h"
#include "trail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace stress {

// ---------------------------------------------------------------------------
// Real message boxes

// Far longer than the learner takes (up to 300 ms), far shorter than a hang.
constexpr int boxBoundMs = 5000;

// What the learner does while a message box is open, drawn when it opens: a
// try at the box or at a window that it blocks, and last the answer.
struct StressRun::BoxStep {
    enum class Kind { KeyOnBox, KeyOnWindow, ClickOnWindow, Answer };
    Kind kind;
    int after;  // ms after the step before
    QPointer<QWidget> window;  // the box, or a window that it blocks
    Qt::Key key = Qt::Key_unknown;  // an answer without a key is a click on OK
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPoint point;  // where a click lands
    QString name;  // as the trail shows it
};

struct StressRun::BoxVisit {
    QPointer<QWidget> box;  // as a plain widget, which it stays while it is destroyed
    QPointer<QWidget> over;  // the window that the box stands over
    std::vector<BoxStep> steps;
    QElapsedTimer open;
    bool answered = false;
    bool givenUp = false;  // closed by the run, as no answer closed it
    QStringList log;
};

// The message that the program has just given, shown in a real box over its
// window as the program's own notifier shows it. The learner answers it after
// a while, perhaps trying the box and the windows it blocks first; the box's
// event loop runs all that, and whatever else comes meanwhile.
void StressRun::showInBox()
{
    const RecordingNotifier::Message message = session_->notifier.messages.back();
    BoxVisit visit;
    QObject steps;  // the learner's timers, which end with the box
    const BoxWatch watch(
        openWindows(),
        [this, &visit, &steps](QMessageBox* opened) {
            planBox(visit, opened);
            QTimer::singleShot(boxBoundMs, &steps, [this, &visit] {
                auto* box = qobject_cast<QMessageBox*>(visit.box.data());
                if (!box || !box->isVisible())
                    return;
                fault(QStringLiteral("box left unanswered: %1 still open %2 ms after it opened (%3)")
                        .arg(shown(box->text(), 30))
                        .arg(boxBoundMs)
                        .arg(visit.log.join(QStringLiteral(", "))));
                visit.givenUp = true;
                box->done(QMessageBox::Ok);
            });
            takeBoxStep(visit, steps, 0);
        },
        [this](const QString& what) { fault(what); });
    ++boxesOpen_;
    session_->boxes->message(message.text, message.style, message.title);
    --boxesOpen_;
    ++totals_.boxesShown;
    totals_.longestBoxMs = std::max(totals_.longestBoxMs, visit.open.isValid() ? visit.open.elapsed() : 0);
    trail_.amend(QStringLiteral(", a box: ")
        + (visit.log.isEmpty() ? QStringLiteral("nothing done") : visit.log.join(QStringLiteral(", "))));
    if (!watch.seen())
        fault(QStringLiteral("the message %1 showed no box").arg(shown(message.text, 30)));
    else if (!visit.answered && !visit.givenUp)
        fault(QStringLiteral("the message box %1 closed before the learner answered it").arg(shown(message.text, 30)));
    // The window manager gives the focus back to the window that the box stood over.
    if (!activeProgramWindow() && visit.over && isProgramWindow(visit.over))
        visit.over->activateWindow();
    QMetaObject::invokeMethod(&program(), [this] { checkAfterBox(); }, Qt::QueuedConnection);
}

void StressRun::planBox(BoxVisit& visit, QMessageBox* box)
{
    visit.box = box;
    visit.over = box->parentWidget();
    visit.open.start();
    // Most learners answer at once; some read the message first.
    const int answerAfter = dice_.chance(0.7) ? dice_.between(0, 10) : dice_.between(10, 300);
    std::vector<int> moments(std::size_t(dice_.chance(0.35) ? dice_.between(1, 3) : 0));
    for (int& moment : moments)
        moment = dice_.between(0, answerAfter);
    std::sort(moments.begin(), moments.end());
    int before = 0;
    for (const int moment : moments) {
        visit.steps.push_back(drawTry(box, moment - before));
        before = moment;
    }
    struct Answer {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::array<Answer, 5> answers { {
        { Qt::Key_Return, Qt::NoModifier, "Return" },
        { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
        { Qt::Key_Space, Qt::NoModifier, "Space" },
        { Qt::Key_Escape, Qt::NoModifier, "Escape" },
        { Qt::Key_unknown, Qt::NoModifier, "a click on OK" },
    } };
    const Answer& chosen = answers[std::size_t(dice_.below(int(answers.size())))];
    visit.steps.push_back({ BoxStep::Kind::Answer, answerAfter - before, box, chosen.key, chosen.modifiers, {},
        QString::fromLatin1(chosen.name) });
}

StressRun::BoxStep StressRun::drawTry(QMessageBox* box, int after)
{
    const auto letter = [this] {
        return static_cast<Qt::Key>(
            dice_.chance(0.8) ? dice_.between(Qt::Key_A, Qt::Key_Z) : dice_.between(Qt::Key_0, Qt::Key_9));
    };
    const std::vector<QWidget*> blocked = openWindows();
    const int kind = blocked.empty() ? 0 : dice_.below(4);
    if (kind == 0) {
        // Keys that answer no box with one button.
        const Qt::Key key = dice_.chance(0.2) ? Qt::Key_Tab : letter();
        const Qt::KeyboardModifiers modifiers
            = key != Qt::Key_Tab && dice_.chance(0.5) ? Qt::AltModifier : Qt::NoModifier;
        return { BoxStep::Kind::KeyOnBox, after, box, key, modifiers, {}, keyName(key, modifiers) + " on the box" };
    }
    QWidget* window = dice_.pick(blocked);
    if (kind == 1) {
        const std::vector<QPushButton*> keyed = keyedButtons(window);
        const Qt::Key key = keyed.empty() ? letter() : QKeySequence::mnemonic(dice_.pick(keyed)->text())[0].key();
        return { BoxStep::Kind::KeyOnWindow, after, window, key, Qt::AltModifier, {},
            keyName(key, Qt::AltModifier) + " on " + window->objectName() };
    }
    if (kind == 2) {
        static const std::array<Qt::Key, 5> keys { Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
            Qt::Key_Backspace };
        const Qt::Key key = dice_.chance(0.3) ? letter() : keys[std::size_t(dice_.below(int(keys.size())))];
        return { BoxStep::Kind::KeyOnWindow, after, window, key, Qt::NoModifier, {},
            keyName(key) + " on " + window->objectName() };
    }
    std::vector<QWidget*> targets;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (qobject_cast<QPushButton*>(widget) || isTextBox(widget)))
            targets.push_back(widget);
    }
    if (targets.empty())
        return { BoxStep::Kind::ClickOnWindow, after, window, Qt::Key_unknown, Qt::NoModifier, window->rect().center(),
            "a click on " + window->objectName() };
    QWidget* target = dice_.pick(targets);
    return { BoxStep::Kind::ClickOnWindow, after, window, Qt::Key_unknown, Qt::NoModifier,
        target->mapTo(window, target->rect().center()), "a click on " + describe(target) };
}

// The learner's next step, once its moment comes; nothing more once the box
// has closed. An answer that leaves the box open is followed by Return.
void StressRun::takeBoxStep(BoxVisit& visit, QObject& steps, std::size_t index)
{
    QTimer::singleShot(visit.steps[index].after, &steps, [this, &visit, &steps, index] {
        if (!visit.box || !visit.box->isVisible())
            return;
        const BoxStep step = visit.steps[index];
        visit.log << step.name;
        if (step.kind != BoxStep::Kind::Answer) {
            ++totals_.boxTries;
            tryWhileBoxOpen(step);
            takeBoxStep(visit, steps, index + 1);
            return;
        }
        answerBox(visit, step);
        if (visit.box && visit.box->isVisible()) {
            visit.log.last() += QStringLiteral(" (the box stays open)");
            visit.steps.push_back(
                { BoxStep::Kind::Answer, 20, visit.box.data(), Qt::Key_Return, Qt::NoModifier, {}, "Return" });
            takeBoxStep(visit, steps, index + 1);
        }
    });
}

void StressRun::tryWhileBoxOpen(const BoxStep& step)
{
    if (!step.window)
        return;
    if (step.kind == BoxStep::Kind::ClickOnWindow)
        clickOnWindow(step.window, step.point);
    else
        strokeOnWindow(step.window->windowHandle(), step.key, step.modifiers);
}

void StressRun::answerBox(BoxVisit& visit, const BoxStep& step)
{
    auto* box = qobject_cast<QMessageBox*>(visit.box.data());
    // A key goes where the focus is: to the box once the window system has
    // made it the active window, until then to the window that it blocks.
    if (step.key != Qt::Key_unknown)
        strokeOnWindow(QGuiApplication::focusWindow(), step.key, step.modifiers);
    else if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
        clickOnWindow(box, ok->mapTo(box, ok->rect().center()));
    if (!visit.box || !visit.box->isVisible()) {
        visit.answered = true;
        ++totals_.boxAnswers[step.name];
    }
}

// Once the program has gone on after a box, all holds that holds between
// two events.
void StressRun::checkAfterBox()
{
    if (boxesOpen_ > 0)
        return;
    const QString broken = checkInvariants();
    if (!broken.isEmpty())
        fault(QStringLiteral("after a message box was answered: ") + broken);
}

}  // namespace stress
