/*
 * Checks whether a beep has sounded by the time a particular message box appears, in exercises 1,
 * 2, 3 and 5. Each data row gives an exercise, an action, the beginning of the expected message
 * and whether a beep is due. The test opens the exercise from the menu, presses its first button,
 * then performs the action with simulated clicks and keys. Meanwhile a callback in the notifier
 * logs the boxes as they come up, and the expected one is looked up in that log.
 */
#include "program_fixture.h"
#include "windows.h"

#include <QPushButton>
#include <QTest>

namespace {

// What the learner does before the box comes up.
enum class Action { wrongAnswer, smallFirstLetter, noFullStop, wholeRun, solution, help };

// Each box as it came up, and whether its beep had sounded by then: since the
// action began for the first box, since the box before for the others.
struct ShownBox {
    QString text;
    bool beeped;
};

// The button is found by its object name, so renaming it in the form breaks the lookup. The second
// round of events gives work scheduled during the first its turn.
void pressButton(Form* window, const char* name)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The answer on show, typed and entered; what the action makes of it.
void enter(ProgramFixture& f, int exercise, Action action)
{
    // The answer goes to whatever has the focus, so the exercise must have put it in the answer
    // box. A failed check here returns from this helper only; the calling test goes on.
    QWidget* box = QApplication::focusWidget();
    QVERIFY(box);
    QString answer = f.rightAnswer(exercise);
    // For exercise 2 the wrong answer has its capital and full stop, so that neither of those
    // warnings is what the row meets. With wholeRun none of the branches applies and the right
    // answer is entered unchanged.
    if (action == Action::wrongAnswer)
        answer = exercise == 2 ? QStringLiteral("Rossz.") : QStringLiteral("rossz");
    else if (action == Action::smallFirstLetter)
        answer = answer.left(1).toLower() + answer.mid(1);
    else if (action == Action::noFullStop)
        answer.chop(1);
    setBoxText(box, answer);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

// A beep belongs to its message: it sounds as the box appears, not once the
// learner has closed it. The recorder notes at each box whether its beep has
// sounded yet.
class TestBeeps : public QObject {
    Q_OBJECT
private slots:
    void aBeepSoundsAsItsBoxAppears_data();
    void aBeepSoundsAsItsBoxAppears();
};

void TestBeeps::aBeepSoundsAsItsBoxAppears_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("beeped");
    const QString wrong = "It's wrong. Try again. Pay attention to the spelling too.";
    const QString capital = "Attention to capital letters!";
    const QString fullStop = "Don't forget to use a full stop at the end of the sentence.";
    // Messages are matched by their beginning, so a row may give only the first words.
    QTest::addRow("exercise 1, a wrong answer") << 1 << Action::wrongAnswer << "Sorry, it's wrong" << true;
    QTest::addRow("exercise 2, a wrong answer") << 2 << Action::wrongAnswer << wrong << true;
    QTest::addRow("exercise 3, a wrong answer") << 3 << Action::wrongAnswer << wrong << true;
    QTest::addRow("exercise 5, a wrong answer") << 5 << Action::wrongAnswer << "Sorry, it's wrong" << true;
    QTest::addRow("exercise 2, the capital warning") << 2 << Action::smallFirstLetter << capital << true;
    QTest::addRow("exercise 2, the full-stop warning") << 2 << Action::noFullStop << fullStop << false;
    QTest::addRow("exercise 1, the end of the run")
        << 1 << Action::wholeRun << "The exercise has been accomplished" << false;
    QTest::addRow("exercise 2, the end of the run")
        << 2 << Action::wholeRun << "The exercise has been accomplished" << false;
    // Among the run endings listed here, exercise 3's is the one that expects a beep.
    QTest::addRow("exercise 3, the end of the run")
        << 3 << Action::wholeRun << "The exercise has been accomplished" << true;
    QTest::addRow("exercise 5, the end of the run")
        << 5 << Action::wholeRun << "You have completed the exercise" << false;
    for (int exercise : { 1, 2, 5 }) {
        QTest::addRow("exercise %d, Solution", exercise)
            << exercise << Action::solution << "The correct solution is: " << false;
        QTest::addRow("exercise %d, Help", exercise) << exercise << Action::help << "Click" << false;
    }
}

void TestBeeps::aBeepSoundsAsItsBoxAppears()
{
    QFETCH(int, exercise);
    QFETCH(Action, action);
    QFETCH(QString, message);
    QFETCH(bool, beeped);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(window && activate(window));
    QList<ShownBox> shown;
    int beepsBefore = 0;
    f.notifier.whileShown = [&] {
        // The baseline moves up at each box, so a beep counts for one box only. If the count goes
        // from 1 to 2 before the first box and stays at 2, the first is marked as beeped and the
        // second is not.
        shown.append({ f.notifier.messages.last().text, f.notifier.beeps > beepsBefore });
        beepsBefore = f.notifier.beeps;
    };
    pressButton(window, "Command1");
    // Boxes and beeps caused by pressing Command1 are dropped, so that the log starts with the
    // action under test.
    shown.clear();
    beepsBefore = f.notifier.beeps;
    // The same name means different things in different windows: Command4 is Solution in exercises
    // 1 and 5 but Help in exercise 2.
    const char* solutionButton = exercise == 2 ? "Command8" : "Command4";
    const char* helpButton = exercise == 1 ? "Command12" : exercise == 2 ? "Command4" : "Command9";
    switch (action) {
    case Action::solution:
        pressButton(window, solutionButton);
        break;
    case Action::help:
        pressButton(window, helpButton);
        break;
    case Action::wholeRun:
        // Right answers are entered until the first box comes up. The limit of 50 stops the loop
        // if none ever does.
        for (int answers = 0; answers < 50 && shown.isEmpty(); ++answers)
            enter(f, exercise, Action::wholeRun);
        break;
    default:
        enter(f, exercise, action);
    }
    // The whole log is searched, as an action may raise other boxes before the expected one. The
    // check that follows leaves the test before a missing entry could be dereferenced.
    const auto box = std::find_if(
        shown.begin(), shown.end(), [&message](const ShownBox& b) { return b.text.startsWith(message); });
    QVERIFY2(box != shown.end(), qPrintable(message));
    QCOMPARE(box->beeped, beeped);
}

QTEST_MAIN(TestBeeps)
#include "tst_beeps.moc"
