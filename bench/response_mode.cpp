/*
 * Times how quickly the exercise windows react, by sending them real key events and watching the
 * recorded messages. One ResponseRun holds the session and gathers the samples: it times keys in a
 * bare window, takes each exercise through typing, wrong answers, right answers and whole drills,
 * then times the bare keys again. Right answers are read from the program's own state, and the
 * number of recorded messages before and after a key tells whether an answer was accepted.
 * Unexpected outcomes end the process through fail(), so no figures come from a run that went
 * astray.
 */
#include "bench/bare_window.h"
#include "bench/modes.h"
#include "bench/program_session.h"

#include "window_controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <string>

namespace {

using Role = ControlRole;

// Everything a key or a click sets going is part of its handling: the
// reactions queued behind it and the repaint it asks for.
void handleDue()
{
    QCoreApplication::processEvents();
}

// The clock stops only after the queued events have been handled, so a sample covers more than the
// call itself. A span of 1,500,000 ns gives 1500.
template <class Step> double microseconds(Step&& step)
{
    const std::int64_t start = monotonicNs();
    step();
    handleDue();
    return static_cast<double>(monotonicNs() - start) / 1000.0;
}

// setPlainText leaves the cursor at the start, so it is moved to the end, where setText on a line
// edit already puts it. Any other kind of widget is left as it is.
void setBoxText(QWidget* box, const QString& text)
{
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlainText(text);
        lines->moveCursor(QTextCursor::End);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    }
}

// Rejections and completions reach the same notifier, so only the opening words tell them apart.
bool isCompletion(const QString& message)
{
    return message.startsWith(QStringLiteral("The exercise has been accomplished"))
        || message.startsWith(QStringLiteral("You have completed the exercise"));
}

// Keys typed into one box before it is emptied again, far below any limit.
constexpr int charactersPerBox = 20;

class ResponseRun {
public:
    ResponseRun(int repetitions, int drills) : repetitions_(repetitions), drills_(drills) { }

    Results run()
    {
        // The bare keys are split around the exercises, so that a drift in the machine's speed
        // shows in the yardstick too: 5 repetitions give 2 before and 3 after.
        measureBareKey(repetitions_ / 2);
        session_.startToMenu();
        for (const Exercise& exercise : exercises)
            measureExercise(exercise);
        measureBareKey(repetitions_ - repetitions_ / 2);
        return results_;
    }

private:
    // The yardstick: the same key into a line edit of a bare window.
    void measureBareKey(int count)
    {
        const std::unique_ptr<QWidget> window = makeBareWindow();
        auto* edit = new QLineEdit(window.get());
        edit->setGeometry(QRect(8, 8, bareWindowSize().width() - 16, 27));
        showBareWindow(*window);
        waitExposed(window.get(), "the bare window never came on screen");
        activateOrFail(window.get());
        edit->setFocus();
        handleDue();
        // The second call appends to the samples of the first, as both use the same name.
        std::vector<double>& samples = results_["response_bare_key_us"];
        for (int i = 0; i < count; ++i) {
            // The box is emptied outside the timed step, before keys 0, 20, 40 and so on.
            if (i % charactersPerBox == 0) {
                edit->clear();
                handleDue();
            }
            samples.push_back(microseconds([edit] { QTest::keyClick(edit, Qt::Key_A); }));
        }
        window->hide();
        handleDue();
    }

    void activateOrFail(QWidget* window)
    {
        // A widget gets the keyboard focus only in the active window, so nothing is typed until
        // activation is confirmed.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 10000))
            fail("a window never became active");
    }

    void measureExercise(const Exercise& exercise)
    {
        exercise_ = &exercise;
        window_ = session_.open(exercise, true);
        activateOrFail(window_);
        const std::string key = "ex" + std::to_string(exercise.number);

        if (!drillRunning())
            startDrill();
        // Adding other names to the map later does not invalidate this reference.
        std::vector<double>& typed = results_["response_type_" + key + "_us"];
        for (int i = 0; i < repetitions_; ++i) {
            // Looked up again for each key, since in exercise 5 the box depends on the current gap
            // index.
            QWidget* box = answerBox();
            if (i % charactersPerBox == 0) {
                setBoxText(box, QString());
                handleDue();
            }
            focus(box);
            typed.push_back(microseconds([box] { QTest::keyClick(box, Qt::Key_A); }));
        }
        setBoxText(answerBox(), QString());

        std::vector<double>& wrong = results_["response_next_wrong_" + key + "_us"];
        for (int i = 0; i < repetitions_; ++i) {
            QWidget* box = answerBox();
            setBoxText(box, wrongAnswer());
            focus(box);
            // A rejection shows as an added message. If the count stays the same, the answer was
            // accepted and the sample would measure the wrong thing.
            const qsizetype before = session_.notifier.messages.size();
            wrong.push_back(microseconds([box] { QTest::keyClick(box, Qt::Key_Return); }));
            if (session_.notifier.messages.size() == before)
                fail("a wrong answer was taken for right");
        }

        std::vector<double>& right = results_["response_next_right_" + key + "_us"];
        // Counts samples, not attempts: the answer that completes a drill brings a message and is
        // not recorded. With 3 repetitions and a drill of 3 answers, the first drill gives two
        // samples, the third answer ends it, and a new drill gives the last sample.
        while (static_cast<int>(right.size()) < repetitions_) {
            if (!drillRunning())
                startDrill();
            QWidget* box = answerBox();
            setBoxText(box, rightAnswer());
            focus(box);
            const qsizetype before = session_.notifier.messages.size();
            const double elapsed = microseconds([box] { QTest::keyClick(box, Qt::Key_Return); });
            const auto& messages = session_.notifier.messages;
            if (messages.size() == before)
                right.push_back(elapsed);
            else if (!isCompletion(messages.back().text))
                fail("a right answer was rejected");
        }

        // Switched only now, so the single-step samples above come before the change and the whole
        // drills after it.
        chooseExtendedVariant();
        std::vector<double>& drill = results_["response_drill_" + key + "_ms"];
        // wholeDrill() gives microseconds; the division turns them into the milliseconds of the
        // figure's name.
        for (int i = 0; i < drills_; ++i)
            drill.push_back(wholeDrill() / 1000.0);

        session_.leave(window_, true);
        window_ = nullptr;
    }

    // From Start to the message that the exercise has been accomplished.
    double wholeDrill()
    {
        // Taken before Start, so that a message brought by starting also counts as new.
        const qsizetype before = session_.notifier.messages.size();
        const std::int64_t start = monotonicNs();
        startDrill();
        // The bound keeps a drill that makes no progress from looping forever; one that needs more
        // than 1000 answers ends in fail() as well.
        for (int step = 0; step < 1000; ++step) {
            QWidget* box = answerBox();
            setBoxText(box, rightAnswer());
            focus(box);
            QTest::keyClick(box, Qt::Key_Return);
            handleDue();
            const auto& messages = session_.notifier.messages;
            // Completion is tested first because it adds a message just as a rejection does; a new
            // message that gets past this test is an error.
            if (messages.size() > before && isCompletion(messages.back().text))
                return static_cast<double>(monotonicNs() - start) / 1000.0;
            if (messages.size() > before)
                fail("a right answer was rejected during a drill");
        }
        fail("a drill never came to its end");
    }

    // Enter goes to the default button only while no button has the focus.
    void focus(QWidget* box)
    {
        // Skipped when the box already has the focus, which matters in wholeDrill(), where this
        // call falls inside the timed span.
        if (QApplication::focusWidget() != box) {
            box->setFocus();
            handleDue();
        }
    }

    QPushButton* start() const { return window_->findChild<QPushButton*>(QStringLiteral("Command1")); }

    void startDrill()
    {
        start()->click();
        handleDue();
    }

    // Whether a drill is under way: Start is disabled in exercises 1 to 3; in
    // exercise 5 a started drill has gaps open.
    bool drillRunning()
    {
        if (exercise_->window != WindowId::gapText)
            return !start()->isEnabled();
        const QList<OneLineTextBox*> gaps = gapBoxes(window_);
        return !session_.program.gapTextState().answers.front().isEmpty()
            && std::any_of(gaps.begin(), gaps.end(), [](const OneLineTextBox* gap) { return gap->isEnabled(); });
    }

    // Exercise 5 has a single variant.
    void chooseExtendedVariant()
    {
        if (exercise_->window != WindowId::gapText)
            buttonOf(window_, NamedControl::plusButton)->click();
        handleDue();
    }

    QWidget* answerBox()
    {
        // The windows without an answer box are named instead of covered by a default, so that a
        // compiler can warn when a new WindowId is not handled.
        switch (exercise_->window) {
        case WindowId::modalForm:
        case WindowId::signQuestions:
            return controlOf(window_, Role::answerBox);
        case WindowId::gapText:
            return gapBox(window_, session_.program.gapTextState().gapIndex);
        case WindowId::background:
        case WindowId::about:
        case WindowId::menu:
            break;
        }
        fail("no answer box");
    }

    // The answer the window expects now, read from its state as a learner who
    // knows every answer would give it.
    QString rightAnswer()
    {
        Program& program = session_.program;
        switch (exercise_->number) {
        case 1:
            return program.modalFormState().expectedAnswer;
        case 2: {
            const SignQuestionState& state = program.signQuestionState();
            const auto item = std::size_t(state.itemIndex);
            // The no-answers apply only when the variant is extended and prohibition is chosen; in
            // the other combinations the yes-answers do, at the same item index.
            return state.variant == Variant::extended && state.signChoice == SignChoice::prohibition
                ? state.noAnswers[item]
                : state.yesAnswers[item];
        }
        case 3:
            return program.signQuestionState().gapAnswers[std::size_t(program.signQuestionState().itemIndex)];
        // The exercises table holds the numbers 1, 2, 3 and 5, so this is exercise 5.
        default:
            return program.gapTextState().answers[std::size_t(program.gapTextState().gapIndex)];
        }
    }

    // Wrong, and well formed where the window also checks the form: exercise 2
    // wants a capital and a full stop.
    QString wrongAnswer() const { return exercise_->number == 2 ? QStringLiteral("Rossz.") : QStringLiteral("Rossz"); }

    int repetitions_;
    int drills_;
    // Its constructor does the application-wide set-up, so the QApplication has to exist before a
    // ResponseRun is made.
    ProgramSession session_;
    Results results_;
    // This and window_ are set at the start of measureExercise(), and the helpers that find boxes
    // and answers rely on them.
    const Exercise* exercise_ = nullptr;
    Form* window_ = nullptr;
};

}  // namespace

Results measureResponse(int argc, char* argv[], int repetitions, int drills)
{
    QApplication application(argc, argv);
    return ResponseRun(repetitions, drills).run();
}
