#include "app/background_window.h"
#include "common/animated_button.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "program_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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
    QSignalSpy ended(f.program.get(), &Program::ended);
    QTest::mouseClick(f.openMenu()->exercise1Button_, Qt::LeftButton);

    ModalFormWindow* exercise1 = f.program->window<ModalFormWindow>();
    QTest::mouseClick(exercise1->startButton_, Qt::LeftButton);
    exercise1->answerBox_->setPlainText("rossz");
    QTest::mouseClick(exercise1->nextButton_, Qt::LeftButton);
    exercise1->answerBox_->setPlainText(f.program->modalFormState().expectedAnswer);
    QTest::mouseClick(exercise1->nextButton_, Qt::LeftButton);
    QTest::mouseClick(exercise1->exercise2Button_, Qt::LeftButton);

    SignQuestionWindow* signs = f.program->window<SignQuestionWindow>();
    QVERIFY(signs);
    QTest::mouseClick(signs->startButton_, Qt::LeftButton);
    signs->answerBox_->setText("elmehetsz");
    QTest::mouseClick(signs->nextButton_, Qt::LeftButton);
    QTest::mouseClick(signs->exercise3Button_, Qt::LeftButton);
    QTest::mouseClick(signs->startButton_, Qt::LeftButton);
    QTest::mouseClick(signs->nextButton_, Qt::LeftButton);
    QTest::mouseClick(signs->exercise5Button_, Qt::LeftButton);

    GapTextWindow* gaps = f.program->window<GapTextWindow>();
    QVERIFY(gaps);
    QTest::mouseClick(gaps->startButton_, Qt::LeftButton);
    QCoreApplication::processEvents();
    gaps->gapBoxes_[0]->setPlainText("nincs");
    QTest::mouseClick(gaps->nextButton_, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(gaps->exitButton_, Qt::LeftButton);

    MainMenu* menu = f.program->window<MainMenu>();
    QVERIFY(menu);
    menu->aboutAction_->trigger();
    QTest::mouseClick(f.program->window<AboutWindow>()->closeButton_, Qt::LeftButton);
    QTest::mouseClick(menu->endButton_, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QTRY_VERIFY(!f.program->window<BackgroundWindow>() && !f.program->window<MainMenu>());
    QVERIFY(!f.notifier.messages.isEmpty());
}

QTEST_MAIN(TestFullSession)
#include "tst_full_session.moc"
