#include "common/animated_button.h"
#include "common/answer_text.h"
#include "exercises/modal_form/modal_form_window.h"
#include "program_fixture.h"
#include "scripted_random_source.h"
#include "windows.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString accomplished
    = "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.";
const QString sorryWrong = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";

}  // namespace

class TestModalForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadsReadyForExercise1();
    void startShowsARowWithItsPrefill();
    void screenReadersReadThePromptWithTheAnswerBox();
    void standardRunTakes19RightAnswers();
    void extendedRunAfterPlusTakes78();
    void wrongThenRightIsLoggedWithStarAndComesBack();
    void answersAreComparedExactly_data();
    void answersAreComparedExactly();
    void emptiedBoxDuringARunIsWrong();
    void enterInTheAnswerBoxPressesNext();
    void ctrlEnterStartsANewLineAndMakesTheAnswerWrong();
    void nextBeforeTheFirstStartCompletesAtOnce();
    void solutionShowsTheExpectedAnswer();
    void helpText();
    void accessKeySharedWithTheMenuClicksTheButton();
    void plusHidesItsInvitationUntilTheWindowReopens();
    void wrongFlagSurvivesPlus();
    void charShowsAndHidesTheKeyTable();
    void logScrollsToItsEnd();
    void reopenedWindowComesBackAsDesignedWithItsState();
    void unfinishedRunAfterReopeningEndsWhenNoRowIsLeft();
    void onTopIsCheckedAtEveryOpening();
    void exerciseSwitchPutsTheWindowBackToNoRun();
    void shownControlsLieInsideTheWindow();

private:
    void openWindow(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(7));
    void reopenWindow();
    void answer(const QString& text);
    void answerRight() { answer(state().expectedAnswer); }
    int answerRightUntilComplete(int limit);
    ModalFormState& state() { return f->program->modalFormState(); }
    QStringList logEntries() const;

    std::unique_ptr<ProgramFixture> f;
    ModalFormWindow* w = nullptr;
};

void TestModalForm::init()
{
    openWindow();
}

void TestModalForm::cleanup()
{
    f.reset();
    w = nullptr;
}

void TestModalForm::openWindow(std::unique_ptr<RandomSource> source)
{
    f = std::make_unique<ProgramFixture>(std::move(source));
    QTest::mouseClick(f->openMenu()->exercise1Button_, Qt::LeftButton);
    w = f->program->window<ModalFormWindow>();
    QVERIFY(w);
    QVERIFY(activate(w));
}

// Leaves the window by "&Exit" and comes back from the menu.
void TestModalForm::reopenWindow()
{
    QTest::mouseClick(w->exitButton_, Qt::LeftButton);
    QTRY_VERIFY(!f->program->window<ModalFormWindow>());
    QTest::mouseClick(f->program->window<MainMenu>()->exercise1Button_, Qt::LeftButton);
    w = f->program->window<ModalFormWindow>();
    QVERIFY(w);
    QVERIFY(activate(w));
}

void TestModalForm::answer(const QString& text)
{
    w->answerBox_->setPlainText(text);
    QTest::mouseClick(w->nextButton_, Qt::LeftButton);
}

int TestModalForm::answerRightUntilComplete(int limit)
{
    int answers = 0;
    while (w->nextButton_->isEnabled() && answers < limit) {
        answerRight();
        ++answers;
    }
    return answers;
}

QStringList TestModalForm::logEntries() const
{
    QStringList entries = w->logBox_->toPlainText().split("; ");
    entries.removeLast();
    return entries;
}

void TestModalForm::loadsReadyForExercise1()
{
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 1.");
    QCOMPARE(f->state().exerciseNo, 1);
    QVERIFY(!w->exercise1Button_->isEnabled());
    QCOMPARE(w->exerciseNumberLabel_->text(), "1.");
    QVERIFY(w->suffixLabel_->isVisible());
    QCOMPARE(w->suffixLabel_->text(), "-hat/-het");
    QCOMPARE(w->startButton_->text(), "&Start");
    QVERIFY(w->startButton_->isEnabled());
    QVERIFY(w->nextButton_->isEnabled());
    QVERIFY(w->plusInvitationLabel_->isVisible() && w->plusButton_->isVisible());
    QVERIFY(!w->keyTableLabel_->isVisible());
    QVERIFY(w->answerBox_->toPlainText().isEmpty() && w->promptLabel_->text().isEmpty()
        && w->logBox_->toPlainText().isEmpty());
    QVERIFY(centredOnScreen(w));
    QVERIFY(!f->program->window<MainMenu>());
}

void TestModalForm::startShowsARowWithItsPrefill()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    const int row = state().itemIndex;
    QVERIFY(row >= 0 && row <= 18);
    QCOMPARE(state().itemTotal, 19);
    QCOMPARE(w->answerBox_->toPlainText(), " " + state().dictionaryForms[row]);
    QCOMPARE(w->promptLabel_->text(), "  " + state().givenForms[row]);
    QCOMPARE(state().expectedAnswer, state().modalForms[row]);
    QVERIFY(!w->startButton_->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->answerBox_);
    QCOMPARE(w->answerBox_->textCursor().position(), w->answerBox_->toPlainText().size());
    QVERIFY(!w->answerBox_->textCursor().hasSelection());
}

void TestModalForm::screenReadersReadThePromptWithTheAnswerBox()
{
    const auto description
        = [this] { return QAccessible::queryAccessibleInterface(w->answerBox_)->text(QAccessible::Description); };
    QCOMPARE(description(), QString());
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QCOMPARE(description(), state().givenForms[state().itemIndex]);
    answerRight();
    QCOMPARE(description(), state().givenForms[state().itemIndex]);
    answerRightUntilComplete(100);
    QCOMPARE(description(), QString());
}

void TestModalForm::standardRunTakes19RightAnswers()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QCOMPARE(answerRightUntilComplete(100), 19);
    QCOMPARE(logEntries().size(), 19);
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::stop);
    QCOMPARE(f->notifier.messages.last().title, "  Vemsa! --- 10. lecke");
    QCOMPARE(w->startButton_->text(), "&Restart");
    QVERIFY(w->startButton_->isEnabled());
    QVERIFY(!w->nextButton_->isEnabled());
    QCOMPARE(state().doneCount, 0);
    QCOMPARE(state().itemTotal, 0);
    // Every row of the standard set came once.
    const QStringList entries = logEntries();
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), 19);

    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QVERIFY(w->logBox_->toPlainText().isEmpty());
    QCOMPARE(answerRightUntilComplete(100), 19);
}

void TestModalForm::extendedRunAfterPlusTakes78()
{
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QCOMPARE(state().variant, Variant::extended);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QCOMPARE(state().itemTotal, 78);
    QCOMPARE(answerRightUntilComplete(200), 78);
    QCOMPARE(logEntries().size(), 78);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
}

void TestModalForm::wrongThenRightIsLoggedWithStarAndComesBack()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    const int row = state().itemIndex;
    const QString expected = state().expectedAnswer;
    answer("rossz");
    QVERIFY(state().wrongAttempt);
    QCOMPARE(f->notifier.beeps, 1);
    QCOMPARE(f->notifier.messages.last().text, sorryWrong);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::exclamation);
    QCOMPARE(w->answerBox_->toPlainText(), "rossz");
    QCOMPARE(state().itemIndex, row);
    answerRight();
    QCOMPARE(logEntries(), QStringList { expected + "*" });
    QVERIFY(!state().wrongAttempt);
    QCOMPARE(state().doneCount, 0);
    QVERIFY(!state().dictionaryForms[row].isEmpty());
    // The row is still in play: the run takes 19 more right answers, this row among them.
    QCOMPARE(answerRightUntilComplete(100), 19);
    QVERIFY(logEntries().mid(1).contains(expected));
}

void TestModalForm::answersAreComparedExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("spaces around") << "   sétálhatok  " << true;
    QTest::addRow("typed accents combined") << " se\u0301ta\u0301lhatok" << true;
    QTest::addRow("capital first letter") << "Sétálhatok" << false;
    QTest::addRow("accent missing") << "setalhatok" << false;
    QTest::addRow("inner space") << "sétál hatok" << false;
    QTest::addRow("the prefill alone") << " sétál" << false;
}

// Row 0 expects "sétálhatok".
void TestModalForm::answersAreComparedExactly()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    openWindow(std::make_unique<ScriptedRandomSource>(QList<double> { 0.0, 0.5 }));
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QCOMPARE(state().itemIndex, 0);
    answer(typed);
    QCOMPARE(state().doneCount == 1, right);
    QCOMPARE(f->notifier.beeps == 1, !right);
    if (right)
        QCOMPARE(logEntries(), QStringList { trimSpaces(typed) });
}

void TestModalForm::emptiedBoxDuringARunIsWrong()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    answer("");
    QVERIFY(state().wrongAttempt);
    QCOMPARE(f->notifier.messages.last().text, sorryWrong);
}

void TestModalForm::enterInTheAnswerBoxPressesNext()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    w->answerBox_->setPlainText(state().expectedAnswer);
    QTest::keyClick(w->answerBox_, Qt::Key_Return);
    QCOMPARE(state().doneCount, 1);
    QTest::keyClick(w->answerBox_, Qt::Key_Enter);
    QVERIFY(state().wrongAttempt);
    QVERIFY(!w->answerBox_->toPlainText().contains('\n'));
}

void TestModalForm::ctrlEnterStartsANewLineAndMakesTheAnswerWrong()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    w->answerBox_->setPlainText(state().expectedAnswer);
    w->answerBox_->moveCursor(QTextCursor::End);
    QTest::keyClick(w->answerBox_, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(w->answerBox_->toPlainText(), state().expectedAnswer + "\n");
    QVERIFY(f->notifier.messages.isEmpty());
    QTest::keyClick(w->answerBox_, Qt::Key_Return);
    QVERIFY(state().wrongAttempt);
}

void TestModalForm::nextBeforeTheFirstStartCompletesAtOnce()
{
    QTest::mouseClick(w->nextButton_, Qt::LeftButton);
    QCOMPARE(w->logBox_->toPlainText(), "; ");
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, accomplished);
    QVERIFY(!w->nextButton_->isEnabled());
    QCOMPARE(w->startButton_->text(), "&Restart");
    QCOMPARE(state().itemTotal, 0);
}

void TestModalForm::solutionShowsTheExpectedAnswer()
{
    QTest::mouseClick(w->solutionButton_, Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: ");
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::exclamation);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QTest::mouseClick(w->solutionButton_, Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: " + state().expectedAnswer);
    QVERIFY(!state().wrongAttempt);
    // Typing the solution counts as right at the first attempt.
    answerRight();
    QCOMPARE(state().doneCount, 1);
}

void TestModalForm::helpText()
{
    QTest::mouseClick(w->helpButton_, Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::information);
    QCOMPARE(f->notifier.messages.last().title, "  Vemsa! --- 10. lecke");
    QCOMPARE(f->notifier.messages.last().text,
        "Click on the \"Start\" button and write your solution in the white text field. Then press the "
        "\"Enter\" key or click on the \"Next\" button. Go on.\r\n\r\nIf you want to see how to type the "
        "special Hungarian characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you "
        "want that information to desappear, click again.");
}

// "S&olution" and the menu "&Options" share Alt+O: the button wins.
void TestModalForm::accessKeySharedWithTheMenuClicksTheButton()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(w->answerBox_, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(f->notifier.messages.size(), press);
        QCOMPARE(f->notifier.messages.last().text, "The correct solution is: " + state().expectedAnswer);
    }
}

void TestModalForm::plusHidesItsInvitationUntilTheWindowReopens()
{
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QVERIFY(!w->plusInvitationLabel_->isVisible() && !w->plusButton_->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->startButton_);
    QCOMPARE(w->startButton_->text(), "&Start");
    reopenWindow();
    QVERIFY(w->plusInvitationLabel_->isVisible() && w->plusButton_->isVisible());
    QCOMPARE(state().variant, Variant::extended);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    QCOMPARE(state().itemTotal, 78);
}

void TestModalForm::wrongFlagSurvivesPlus()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    answer("rossz");
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QVERIFY(state().wrongAttempt);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    const int row = state().itemIndex;
    answerRight();
    QVERIFY(logEntries().first().endsWith("*"));
    QVERIFY(!state().dictionaryForms[row].isEmpty());
}

void TestModalForm::charShowsAndHidesTheKeyTable()
{
    QTest::mouseClick(w->keyTableButton_, Qt::LeftButton);
    QVERIFY(w->keyTableLabel_->isVisible());
    QCOMPARE(w->keyTableLabel_->text(),
        "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
    QCOMPARE(QApplication::focusWidget(), w->answerBox_);
    QTest::mouseClick(w->keyTableButton_, Qt::LeftButton);
    QVERIFY(!w->keyTableLabel_->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->keyTableButton_);
}

void TestModalForm::logScrollsToItsEnd()
{
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    for (int i = 0; i < 60; ++i)
        answerRight();
    QCOMPARE(w->logBox_->textCursor().position(), w->logBox_->toPlainText().size());
    QScrollBar* bar = w->logBox_->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestModalForm::reopenedWindowComesBackAsDesignedWithItsState()
{
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    answerRight();
    answer("rossz");
    QTest::mouseClick(w->keyTableButton_, Qt::LeftButton);
    const ModalFormState before = state();
    reopenWindow();
    QCOMPARE(w->startButton_->text(), "&Start");
    QVERIFY(w->startButton_->isEnabled() && w->nextButton_->isEnabled());
    QVERIFY(w->plusInvitationLabel_->isVisible() && w->plusButton_->isVisible() && !w->keyTableLabel_->isVisible());
    QVERIFY(w->answerBox_->toPlainText().isEmpty() && w->promptLabel_->text().isEmpty()
        && w->logBox_->toPlainText().isEmpty());
    QCOMPARE(state().doneCount, 0);
    QCOMPARE(state().itemIndex, 0);
    QCOMPARE(state().variant, before.variant);
    QVERIFY(state().wrongAttempt);
    QCOMPARE(state().itemTotal, before.itemTotal);
    QCOMPARE(state().expectedAnswer, before.expectedAnswer);
    QCOMPARE(state().typedAnswer, before.typedAnswer);
    QVERIFY(state().dictionaryForms == before.dictionaryForms);
}

// A run left unfinished goes on after the window is reopened once the
// solution is typed before Start; its count starts again while its rows stay
// done. When no row is left, the run ends as complete.
void TestModalForm::unfinishedRunAfterReopeningEndsWhenNoRowIsLeft()
{
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    for (int i = 0; i < 18; ++i)
        answerRight();
    QCOMPARE(state().doneCount, 18);
    reopenWindow();
    QCOMPARE(state().itemTotal, 19);
    const int answers = answerRightUntilComplete(100);
    QCOMPARE(answers, 2);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
    QCOMPARE(w->startButton_->text(), "&Restart");
    QCOMPARE(state().itemTotal, 0);
}

void TestModalForm::onTopIsCheckedAtEveryOpening()
{
    QVERIFY(w->onTopAction_->isChecked());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    w->onTopAction_->trigger();
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    reopenWindow();
    QVERIFY(w->onTopAction_->isChecked());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestModalForm::exerciseSwitchPutsTheWindowBackToNoRun()
{
    QTest::mouseClick(w->plusButton_, Qt::LeftButton);
    QTest::mouseClick(w->startButton_, Qt::LeftButton);
    answerRight();
    w->chooseExercise1();
    QCOMPARE(state().variant, Variant::standard);
    QCOMPARE(state().itemTotal, 0);
    QCOMPARE(w->startButton_->text(), "&Start");
    QVERIFY(w->startButton_->isEnabled());
    QVERIFY(!w->exercise1Button_->isEnabled());
    QVERIFY(w->exercise2Button_->isEnabled() && w->exercise3Button_->isEnabled() && w->exercise5Button_->isEnabled());
    QVERIFY(w->logBox_->toPlainText().isEmpty());
    QCOMPARE(f->state().exerciseNo, 1);
}

void TestModalForm::shownControlsLieInsideTheWindow()
{
    QTest::mouseClick(w->keyTableButton_, Qt::LeftButton);
    QCOMPARE(controlsOutsideClient(w), QStringList());
}

QTEST_MAIN(TestModalForm)
#include "tst_modal_form.moc"
