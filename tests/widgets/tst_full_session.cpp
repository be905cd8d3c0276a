/*
 * Drives the program with simulated clicks from the main menu through a modal form, the sign
 * questions and the gap text, then back to the menu for the About window and the end button. Each
 * window is looked up after the click that leads to it, so the steps depend on their order.
 * Answers are written straight into the boxes, and messages collect in the fixture's notifier,
 * whose list is checked last.
 */
#include "app/background_window.h"
#include "common/animated_button.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Role = ControlRole;

// One whole session as a learner goes through it: every exercise once, the
// jumps between them, the About box and "&End". Run under valgrind it shows
// the program's memory use is sound.
class TestFullSession : public QObject {
    Q_OBJECT
private slots:
    void everyExerciseOnceThenEnd();
};

void TestFullSession::everyExerciseOnceThenEnd()
{
    ProgramFixture f;
    // The spy is attached before the first click, so an end signalled too early or twice would
    // spoil the final count of 1.
    QSignalSpy ended(f.program.get(), &Program::ended);
    QTest::mouseClick(f.openMenu()->exerciseButton(1), Qt::LeftButton);

    ModalFormWindow* exercise1 = f.program->window<ModalFormWindow>();
    QTest::mouseClick(buttonOf(exercise1, NamedControl::startButton), Qt::LeftButton);
    controlOf<QPlainTextEdit>(exercise1, Role::answerBox)->setPlainText("rossz");
    QTest::mouseClick(buttonOf(exercise1, NamedControl::nextButton), Qt::LeftButton);
    // The right answer is read from the program's own state, so the test does not depend on which
    // question came up.
    controlOf<QPlainTextEdit>(exercise1, Role::answerBox)->setPlainText(f.program->modalFormState().expectedAnswer);
    QTest::mouseClick(buttonOf(exercise1, NamedControl::nextButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(exercise1, Role::exercise2Button), Qt::LeftButton);

    SignQuestionWindow* signs = f.program->window<SignQuestionWindow>();
    QVERIFY(signs);
    QTest::mouseClick(buttonOf(signs, NamedControl::startButton), Qt::LeftButton);
    controlOf<QLineEdit>(signs, Role::answerBox)->setText("elmehetsz");
    QTest::mouseClick(buttonOf(signs, NamedControl::nextButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(signs, Role::exercise3Button), Qt::LeftButton);
    // Exercise 3 runs in the same window as the one before it: the pointer is still good, but
    // Start must be pressed again.
    QTest::mouseClick(buttonOf(signs, NamedControl::startButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(signs, NamedControl::nextButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(signs, Role::exercise5Button), Qt::LeftButton);

    GapTextWindow* gaps = f.program->window<GapTextWindow>();
    QVERIFY(gaps);
    QTest::mouseClick(buttonOf(gaps, NamedControl::startButton), Qt::LeftButton);
    // Queued reactions to the focus move run here, before the gap is filled.
    QCoreApplication::processEvents();
    gapBox(gaps, 0)->setPlainText("nincs");
    QTest::mouseClick(buttonOf(gaps, NamedControl::nextButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(buttonOf(gaps, Role::exitButton), Qt::LeftButton);

    MainMenu* menu = f.program->window<MainMenu>();
    QVERIFY(menu);
    aboutItemOf(menu)->trigger();
    QTest::mouseClick(okButtonOf(f.program->window<AboutWindow>()), Qt::LeftButton);
    QTest::mouseClick(endButtonOf(menu), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    // The windows may go only once the event loop runs again, so their absence is waited for.
    WAIT_VERIFY(!f.program->window<BackgroundWindow>() && !f.program->window<MainMenu>());
    QVERIFY(!f.notifier.messages.isEmpty());
}

QTEST_MAIN(TestFullSession)
#include "tst_full_session.moc"
