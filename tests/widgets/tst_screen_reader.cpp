#include "common/announcer.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "windows.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What the window's screen reader was last told, without the focus moving.
QString announced(const QWidget* window)
{
    const auto* announcer = window->findChild<Announcer*>();
    return announcer ? announcer->shownText() : QString();
}

QString description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

void click(const QWidget* window, const char* button)
{
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The window opened and active, what it told as it opened sent: what the
// learner does next is told on its own.
Form* openActive(ProgramFixture& f, int exercise)
{
    Form* window = f.openFromMenu(exercise);
    if (!window || !activate(window))
        return nullptr;
    QCoreApplication::processEvents();
    return window;
}

}  // namespace

// What a learner who works by ear hears of each window besides the focused
// control: the task as a window opens, the key table, the menu's tasks, the
// pre-filled answer, a right answer, the sentence of each gap of exercise 5,
// and the person box's name.
class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void aWindowTellsItsTaskAsItOpens_data();
    void aWindowTellsItsTaskAsItOpens();
    void theTaskTellsTheKeysAndF1TellsItAgain_data();
    void theTaskTellsTheKeysAndF1TellsItAgain();
    void aRightAnswerIsToldBeforeItsMessages_data();
    void aRightAnswerIsToldBeforeItsMessages();
    void theEndOfARunIsToldOnceTheWindowIsActiveAgain_data();
    void theEndOfARunIsToldOnceTheWindowIsActiveAgain();
    void showingTheWindowAgainSaysNothingAgain_data();
    void showingTheWindowAgainSaysNothingAgain();
    void startInExercise5TellsTheGapWithTheFocus_data();
    void startInExercise5TellsTheGapWithTheFocus();
    void switchingBetweenExercises2And3TellsTheNewTask();
    void charTellsTheKeyTable_data();
    void charTellsTheKeyTable();
    void menuButtonsAreHeardWithTheirTask_data();
    void menuButtonsAreHeardWithTheirTask();
    void aNewItemTellsWhatTheBoxAlreadyHolds_data();
    void aNewItemTellsWhatTheBoxAlreadyHolds();
    void aRightAnswerIsConfirmedWithTheNextItem();
    void aGapAcceptedIsConfirmed_data();
    void aGapAcceptedIsConfirmed();
    void aGapIsHeardWithItsSentence_data();
    void aGapIsHeardWithItsSentence();
    void aGapsSentenceFollowsThePersonAndTheGapsDone();
    void thePersonBoxIsNamedAndTheWayThereIsTold();
    void anAnnouncementIsToldInRunsOfOneLanguage();
    void f1TellsTheKeysAsTheyAreNow_data();
    void f1TellsTheKeysAsTheyAreNow();
    void plusTellsTheVariantItChose_data();
    void plusTellsTheVariantItChose();
};

void TestScreenReader::aWindowTellsItsTaskAsItOpens_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("task");
    QTest::addRow("exercise 1") << 1 << "Exercise 1: Write the \"-hat/-het\" modal form of the verbs.";
    QTest::addRow("exercise 2") << 2 << "Exercise 2: Answer the questions according to the signs.";
    QTest::addRow("exercise 3") << 3 << "Exercise 3: Put in the missing word or suffix.";
    QTest::addRow("exercise 5") << 5 << "Exercise 5: Put in the missing words and suffixes.";
}

void TestScreenReader::aWindowTellsItsTaskAsItOpens()
{
    QFETCH(int, exercise);
    QFETCH(QString, task);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    QVERIFY2(announced(window).startsWith(task), qPrintable(announced(window)));
    QVERIFY(announced(window).contains("Alt+S starts"));
    // Not the window's description: a screen reader reads that again each
    // time the window becomes active, after every message box.
    QVERIFY2(description(window).isEmpty(), qPrintable(description(window)));
}

// The spoken task ends with the access keys of the window's buttons, in the
// captions' own letters, and Escape, which goes back to the box; F1 says it
// again.
void TestScreenReader::theTaskTellsTheKeysAndF1TellsItAgain_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("keys");
    QTest::addRow("exercise 1") << 1
                                << "Keys: Alt+S Start, Alt+O Solution, Alt+H Help, Alt+N Next, Alt+C Char, Alt+E Exit, "
                                   "Escape back to where you type. F1 says this again.";
    QTest::addRow("exercise 2") << 2
                                << "Keys: Alt+S Start, Alt+L Solution, Alt+H Help, Alt+N Next, Alt+C Char, Alt+E Exit, "
                                   "Escape back to where you type. F1 says this again.";
    QTest::addRow("exercise 5") << 5
                                << "Keys: Alt+S Start, Alt+O Solution, Alt+H Help, Alt+N Next, Alt+C Char, Alt+E Exit, "
                                   "Escape back to where you type. F1 says this again.";
}

void TestScreenReader::theTaskTellsTheKeysAndF1TellsItAgain()
{
    QFETCH(int, exercise);
    QFETCH(QString, keys);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    const QString task = announced(window);
    QVERIFY2(task.endsWith(keys), qPrintable(task));
    QCoreApplication::processEvents();
    Announcer::of(window)->announce(QStringLiteral("Something else."));
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(announced(window), task);
}

// A right answer is told before the message box that follows it (a warning
// about its capital, the end of the run), and the run's end with the key that
// starts it again. Each answer goes in with a small first letter, which
// exercise 2 (and exercise 3 at a sentence's start) puts right with a warning.
void TestScreenReader::aRightAnswerIsToldBeforeItsMessages_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 5") << 5;
}

void TestScreenReader::aRightAnswerIsToldBeforeItsMessages()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    QStringList toldWhileShown;
    f.notifier.whileShown = [&] { toldWhileShown << announced(window); };
    const auto runEnded = [&f] {
        return !f.notifier.messages.isEmpty()
            && f.notifier.messages.last().text.startsWith(f.notifier.messages.last().text.contains("accomplished")
                    ? "The exercise has been accomplished"
                    : "You have completed the exercise");
    };
    click(window, "Command1");
    for (int answers = 0; !runEnded() && answers < 50; ++answers) {
        QWidget* box = QApplication::focusWidget();
        const QString right = f.rightAnswer(exercise);
        setBoxText(box, exercise == 2 ? right.left(1).toLower() + right.mid(1) : right);
        const qsizetype shownBefore = f.notifier.messages.size();
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (qsizetype m = shownBefore; m < f.notifier.messages.size(); ++m)
            QVERIFY2(
                toldWhileShown[m] == "Right.", qPrintable(f.notifier.messages[m].text + " / " + toldWhileShown[m]));
        // After a warning the screen reader reads the answer box with its
        // new item as the window becomes active again: nothing more is told.
        if (f.notifier.messages.size() > shownBefore && !runEnded())
            QVERIFY2(announced(window) == "Right.", qPrintable(announced(window)));
    }
    QVERIFY(runEnded());
    // The box of the run's end is recorded, not shown: the restart key is told
    // in the same pass as "Right.", after it.
    QCOMPARE(announced(window), "Right. Alt+R restarts the exercise.");
}

// A message box closes, and the window manager may make the exercise window
// active again only a moment later. What the reaction says after the box
// waits until then: the key of Restart is told once the window is active
// again, where the focus is as the run's end leaves it.
void TestScreenReader::theEndOfARunIsToldOnceTheWindowIsActiveAgain_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("focused");
    // Exercise 1's Next puts the focus back into the answer box after the end
    // of its run; exercise 3's end gives it to Restart.
    QTest::addRow("exercise 1") << 1 << "Text1";
    QTest::addRow("exercise 3") << 3 << "Command1";
}

void TestScreenReader::theEndOfARunIsToldOnceTheWindowIsActiveAgain()
{
    QFETCH(int, exercise);
    QFETCH(QString, focused);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    QWidget elsewhere;
    f.notifier.whileShown = [&] {
        elsewhere.show();
        QVERIFY(activate(&elsewhere));
    };
    click(window, "Command1");
    QWidget* box = window->findChild<QWidget*>("Text1");
    for (int answers = 0; f.notifier.messages.isEmpty() && answers < 50; ++answers) {
        setBoxText(box, f.rightAnswer(exercise));
        QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    }
    QCOMPARE(f.notifier.messages.size(), 1);
    QVERIFY(!window->isActiveWindow());
    QVERIFY(announced(window) != "Alt+R restarts the exercise.");
    QVERIFY(activate(window));
    QCOMPARE(announced(window), "Alt+R restarts the exercise.");
    WAIT_COMPARE(QApplication::focusWidget(), window->findChild<QWidget*>(focused));
}

// A notification shown again is read again: showing the window anew, as
// keeping it on top does, must not show the last one again.
void TestScreenReader::showingTheWindowAgainSaysNothingAgain_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
    QTest::addRow("exercise 5") << 5;
}

void TestScreenReader::showingTheWindowAgainSaysNothingAgain()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    auto* window = qobject_cast<Form*>(openActive(f, exercise));
    QVERIFY(window);
    click(window, "Command1");
    QVERIFY(!announced(window).isEmpty());
    QAction* onTop = window->findChild<QAction*>("mnuOntop");
    QVERIFY(onTop);
    onTop->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(announced(window), QString());
}

// With the focus in Gap 1 as the window opens, Alt+S gives Start the focus
// and puts it back at once, which a screen reader does not hear as a move:
// the gap is told, with what Start has put in it. From the Start button the
// focus moves into the gap, which the screen reader reads itself.
void TestScreenReader::startInExercise5TellsTheGapWithTheFocus_data()
{
    QTest::addColumn<bool>("fromGap");
    QTest::addRow("Alt+S in Gap 1") << true;
    QTest::addRow("Alt+S on Start") << false;
}

void TestScreenReader::startInExercise5TellsTheGapWithTheFocus()
{
    QFETCH(bool, fromGap);
    ProgramFixture f;
    Form* window = openActive(f, 5);
    QVERIFY(window);
    auto* gap = window->findChild<OneLineTextBox*>("Text1_0");
    WAIT_COMPARE(QApplication::focusWidget(), gap);
    if (!fromGap)
        window->findChild<QPushButton*>("Command1")->setFocus();
    const QString task = announced(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), gap);
    QVERIFY2(description(gap).endsWith("In the gap: nem."), qPrintable(description(gap)));
    QCOMPARE(announced(window), fromGap ? "Gap 1. " + description(gap) : task);
}

void TestScreenReader::switchingBetweenExercises2And3TellsTheNewTask()
{
    ProgramFixture f;
    Form* window = openActive(f, 2);
    QVERIFY(window);
    click(window, "Command7");
    QVERIFY2(
        announced(window).startsWith("Exercise 3: Put in the missing word or suffix."), qPrintable(announced(window)));
    QVERIFY(description(window).isEmpty());
    QCoreApplication::processEvents();
    click(window, "Command6");
    QVERIFY2(announced(window).startsWith("Exercise 2: Answer the questions according to the signs."),
        qPrintable(announced(window)));
}

void TestScreenReader::charTellsTheKeyTable_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("charButton");
    QTest::addRow("exercise 1") << 1 << "Command11";
    QTest::addRow("exercise 2") << 2 << "Command9";
    QTest::addRow("exercise 5") << 5 << "Command10";
}

void TestScreenReader::charTellsTheKeyTable()
{
    QFETCH(int, exercise);
    QFETCH(QString, charButton);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    click(window, qPrintable(charButton));
    const QString said = announced(window);
    QVERIFY2(said.startsWith("Keys for the accented letters"), qPrintable(said));
    // Each letter with the name of its key.
    for (const char* pair : { "á apostrophe", "é semicolon", "í backquote", "ó equals sign", "ö zero",
             "ő left square bracket", "ú right square bracket", "ü minus", "ű backslash" })
        QVERIFY2(said.contains(QString::fromUtf8(pair)), pair);
}

void TestScreenReader::menuButtonsAreHeardWithTheirTask_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("task");
    QTest::addRow("1") << 1 << "Write the \"-hat/-het\" modal form of the verbs.";
    QTest::addRow("2") << 2 << "Answer the qustions according to the signs. (-hat/-het)";
    QTest::addRow("3") << 3 << "Put in the missing word or suffix.";
    QTest::addRow("5") << 5 << "Put in the missing words and suffixis.";
}

void TestScreenReader::menuButtonsAreHeardWithTheirTask()
{
    QFETCH(int, exercise);
    QFETCH(QString, task);
    ProgramFixture f;
    MainMenu* menu = f.openMenu();
    QCOMPARE(description(menu->exerciseButton(exercise)), task);
}

void TestScreenReader::aNewItemTellsWhatTheBoxAlreadyHolds_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
    QTest::addRow("exercise 3") << 3;
}

// The announcement of an item ends with what the answer box holds, where it
// holds anything; over a whole drill, so that exercise 3's items with a
// pre-filled stem and those without both come up.
void TestScreenReader::aNewItemTellsWhatTheBoxAlreadyHolds()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    QWidget* box = window->findChild<QWidget*>("Text1");
    const auto held = [box] { return boxText(box).trimmed(); };
    auto* next = window->findChild<QPushButton*>("Command2");
    click(window, "Command1");
    int withPreFill = 0;
    for (int answers = 0; next->isEnabled() && answers < 50; ++answers) {
        const QString said = announced(window);
        QVERIFY2(said.contains(description(box)), qPrintable(said));
        if (held().isEmpty()) {
            QVERIFY2(!said.contains("Already in the box"), qPrintable(said));
        } else {
            QVERIFY2(said.endsWith(" Already in the box: " + held() + "."), qPrintable(said));
            ++withPreFill;
        }
        setBoxText(box, f.rightAnswer(exercise));
        QCoreApplication::processEvents();
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QVERIFY(!next->isEnabled());
    QCOMPARE(withPreFill > 0, exercise != 2);
}

// "Right." comes first, then the next item; a right answer after a wrong one
// says that the item comes again.
void TestScreenReader::aRightAnswerIsConfirmedWithTheNextItem()
{
    ProgramFixture f;
    auto* window = qobject_cast<ModalFormWindow*>(openActive(f, 1));
    QVERIFY(window);
    click(window, "Command1");
    QVERIFY(!announced(window).startsWith("Right."));
    auto* box = window->findChild<QPlainTextEdit*>("Text1");
    box->setPlainText("wrong");
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!announced(window).startsWith("Right."));
    // Right after a wrong try: the item is starred in the log and comes again.
    QCoreApplication::processEvents();
    box->setPlainText(f.program->modalFormState().expectedAnswer);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(announced(window).startsWith("Right. It comes again later. " + description(box)),
        qPrintable(announced(window)));
    // Right at the first try: done with.
    QCoreApplication::processEvents();
    box->setPlainText(f.program->modalFormState().expectedAnswer);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(announced(window).startsWith("Right. " + description(box)), qPrintable(announced(window)));
}

void TestScreenReader::aGapAcceptedIsConfirmed_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addRow("by Enter") << false;
    QTest::addRow("by leaving the gap with Tab") << true;
}

void TestScreenReader::aGapAcceptedIsConfirmed()
{
    QFETCH(bool, byTab);
    ProgramFixture f;
    Form* window = openActive(f, 5);
    QVERIFY(window);
    click(window, "Command1");
    auto* gap = window->findChild<OneLineTextBox*>("Text1_0");
    QCOMPARE(QApplication::focusWidget(), gap);
    const QString before = announced(window);
    QTest::keyClick(gap, Qt::Key_Backspace);
    QCOMPARE(announced(window), before);
    gap->selectAll();
    QTest::keyClicks(gap, "nincs");
    QTest::keyClick(gap, byTab ? Qt::Key_Tab : Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(announced(window), "Right.");
    QVERIFY(!gap->isEnabled());
}

void TestScreenReader::aGapIsHeardWithItsSentence_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("heard");
    // After Start for "Mari", each gap with the base forms around it.
    QTest::addRow("the first gap") << 0 << "Mari ma (gap) jó. In the gap: nem.";
    QTest::addRow("a gap before the full stop") << 3 << "Fáj a fej és (gap). In the gap: a gyomor.";
    QTest::addRow("after a comma") << 5 << "Étvágy sincs, (gap) eszik. In the gap: nem tud.";
    QTest::addRow("a sentence that starts inside a fixed word") << 8 << "Délután (gap) megy. In the gap: orvos.";
    QTest::addRow("an empty gap") << 16 << "Nem tud olvas sem, (gap) a szem is fáj. In the gap: nothing.";
    QTest::addRow("the last gap") << 23 << "Nem szeret beteg (gap). In the gap: nothing.";
}

void TestScreenReader::aGapIsHeardWithItsSentence()
{
    QFETCH(int, gap);
    QFETCH(QString, heard);
    ProgramFixture f;
    Form* window = openActive(f, 5);
    QVERIFY(window);
    click(window, "Command1");
    auto* box = window->findChild<OneLineTextBox*>(QStringLiteral("Text1_%1").arg(gap));
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(description(box), heard);
}

void TestScreenReader::aGapsSentenceFollowsThePersonAndTheGapsDone()
{
    ProgramFixture f;
    auto* window = qobject_cast<GapTextWindow*>(openActive(f, 5));
    QVERIFY(window);
    auto* person = window->findChild<QComboBox*>("Combo1");
    person->setCurrentIndex(2);
    emit person->activated(2);
    click(window, "Command1");
    auto* first = window->findChild<OneLineTextBox*>("Text1_0");
    auto* second = window->findChild<OneLineTextBox*>("Text1_1");
    QCOMPARE(description(first), "(Te) Ma (gap) jó. In the gap: nem.");
    first->setPlainText("nem vagy");
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(description(second), "(Te) Ma nem vagy (gap). In the gap: jó.");
}

// The person box is heard as "Person" on arrival (Linux's screen readers take
// a combo box's name from its label), and the window's task tells how to get
// there: six Shift+Tabs from the first gap.
void TestScreenReader::thePersonBoxIsNamedAndTheWayThereIsTold()
{
    ProgramFixture f;
    Form* window = openActive(f, 5);
    QVERIFY(window);
    auto* person = window->findChild<QComboBox*>("Combo1");
    const auto labels = QAccessible::queryAccessibleInterface(person)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), "Person");
    QVERIFY(announced(window).contains("\"Ki?\""));
    QVERIFY(announced(window).contains("Shift+Tab six times"));

    auto* first = window->findChild<OneLineTextBox*>("Text1_0");
    QCOMPARE(QApplication::focusWidget(), first);
    for (int press = 0; press < 6; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), person);
}

// Each run goes to a notification of its own, in its language, as the
// screen reader reads a notification's name only when it comes to it; the
// next pass takes the one of that language shown longest ago, and the
// window's hiding hides them all for good.
void TestScreenReader::anAnnouncementIsToldInRunsOfOneLanguage()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Announcer* announcer = Announcer::of(&window);
    announcer->announce(QStringLiteral("Right."));
    announcer->announce(SpokenText::hungarian(QString::fromUtf8("Kávét iszik.")));
    QList<AnnouncementNotice*> notices = window.findChildren<AnnouncementNotice*>();
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices[0]->accessibleName(), "Right.");
    QCOMPARE(notices[0]->locale(), QLocale());
    QCOMPARE(notices[1]->accessibleName(), QString::fromUtf8("Kávét iszik."));
    QCOMPARE(notices[1]->locale().language(), QLocale::Hungarian);
    QVERIFY(notices[0]->isVisible() && notices[1]->isVisible());
    QCOMPARE(announcer->shownText(), QString::fromUtf8("Right. Kávét iszik."));

    // A screen reader keeps the locale it has read of an object: each notice
    // keeps its language.
    QCoreApplication::processEvents();
    announcer->announce(SpokenText::hungarian(QString::fromUtf8("Kávét ihat.")));
    announcer->announce(QStringLiteral("Alt+R restarts the exercise."));
    QCOMPARE(window.findChildren<AnnouncementNotice*>().size(), 2);
    QCOMPARE(notices[0]->accessibleName(), "Alt+R restarts the exercise.");
    QCOMPARE(notices[0]->locale(), QLocale());
    QCOMPARE(notices[1]->accessibleName(), QString::fromUtf8("Kávét ihat."));
    QCOMPARE(notices[1]->locale().language(), QLocale::Hungarian);
    QCOMPARE(announcer->shownText(), QString::fromUtf8("Kávét ihat. Alt+R restarts the exercise."));
    window.hide();
    QVERIFY(!notices[0]->isVisible() && !notices[1]->isVisible());
    QCOMPARE(announcer->shownText(), QString());
}

void TestScreenReader::plusTellsTheVariantItChose_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
}

void TestScreenReader::plusTellsTheVariantItChose()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    QPushButton* plus = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == "&Plus")
            plus = button;
    QVERIFY(plus);
    if (!plus->isVisible())
        click(window, "Command1");
    QVERIFY(plus->isVisible());
    QCoreApplication::processEvents();
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(announced(window), "The extended variant is chosen; Alt+S starts it.");
}

void TestScreenReader::f1TellsTheKeysAsTheyAreNow_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("switchAfter");  // Alt+3 once the run of exercise 2 is over
    QTest::addColumn<QString>("howTo");
    QTest::addColumn<QString>("startKey");
    QTest::addRow("exercise 1 at a run's end") << 1 << false << "Alt+R starts;" << "Alt+R Restart";
    QTest::addRow("exercise 5 at a run's end") << 5 << false << "Alt+R starts;" << "Alt+R Restart";
    QTest::addRow("exercise 3 after a run of exercise 2") << 2 << true << "Alt+S starts;" << "Alt+S Start";
}

// F1 says the task with the keys of the buttons as they read when it is
// pressed: a run's end makes Start "&Restart".
void TestScreenReader::f1TellsTheKeysAsTheyAreNow()
{
    QFETCH(int, exercise);
    QFETCH(bool, switchAfter);
    QFETCH(QString, howTo);
    QFETCH(QString, startKey);
    ProgramFixture f;
    Form* window = openActive(f, exercise);
    QVERIFY(window);
    click(window, "Command1");
    auto* start = window->findChild<QPushButton*>("Command1");
    for (int answers = 0; start->text() != "&Restart" && answers < 80; ++answers) {
        QWidget* box = QApplication::focusWidget();
        setBoxText(box, f.rightAnswer(exercise));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(start->text(), "&Restart");
    if (switchAfter)
        click(window, "Command7");
    QCoreApplication::processEvents();
    QTest::keyClick(window, Qt::Key_F1);
    const QString said = announced(window);
    QVERIFY2(said.contains(howTo) && said.contains("Keys: " + startKey + ","), qPrintable(said));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
