#include "program_fixture.h"
#include "waiting_checks.h"
#include "windows.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The controls of a window that can take the focus at this moment.
QStringList focusStops(const QWidget* window)
{
    QStringList stops;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)
            && control->focusProxy() == nullptr && !control->objectName().isEmpty())
            stops << control->objectName();
    }
    stops.sort();
    return stops;
}

// Where Tab takes the focus from the focused control: the controls it
// passes, in order, up to the press that brings it back to the first. Where
// that press never comes, the cycle ends with the first press that shows it:
// the focus stays where it is, comes to a control passed already, or leaves
// the window; `stray` then tells where it went.
struct TabCycle {
    QStringList passed;
    QString stray;
};

TabCycle tabCycle(QWidget* window)
{
    TabCycle cycle;
    const QWidget* first = QApplication::focusWidget();
    if (!first)
        return { {}, QStringLiteral("no control has the focus") };
    QList<const QWidget*> passed { first };
    cycle.passed << first->objectName();
    for (;;) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab);
        QApplication::processEvents();
        const QWidget* now = QApplication::focusWidget();
        if (now == first)
            return cycle;
        if (!now || now->window() != window) {
            cycle.stray = QStringLiteral("Tab from %1 takes the focus out of the window, to %2")
                              .arg(from->objectName(), now ? now->objectName() : QStringLiteral("nothing"));
            return cycle;
        }
        if (passed.contains(now)) {
            cycle.stray = now == from ? QStringLiteral("Tab leaves the focus on %1").arg(now->objectName())
                                      : QStringLiteral("Tab from %1 goes back to %2, not on to %3")
                                            .arg(from->objectName(), now->objectName(), first->objectName());
            return cycle;
        }
        passed << now;
        cycle.passed << now->objectName();
    }
}

QStringList sequence(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("%1_%2").arg(prefix).arg(i);
    return names;
}

QStringList without(QStringList names, const QString& name)
{
    names.removeOne(name);
    return names;
}

// The exercise opened from the menu and started with a click on Start: the
// box that then has the focus (the answer box, or exercise 5's first gap).
QWidget* answerBoxAfterStart(ProgramFixture& f, int exercise)
{
    Form* window = f.openFromMenu(exercise);
    if (!activate(window))
        return nullptr;
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* box = QApplication::focusWidget();
    return qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QLineEdit*>(box) ? box : nullptr;
}

}  // namespace

// A learner without a mouse reaches every control of every window with Tab,
// in the designed order where the window has one.
class TestKeyboardReach : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void enterWritesNothingInAnyBox_data();
    void enterWritesNothingInAnyBox();
    void anAccessKeyGivesItsButtonTheFocus_data();
    void anAccessKeyGivesItsButtonTheFocus();
    void anAltChordTypesNothing_data();
    void anAltChordTypesNothing();
    void aChordTypesWhatTheKeyboardMeans_data();
    void aChordTypesWhatTheKeyboardMeans();
    void enteringAnAnswerBoxPutsTheCaretAtTheEnd_data();
    void enteringAnAnswerBoxPutsTheCaretAtTheEnd();
    void anAltThatComesLateLeavesTheFocusInTheAnswer_data();
    void anAltThatComesLateLeavesTheFocusInTheAnswer();
    void altAloneStillOpensTheMenuBar();
    void escapeGoesBackToWhereTheLearnerTypes_data();
    void escapeGoesBackToWhereTheLearnerTypes();
    void tabIntoAFixedWordSelectsNothing();
    void theEndOfARunLeavesTheFocusWhereTheLearnerGoesOn_data();
    void theEndOfARunLeavesTheFocusWhereTheLearnerGoesOn();
    void theEndOfARunChangesStartAndNextAroundItsMessage_data();
    void theEndOfARunChangesStartAndNextAroundItsMessage();
};

void TestKeyboardReach::tabReachesEveryControl_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("designedOrder");
    QTest::addRow("menu") << 0 << QStringList();
    QTest::addRow("About") << -1 << QStringList();
    QTest::addRow("exercise 1") << 1 << QStringList();
    // Start, sentence head, answer, Next, Exit, Help, 1, 2, 3, sentence tail,
    // Plus, Char, Solution, log, 5, less what is hidden or disabled when it opens.
    // The jump to the window's own exercise is disabled.
    const QStringList signOrder { "Command1", "Text2", "Text1", "Command2", "Command3", "Command4", "Command5",
        "Command6", "Command7", "Text3", "Plus", "Command9", "Command8", "Text4", "Command11" };
    QTest::addRow("exercise 2") << 2 << without(signOrder, "Command6");
    QTest::addRow("exercise 3") << 3 << without(signOrder, "Command7");
    // The gaps, then Start, Solution, 1, 2, 3, Exit, Next, Help, Char, the
    // first 14 fixed words, the person field and the last five fixed words.
    QStringList gapOrder = sequence("Text1", 0, 23);
    gapOrder << "Command1"
             << "Command4"
             << "Command5"
             << "Command6"
             << "Command7"
             << "Command3"
             << "Command2"
             << "Command9"
             << "Command10";
    gapOrder << sequence("Text2", 0, 13) << "Combo1" << sequence("Text2", 14, 18);
    QTest::addRow("exercise 5") << 5 << gapOrder;
}

void TestKeyboardReach::tabReachesEveryControl()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, designedOrder);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(window);
    QVERIFY(activate(window));
    QVERIFY2(!focusStops(window).isEmpty(), "no control of the window takes the focus by Tab");
    WAIT_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);

    const TabCycle cycle = tabCycle(window);
    QVERIFY2(cycle.stray.isEmpty(),
        qPrintable(QStringLiteral("%1, after %2").arg(cycle.stray, cycle.passed.join(QStringLiteral(", ")))));
    QStringList reached = cycle.passed;
    reached.sort();
    QCOMPARE(reached, focusStops(window));
    if (!designedOrder.isEmpty())
        QCOMPARE(cycle.passed, designedOrder);
}

// Return, keypad Enter and Ctrl+Return in any box of a window, locked or not,
// press the default button and leave the box's text as it was. Only exercise
// 1's answer box takes a line break, from Ctrl+Return.
void TestKeyboardReach::enterWritesNothingInAnyBox_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("started");
    for (int exercise : { 1, 2, 3, 5 }) {
        QTest::addRow("exercise %d before Start", exercise) << exercise << false;
        QTest::addRow("exercise %d after Start", exercise) << exercise << true;
    }
}

void TestKeyboardReach::enterWritesNothingInAnyBox()
{
    QFETCH(int, exercise);
    QFETCH(bool, started);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    if (started)
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const QString lineBreakBox = exercise == 1 ? QStringLiteral("Text1") : QString();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = { { Qt::Key_Return, Qt::NoModifier }, { Qt::Key_Enter, Qt::KeypadModifier },
        { Qt::Key_Return, Qt::ControlModifier } };

    int boxes = 0;
    for (QWidget* box : window->findChildren<QWidget*>()) {
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        auto* line = qobject_cast<QLineEdit*>(box);
        if ((!plain && !line) || !box->isVisible() || !box->isEnabled())
            continue;
        const auto text = [&] { return plain ? plain->toPlainText() : line->text(); };
        ++boxes;
        // With the default button out of play, what the keys themselves do
        // shows alone: nothing.
        QPushButton* defaultButton = window->defaultButton();
        const bool defaultPressable = defaultButton && defaultButton->isVisible() && defaultButton->isEnabled();
        if (defaultButton)
            defaultButton->setEnabled(false);
        for (const auto& press : presses) {
            if (box->objectName() == lineBreakBox && press.modifiers == Qt::ControlModifier)
                continue;
            box->setFocus();
            const QString before = text();
            QTest::keyClick(box, press.key, press.modifiers);
            QCOMPARE(text(), before);
        }
        if (!defaultPressable)
            continue;
        defaultButton->setEnabled(true);
        box->setFocus();
        QSignalSpy defaultClicks(defaultButton, &QPushButton::clicked);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(defaultClicks.size() == 1, qPrintable(box->objectName()));
    }
    QVERIFY(boxes > 0);
}

// An access key acts as a click on its button: the button takes the focus,
// unless its own reaction moves the focus on.
void TestKeyboardReach::anAccessKeyGivesItsButtonTheFocus_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("focused");
    QTest::addRow("exercise 1, Char twice") << 1 << Qt::Key_C << 2 << "Command11";
    // Solution and Help put the focus back where the learner types.
    QTest::addRow("exercise 1, Help moves on to the answer") << 1 << Qt::Key_H << 1 << "Text1";
    QTest::addRow("exercise 1, Solution moves on to the answer") << 1 << Qt::Key_O << 1 << "Text1";
    QTest::addRow("exercise 1, Start moves on to the answer") << 1 << Qt::Key_S << 1 << "Text1";
    QTest::addRow("exercise 2, Char twice") << 2 << Qt::Key_C << 2 << "Command9";
    QTest::addRow("exercise 2, Start moves on to the answer") << 2 << Qt::Key_S << 1 << "Text1";
    QTest::addRow("exercise 5, Char twice") << 5 << Qt::Key_C << 2 << "Command10";
    QTest::addRow("exercise 5, Help moves on to the first gap") << 5 << Qt::Key_H << 1 << "Text1_0";
    QTest::addRow("exercise 5, Solution moves on to the first gap") << 5 << Qt::Key_O << 1 << "Text1_0";
}

void TestKeyboardReach::anAccessKeyGivesItsButtonTheFocus()
{
    QFETCH(int, exercise);
    QFETCH(Qt::Key, key);
    QFETCH(int, presses);
    QFETCH(QString, focused);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(window, key, Qt::AltModifier);
        QCoreApplication::processEvents();
    }
    WAIT_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// Alt with a key that no enabled button takes (Start in a running drill, the
// window's own jump, a keyboard-aid key, a key of no button) writes nothing
// into the focused box, and in a gap does not count as typing there: leaving
// the gap does not test it. The keyboard aid's own keys still type.
void TestKeyboardReach::anAltChordTypesNothing_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Qt::Key>("key");
    for (int exercise : { 1, 2, 3, 5 }) {
        const auto own = Qt::Key(Qt::Key_0 + exercise);
        QTest::addRow("exercise %d, its own jump", exercise) << exercise << own;
        QTest::addRow("exercise %d, the keyboard aid's 0", exercise) << exercise << Qt::Key_0;
        QTest::addRow("exercise %d, a key of no button", exercise) << exercise << Qt::Key_Q;
        if (exercise != 5)
            QTest::addRow("exercise %d, Start while the drill runs", exercise) << exercise << Qt::Key_S;
    }
}

void TestKeyboardReach::anAltChordTypesNothing()
{
    QFETCH(int, exercise);
    QFETCH(Qt::Key, key);
    ProgramFixture f;
    QWidget* box = answerBoxAfterStart(f, exercise);
    QVERIFY(box);
    const auto text = [box] { return boxText(box); };
    const QString before = text();
    const qsizetype messages = f.notifier.messages.size();

    QTest::keyClick(box, key, Qt::AltModifier);
    QCoreApplication::processEvents();
    QCOMPARE(text(), before);
    QCOMPARE(QApplication::focusWidget(), box);
    if (exercise == 5) {
        QTest::keyClick(box, Qt::Key_Tab);
        WAIT_VERIFY(QApplication::focusWidget() != box);
        QCoreApplication::processEvents();
        QCOMPARE(f.notifier.messages.size(), messages);
        box->setFocus();
        QCoreApplication::processEvents();
    }
    QTest::keyClick(box, Qt::Key_0);
    QCOMPARE(text(), before + QStringLiteral("ö"));
}

// AltGr types the characters of the keyboard's third level. X11 delivers
// them with the group switch or no modifier, and some systems as Ctrl+Alt:
// neither is an access key, so the character goes into the box, through the
// keyboard aid where it maps one ("[" is ő), and counts as typing in a gap.
// Alt with Shift and a letter is an access key's chord and types nothing.
void TestKeyboardReach::aChordTypesWhatTheKeyboardMeans_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    for (int exercise : { 1, 2, 5 }) {
        QTest::addRow("exercise %d, Ctrl+Alt+[", exercise)
            << exercise << Qt::Key_BracketLeft << "[" << ctrlAlt << QString::fromUtf8("ő");
        QTest::addRow("exercise %d, Ctrl+Alt+@", exercise) << exercise << Qt::Key_At << "@" << ctrlAlt << "@";
        QTest::addRow("exercise %d, Ctrl+Alt+euro sign", exercise)
            << exercise << Qt::Key_unknown << QString::fromUtf8("€") << ctrlAlt << QString::fromUtf8("€");
        QTest::addRow("exercise %d, AltGr+] from X11", exercise)
            << exercise << Qt::Key_BracketRight << "]" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
            << QString::fromUtf8("ú");
        QTest::addRow("exercise %d, Alt+Shift+A", exercise)
            << exercise << Qt::Key_A << "A" << (Qt::AltModifier | Qt::ShiftModifier) << QString();
    }
}

void TestKeyboardReach::aChordTypesWhatTheKeyboardMeans()
{
    QFETCH(int, exercise);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    ProgramFixture f;
    QWidget* box = answerBoxAfterStart(f, exercise);
    QVERIFY(box);
    const QString before = boxText(box);

    QTest::sendKeyEvent(QTest::Press, box, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, box, key, text, modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(boxText(box), before + typed);
    QCOMPARE(QApplication::focusWidget(), box);
    if (exercise == 5) {
        // Leaving the gap tests it where the chord typed: the text is wrong.
        const qsizetype messages = f.notifier.messages.size();
        QTest::keyClick(box, Qt::Key_Tab);
        WAIT_VERIFY(QApplication::focusWidget() != box);
        QCoreApplication::processEvents();
        QCOMPARE(f.notifier.messages.size(), messages + (typed.isEmpty() ? 0 : 1));
    }
}

// However the focus comes into an answer box, by Shift+Tab or by a click anywhere in
// its text, the caret stands after the text, so that an ending typed at once
// lands at the end of the pre-filled word.
void TestKeyboardReach::enteringAnAnswerBoxPutsTheCaretAtTheEnd_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byClick");
    const struct {
        int exercise;
        const char* box;
    } boxes[] = { { 1, "Text1" }, { 2, "Text1" }, { 3, "Text1" }, { 3, "Text2" } };
    for (const auto& [exercise, box] : boxes) {
        QTest::addRow("exercise %d, %s, by Shift+Tab", exercise, box) << exercise << box << false;
        QTest::addRow("exercise %d, %s, by a click", exercise, box) << exercise << box << true;
    }
}

void TestKeyboardReach::enteringAnAnswerBoxPutsTheCaretAtTheEnd()
{
    QFETCH(int, exercise);
    QFETCH(QString, box);
    QFETCH(bool, byClick);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QWidget* control = window->findChild<QWidget*>(box);
    auto* line = qobject_cast<QLineEdit*>(control);
    auto* plain = qobject_cast<QPlainTextEdit*>(control);
    const QString text = QStringLiteral(" beszáll");
    setBoxText(control, text);
    const auto caret = [&] { return line ? line->cursorPosition() : plain->textCursor().position(); };
    const auto selected = [&] { return line ? line->hasSelectedText() : plain->textCursor().hasSelection(); };
    // Away first, to the control after it in the tab order.
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Tab);
    QVERIFY(!control->hasFocus());
    if (byClick) {
        QWidget* surface = plain ? plain->viewport() : control;
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(4, surface->height() / 2));
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QVERIFY(control->hasFocus());
    // The caret goes to the end from a queued call, which the next pass of
    // the event loop runs: nothing to wait for beyond it.
    QCoreApplication::processEvents();
    QVERIFY2(caret() == int(text.size()) && !selected(),
        qPrintable(QString("caret at %1 of %2, %3")
                .arg(caret())
                .arg(text.size())
                .arg(selected() ? "selected" : "no selection")));
    QTest::keyClick(control, Qt::Key_Y);
    QCOMPARE(boxText(control), text + "y");
}

// With a screen reader on, the press of Alt may reach the window only after the
// letter of its access key: Alt+S starts the drill and puts the focus in the
// answer box, then Alt comes and goes. The focus stays in the box, and what
// the learner types next goes there.
void TestKeyboardReach::anAltThatComesLateLeavesTheFocusInTheAnswer_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : { 1, 2, 3, 5 })
        QTest::addRow("exercise %d", exercise) << exercise;
}

void TestKeyboardReach::anAltThatComesLateLeavesTheFocusInTheAnswer()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    // The keys one by one, in the order they come: the letter with Alt held,
    // then Alt pressed and let go, then the letter let go.
    QTest::simulateEvent(QApplication::focusWidget(), true, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"), false);
    QCoreApplication::processEvents();
    QWidget* box = QApplication::focusWidget();
    QVERIFY(qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QLineEdit*>(box));
    QTest::simulateEvent(box, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    QTest::simulateEvent(box, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
    QTest::simulateEvent(box, false, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), false);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box);
}

// Alt pressed and let go alone is the way to the menu bar from the keyboard.
void TestKeyboardReach::altAloneStillOpensTheMenuBar()
{
    ProgramFixture f;
    Form* window = f.openFromMenu(1);
    QVERIFY(activate(window));
    QTest::keyClick(window->findChild<QPushButton*>("Command1"), Qt::Key_S, Qt::AltModifier);
    QWidget* box = QApplication::focusWidget();
    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(box, Qt::Key_Alt);
    QCoreApplication::processEvents();
    WAIT_VERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
}

void TestKeyboardReach::escapeGoesBackToWhereTheLearnerTypes_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : { 1, 2, 3, 5 })
        QTest::addRow("exercise %d", exercise) << exercise;
}

// Char leaves the focus on its button, and the next keys would type nowhere:
// Escape takes it back to the box the learner was typing in (exercise 5's
// current gap), and tests nothing there; where the focus is in that box
// already, Escape changes nothing.
void TestKeyboardReach::escapeGoesBackToWhereTheLearnerTypes()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    QWidget* box = answerBoxAfterStart(f, exercise);
    QVERIFY(box);
    QWidget* window = box->window();
    QTest::keyClick(box, Qt::Key_X);
    const QString typed = boxText(box);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), box);

    QPushButton* keyTableButton = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Char"))
            keyTableButton = button;
    QVERIFY(keyTableButton);
    QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
    // Exercise 1 keeps the focus in its box; the other windows leave it on Char.
    keyTableButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keyTableButton, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(boxText(box), typed);
    QVERIFY2(f.notifier.messages.isEmpty(), qPrintable(f.notifier.messages.value(0).text));
    QCOMPARE(f.notifier.beeps, 0);
    QTest::keyClick(box, Qt::Key_Y);
    QCOMPARE(boxText(box), typed + "y");
}

// Tab into a fixed word of exercise 5 selects none of its text, as Tab into
// a gap does, so that a key typed there does not replace it.
void TestKeyboardReach::tabIntoAFixedWordSelectsNothing()
{
    ProgramFixture f;
    QVERIFY(answerBoxAfterStart(f, 5));
    QWidget* window = QApplication::activeWindow();
    for (QLineEdit* word : window->findChildren<QLineEdit*>(QRegularExpression("^Text2_\\d+$"))) {
        QVERIFY(!word->text().isEmpty());
        word->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(word, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!word->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(word->hasFocus() && !word->hasSelectedText(),
            qPrintable(QString("%1: %2").arg(word->objectName(), word->selectedText())));
    }
}

// After the last right answer of a run, the focus is where the learner goes
// on: in exercise 1 back in the answer box (Next ends there), in exercises 2
// and 3 on "&Restart".
void TestKeyboardReach::theEndOfARunLeavesTheFocusWhereTheLearnerGoesOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("focused");
    QTest::addRow("exercise 1") << 1 << "Text1";
    QTest::addRow("exercise 2") << 2 << "Command1";
    QTest::addRow("exercise 3") << 3 << "Command1";
}

void TestKeyboardReach::theEndOfARunLeavesTheFocusWhereTheLearnerGoesOn()
{
    QFETCH(int, exercise);
    QFETCH(QString, focused);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* next = window->findChild<QPushButton*>("Command2");
    QWidget* box = window->findChild<QWidget*>("Text1");
    for (int answers = 0; next->isEnabled() && answers < 50; ++answers) {
        setBoxText(box, f.rightAnswer(exercise));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QVERIFY(!next->isEnabled());
    QVERIFY(!f.notifier.messages.isEmpty());
    QVERIFY(f.notifier.messages.last().text.startsWith("The exercise has been accomplished."));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// What Start and Next show while the message of a run's end is open, and once
// it is closed: the message comes between the last answer and "&Restart".
// Exercises 1 and 2 leave Next as it was until the learner has read it;
// exercise 3 disables it first. Exercise 5 has no Next to change.
void TestKeyboardReach::theEndOfARunChangesStartAndNextAroundItsMessage_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("nextEnabledAtMessage");
    QTest::addColumn<bool>("startEnabledAtMessage");
    QTest::addRow("exercise 1") << 1 << true << false;
    QTest::addRow("exercise 2") << 2 << true << false;
    QTest::addRow("exercise 3") << 3 << false << false;
    QTest::addRow("exercise 5") << 5 << true << true;
}

void TestKeyboardReach::theEndOfARunChangesStartAndNextAroundItsMessage()
{
    QFETCH(int, exercise);
    QFETCH(bool, nextEnabledAtMessage);
    QFETCH(bool, startEnabledAtMessage);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(activate(window));
    auto* start = window->findChild<QPushButton*>("Command1");
    auto* next = window->findChild<QPushButton*>("Command2");
    QTest::mouseClick(start, Qt::LeftButton);
    QCoreApplication::processEvents();
    struct Seen {
        QString startCaption;
        bool startEnabled;
        bool nextEnabled;
    };
    QList<Seen> atMessages;
    f.notifier.whileShown = [&] { atMessages.append({ start->text(), start->isEnabled(), next->isEnabled() }); };
    for (int answers = 0; f.notifier.messages.isEmpty() && answers < 50; ++answers) {
        QWidget* box = QApplication::focusWidget();
        QVERIFY(box);
        setBoxText(box, f.rightAnswer(exercise));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(atMessages.size(), 1);
    QVERIFY(f.notifier.messages.first().text.contains("\"Restart\" button"));
    QCOMPARE(atMessages.first().startCaption, "&Start");
    QCOMPARE(atMessages.first().startEnabled, startEnabledAtMessage);
    QCOMPARE(atMessages.first().nextEnabled, nextEnabledAtMessage);
    QCOMPARE(start->text(), "&Restart");
    QVERIFY(start->isEnabled());
    QCOMPARE(next->isEnabled(), exercise == 5);
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboard_reach.moc"
