/*
 * Leaves windows by their buttons, access keys and close box and checks which windows show and
 * close, in what order, and what the arriving window looks like. Two tests draw their rows from
 * navigationTable() itself, while the jump test holds its own hand-written list of targets and
 * texts, so that a mistake in the table cannot confirm itself. Each test starts on a new
 * ProgramFixture with the menu open; openSource() then swaps the menu for another window where a
 * test needs one. A closed window may take a moment to go, so the tests wait before they rely on
 * its absence.
 */
#include "app/background_window.h"
#include "common/animated_button.h"
#include "exercises/modal_form/modal_form_window.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using Role = ControlRole;

// The rows travel through a test data column as pointers, so that a test reads the table's own row
// with its changes and not a copy.
Q_DECLARE_METATYPE(const NavigationRow*)

namespace {

const char* nameOf(WindowId id)
{
    return windowName(id);
}

// The menu and the three exercise windows: at most one of them is open.
int openMainWindows(const Program& program)
{
    int open = 0;
    // A window that does not exist and one that exists but is hidden both add 0.
    for (WindowId id : { WindowId::menu, WindowId::modalForm, WindowId::signQuestions, WindowId::gapText })
        open += program.window(id) && program.window(id)->isVisible();
    return open;
}

// The window of that name (its objectName).
WindowId windowNamed(const QString& name)
{
    for (WindowId id : { WindowId::menu, WindowId::modalForm, WindowId::signQuestions, WindowId::gapText }) {
        if (name == QLatin1String(windowName(id)))
            return id;
    }
    // qFatal does not return, so a misspelt name in the test data stops the run here and the
    // function needs no value for that case.
    qFatal("no window named %s", qPrintable(name));
}

// Names the button of a row for the test's tag: a row with exercise number 5 gives "to exercise
// 5", a row without a number is the way out. The calls with a window and a role use another
// overload.
QString buttonOf(const NavigationRow& row)
{
    return row.exerciseNo ? QStringLiteral("to exercise %1").arg(*row.exerciseNo) : QStringLiteral("Exit");
}

// Takes a plain function pointer, so the filter must be a lambda without captures. The address of
// each row is stored, which needs navigationTable() to return a table that outlives the data
// function.
void addRows(bool (*wanted)(const NavigationRow&))
{
    QTest::addColumn<const NavigationRow*>("row");
    for (const NavigationRow& row : navigationTable()) {
        if (wanted(row))
            QTest::addRow("%s %s", nameOf(row.source), qPrintable(buttonOf(row))) << &row;
    }
}

}  // namespace

// Qt Test calls init() and cleanup() around each data row too, so no row sees the windows or the
// state that another left.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyRow_data();
    void everyRow();
    void aJumpOpensTheChosenExerciseReady_data();
    void aJumpOpensTheChosenExerciseReady();
    void altEOfAnExerciseWindowLeavesForTheMenu_data();
    void altEOfAnExerciseWindowLeavesForTheMenu();
    void everyChangeNamesAControlOfItsTarget_data();
    void everyChangeNamesAControlOfItsTarget();
    void exitLoadsTheMenuAnew();
    void captionBuiltOnceAfterManyRoundTrips();
    void closeBoxClosesOnlyTheExerciseWindow();
    void aJumpsCaptionIsInTheLanguageInForce();

private:
    Form* openSource(WindowId id);
    std::unique_ptr<ProgramFixture> f;
};

void TestNavigation::init()
{
    f = std::make_unique<ProgramFixture>();
    f->openMenu();
}

void TestNavigation::cleanup()
{
    // The old program must be gone before init() builds the next: the assignment there would
    // construct the new fixture while the old one still lived.
    f.reset();
}

// Returns the window a test leaves from. The menu is already open from init(); another window is
// shown first and the menu closed after it. Callers create their WindowEventLog after this call,
// so that these steps are not in the log.
Form* TestNavigation::openSource(WindowId id)
{
    if (id != WindowId::menu) {
        // A known start for the comparison in everyRow(): an Exit row from this window must leave
        // the number at 0.
        f->state().exerciseNo = 0;
        f->program->show(id);
        f->program->window<MainMenu>()->close();
    }
    return f->program->window(id);
}

void TestNavigation::everyRow_data()
{
    addRows([](const NavigationRow&) { return true; });
}

void TestNavigation::everyRow()
{
    QFETCH(const NavigationRow*, row);
    Form* source = openSource(row->source);
    QVERIFY(source);
    const int exerciseBefore = f->state().exerciseNo;
    // The log is given the address of the number so that it can note its value while the click is
    // still being handled.
    WindowEventLog log(&f->state().exerciseNo);
    navigationButton(*row, source)->click();

    const QString target = nameOf(row->target);
    // The lists must match exactly, so an extra event fails as well as a wrong order. A jump from
    // h10d1 to exercise 5 must give "show d5", then "close h10d1".
    QCOMPARE(log.events, QStringList({ "show " + target, "close " + QString(nameOf(row->source)) }));
    // A row without an exercise number must leave the number as it was before the click.
    const int expected = row->exerciseNo.value_or(exerciseBefore);
    QCOMPARE(f->state().exerciseNo, expected);
    // One entry with the new number: the number has to be set before the target is built, not
    // merely by the end of the click.
    QCOMPARE(log.exerciseAtBuild, QList<int> { expected });
    WAIT_VERIFY(!f->program->window(row->source));
    QCOMPARE(openMainWindows(*f->program), 1);
    Form* shown = f->program->window(row->target);
    for (const ControlChange& change : row->changes) {
        QWidget* control = changedControl(change, shown);
        const QByteArray name = control->objectName().toLatin1();
        switch (change.kind) {
        case ControlChange::Kind::disable:
            QVERIFY2(!control->isEnabled(), name);
            break;
        case ControlChange::Kind::show:
            QVERIFY2(control->isVisible(), name);
            break;
        case ControlChange::Kind::caption:
            // The caption is made here, under the same translation as the click, and is expected
            // on a label.
            QCOMPARE(qobject_cast<QLabel*>(control)->text(), change.caption());
            break;
        }
    }
}

// The rules every jump keeps, whatever the table says: the window of the
// chosen exercise shows with the chosen exercise's jump button disabled and
// only that one, with its task and number as each source leaves them, and the
// source closes after it.
void TestNavigation::aJumpOpensTheChosenExerciseReady_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("task");
    const QString exercise1 = "Write the \"-hat/-het\" modal form of the verbs.";
    const QString exercise2 = "2. Answer the questions according to the signs.";
    const QString exercise3 = "3. Put in the missing word or suffix.";
    const QString exercise5 = "5. Put in the missing words and suffexes.";
    // Exercise 1's jump to exercise 2 leaves the singular "question".
    const QString exercise2FromExercise1 = "2. Answer the question according to the signs.";
    // h10d4 has no rows for 2 and 3, because it serves both exercises and changes between them
    // without opening another window.
    const struct {
        const char* source;
        int exercise;
        const char* target;
        QString task;
    } jumps[] = {
        { "alap", 1, "h10d1", exercise1 },
        { "alap", 2, "h10d4", exercise2 },
        { "alap", 3, "h10d4", exercise3 },
        { "alap", 5, "d5", exercise5 },
        { "h10d1", 2, "h10d4", exercise2FromExercise1 },
        { "h10d1", 3, "h10d4", exercise3 },
        { "h10d1", 5, "d5", exercise5 },
        { "h10d4", 1, "h10d1", exercise1 },
        { "h10d4", 5, "d5", exercise5 },
        { "d5", 1, "h10d1", exercise1 },
        { "d5", 2, "h10d4", exercise2 },
        { "d5", 3, "h10d4", exercise3 },
    };
    for (const auto& jump : jumps) {
        // The test data stores a const char* as a QString, which is the type these columns
        // declare.
        QTest::addRow("%s to exercise %d", jump.source, jump.exercise)
            << jump.source << jump.exercise << jump.target << jump.task;
    }
}

void TestNavigation::aJumpOpensTheChosenExerciseReady()
{
    QFETCH(QString, source);
    QFETCH(int, exercise);
    QFETCH(QString, target);
    QFETCH(QString, task);
    const WindowId sourceId = windowNamed(source);
    Form* from = openSource(sourceId);
    QVERIFY(from);
    QAbstractButton* button = sourceId == WindowId::menu
        ? static_cast<QAbstractButton*>(qobject_cast<MainMenu*>(from)->exerciseButton(exercise))
        : qobject_cast<ExerciseWindow*>(from)->jumpButton(exercise);
    WindowEventLog log;
    button->click();

    QCOMPARE(log.events, QStringList({ "show " + target, "close " + source }));
    QCOMPARE(f->state().exerciseNo, exercise);
    auto* shown = qobject_cast<ExerciseWindow*>(f->program->window(windowNamed(target)));
    QVERIFY(shown && shown->isVisible());
    // Exercises 2 and 3 share a window, so the disabled button also tells which of them it shows:
    // after a jump to 3, buttons 1, 2 and 5 are enabled and 3 is not.
    for (int jump : { 1, 2, 3, 5 })
        QVERIFY2(shown->jumpButton(jump)->isEnabled() == (jump != exercise), qPrintable(QString::number(jump)));
    QCOMPARE(shown->findChild<QLabel*>("Label2")->text(), task);
    // Exercise 1 keeps its number in a label of its own; the other tasks carry theirs at the start
    // of Label2, as in "3. Put in".
    if (exercise == 1) {
        QCOMPARE(shown->findChild<QLabel*>("Label7")->text(), "1.");
        QVERIFY(shown->findChild<QLabel*>("Label3")->isVisible());
        QCOMPARE(shown->findChild<QLabel*>("Label3")->text(), "-hat/-het");
    }
}

// "&Exit" by its access key, as a learner at the keyboard leaves: the menu
// shows, the exercise window closes and the exercise chosen stays.
void TestNavigation::altEOfAnExerciseWindowLeavesForTheMenu_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : { 1, 2, 3, 5 })
        QTest::addRow("exercise %d", exercise) << exercise;
}

void TestNavigation::altEOfAnExerciseWindowLeavesForTheMenu()
{
    QFETCH(int, exercise);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(exercise), Qt::LeftButton);
    // The QPointer becomes null when the window is deleted, which is what the wait below looks
    // for.
    QPointer<Form> window = f->program->window(ProgramFixture::windowOf(exercise));
    QVERIFY(window && activate(window));
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    WAIT_VERIFY(!window);
    QVERIFY(f->program->window<MainMenu>() && f->program->window<MainMenu>()->isVisible());
    QCOMPARE(f->state().exerciseNo, exercise);
    QCOMPARE(openMainWindows(*f->program), 1);
}

void TestNavigation::everyChangeNamesAControlOfItsTarget_data()
{
    addRows([](const NavigationRow& row) { return !row.changes.empty(); });
}

void TestNavigation::everyChangeNamesAControlOfItsTarget()
{
    QFETCH(const NavigationRow*, row);
    // Opens the target directly, without a jump, so a role the window lacks is reported by its
    // number before a jump would have to use it.
    auto* target = qobject_cast<ExerciseWindow*>(f->program->show(row->target));
    QVERIFY2(target, "the rows that change controls open exercise windows");
    for (const ControlChange& change : row->changes)
        QVERIFY2(target->control(change.control), qPrintable(QStringLiteral("role %1").arg(int(change.control))));
}

void TestNavigation::exitLoadsTheMenuAnew()
{
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(1), Qt::LeftButton);
    // Puts in a text that differs from the one expected after Exit, so the check fails unless
    // loading the menu sets the message again. The exercise number, by contrast, must survive.
    f->state().wrongMessageInForce = "It's wrong. Try again. Pay attention to the spelling too.";
    QTest::mouseClick(buttonOf(f->program->window<ModalFormWindow>(), Role::exitButton), Qt::LeftButton);
    QVERIFY(f->program->window<MainMenu>()->isVisible());
    QCOMPARE(f->state().wrongMessageInForce, "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    QCOMPARE(f->state().exerciseNo, 1);
    QVERIFY(centredOnScreen(f->program->window<MainMenu>()));
}

// Ten trips would expose a title that is added to at each opening instead of being set. The waits
// let each window go before the next leg, so that each trip opens it anew.
void TestNavigation::captionBuiltOnceAfterManyRoundTrips()
{
    for (int trip = 0; trip < 10; ++trip) {
        QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(1), Qt::LeftButton);
        WAIT_VERIFY(!f->program->window<MainMenu>());
        QCOMPARE(f->program->window<ModalFormWindow>()->windowTitle(), "  Vemsa! --- 10. lecke: 1.");
        QTest::mouseClick(buttonOf(f->program->window<ModalFormWindow>(), Role::exitButton), Qt::LeftButton);
        WAIT_VERIFY(!f->program->window<ModalFormWindow>());
    }
    QCOMPARE(f->program->window<MainMenu>()->windowTitle(), "  Vemsa! --- 10. lecke");
}

void TestNavigation::closeBoxClosesOnlyTheExerciseWindow()
{
    QSignalSpy ended(f->program.get(), &Program::ended);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(1), Qt::LeftButton);
    f->program->window<ModalFormWindow>()->close();
    WAIT_VERIFY(!f->program->window<ModalFormWindow>());
    // Unlike Exit, the close box does not bring the menu back, and the program goes on with its
    // background window.
    QVERIFY(!f->program->window<MainMenu>());
    QVERIFY(f->program->window<BackgroundWindow>()->isVisible());
    QCOMPARE(ended.size(), 0);
}

// The table lasts the whole run; its captions are made as a jump makes its
// changes, so that they come in the translation then in force.
void TestNavigation::aJumpsCaptionIsInTheLanguageInForce()
{
    // The singular text comes only with the jump from exercise 1, so each call has to start there.
    // The first call opens that window through openSource(); the second finds the sign window open
    // and goes back by its jump button.
    const auto jumpToExercise2 = [this] {
        auto* signs = qobject_cast<ExerciseWindow*>(f->program->window(WindowId::signQuestions));
        if (signs)
            signs->jumpButton(1)->click();
        auto* from = qobject_cast<ExerciseWindow*>(
            signs ? f->program->window(WindowId::modalForm) : openSource(WindowId::modalForm));
        from->jumpButton(2)->click();
        return f->program->window(WindowId::signQuestions)->findChild<QLabel*>("Label2")->text();
    };
    // Uses the table's row once in English, so a caption kept from this jump would show up in the
    // German one.
    QCOMPARE(jumpToExercise2(), "2. Answer the question according to the signs.");
    QTranslator german;
    QVERIFY(german.load("vemsa_de", ":/i18n"));
    QCoreApplication::installTranslator(&german);
    // The text is kept and the translator removed before comparing, since a failing QCOMPARE
    // returns at once and would skip the removal.
    const QString shown = jumpToExercise2();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(shown, "2. Beantworte die Frage anhand der Bildzeichen.");
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
