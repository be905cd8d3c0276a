/*
 * Drives the modal-form exercise window through its real buttons and keys, then checks what the
 * user sees against the state kept by the program. A fixture builds a program per test, the window
 * is reached by clicking through the menu, and messages and beeps are read back from the fixture's
 * notifier instead of real boxes. Most tests click Start, read the expected answer from the state,
 * type it and click Next. The state belongs to the program and not to the window, so closing and
 * reopening the window keeps part of it, and several tests depend on exactly which part.
 */
#include "common/animated_button.h"
#include "drills/answer_text.h"
#include "exercises/modal_form/modal_form_window.h"
#include "program_fixture.h"
#include "scripted_random_source.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

using Role = ControlRole;

namespace {

// Compared whole with the notifier's text, so a change of wording or punctuation in the program
// must be made here too.
const QString accomplished
    = "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.";
const QString sorryWrong = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";

}  // namespace

// Qt Test calls init() and cleanup() around each test function, and around each data row too, so
// no run, log or message carries over from one to the next.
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
    // The fixed seed makes the order of rows the same from run to run. A test that needs a certain
    // row passes a scripted source instead.
    void openWindow(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(7));
    void reopenWindow();
    void answer(const QString& text);
    // The argument is a reference into the live state. That works because answer() has put the
    // text in the box before its click moves the state on to the next row.
    void answerRight() { answer(state().expectedAnswer); }
    int answerRightUntilComplete(int limit);
    // A reference, not a copy: its values change with the clicks. A test that needs a row, an
    // expected answer or a whole state from before a click copies it first.
    ModalFormState& state() { return f->program->modalFormState(); }
    QStringList logEntries() const;
    // Looked up again at each call, so it follows w to the new window after a reopening. A stored
    // pointer would be left pointing into the closed one.
    QPlainTextEdit* answerBox() const { return controlOf<QPlainTextEdit>(w, Role::answerBox); }
    QPlainTextEdit* logBox() const { return controlOf<QPlainTextEdit>(w, NamedControl::logBox); }

    std::unique_ptr<ProgramFixture> f;
    // Not owned. It is valid only while the exercise window is open, so whatever opens a window
    // must set it again.
    ModalFormWindow* w = nullptr;
};

void TestModalForm::init()
{
    // If a check fails in here, Qt Test skips the test function itself.
    openWindow();
}

void TestModalForm::cleanup()
{
    // Destroys the program and its windows; w is cleared because it would otherwise point at a
    // deleted window.
    f.reset();
    w = nullptr;
}

// May be called again within a test, after init() has opened a window: the fixture is then
// replaced as a whole, with its state, notifier and random source.
void TestModalForm::openWindow(std::unique_ptr<RandomSource> source)
{
    // The new fixture is built before the assignment destroys the old one, so on a second call two
    // programs exist for a moment, and w is stale until it is set below.
    f = std::make_unique<ProgramFixture>(std::move(source));
    QTest::mouseClick(f->openMenu()->exerciseButton(1), Qt::LeftButton);
    w = f->program->window<ModalFormWindow>();
    QVERIFY(w);
    QVERIFY(activate(w));
}

// Leaves the window by "&Exit" and comes back from the menu.
void TestModalForm::reopenWindow()
{
    QTest::mouseClick(buttonOf(w, Role::exitButton), Qt::LeftButton);
    // The window goes away only once events have been handled. Without this wait the menu might
    // not be there to click, or the lookup below could still find the old window.
    WAIT_VERIFY(!f->program->window<ModalFormWindow>());
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(1), Qt::LeftButton);
    w = f->program->window<ModalFormWindow>();
    QVERIFY(w);
    QVERIFY(activate(w));
}

// Replaces the whole content of the box, prefill included, then clicks Next. The text is not used
// after the click, when a reference into the state may already hold another row's answer.
void TestModalForm::answer(const QString& text)
{
    answerBox()->setPlainText(text);
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
}

// Takes the disabling of Next as the sign that the run is complete, and returns how many answers
// that took. The limit keeps a run that never completes from looping for ever; callers set it well
// above the count they expect, such as 100 for 19.
int TestModalForm::answerRightUntilComplete(int limit)
{
    int answers = 0;
    while (buttonOf(w, NamedControl::nextButton)->isEnabled() && answers < limit) {
        answerRight();
        ++answers;
    }
    return answers;
}

// The log ends each entry with "; ", so splitting leaves an empty piece at the end, which is
// dropped: "a; b; " splits into "a", "b" and an empty string, giving two entries. An empty log
// splits into one empty piece and so gives none.
QStringList TestModalForm::logEntries() const
{
    QStringList entries = logBox()->toPlainText().split("; ");
    entries.removeLast();
    return entries;
}

void TestModalForm::loadsReadyForExercise1()
{
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 1.");
    QCOMPARE(f->state().exerciseNo, 1);
    QVERIFY(!buttonOf(w, Role::exercise1Button)->isEnabled());
    QCOMPARE(labelOf(w, Role::exerciseNumberLabel)->text(), "1.");
    QVERIFY(labelOf(w, Role::suffixLabel)->isVisible());
    QCOMPARE(labelOf(w, Role::suffixLabel)->text(), "-hat/-het");
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
    // Next can be clicked even before Start; nextBeforeTheFirstStartCompletesAtOnce covers what
    // that does.
    QVERIFY(buttonOf(w, NamedControl::nextButton)->isEnabled());
    QVERIFY(labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && buttonOf(w, NamedControl::plusButton)->isVisible());
    QVERIFY(!labelOf(w, NamedControl::keyTableLabel)->isVisible());
    QVERIFY(answerBox()->toPlainText().isEmpty() && labelOf(w, Role::promptLabel)->text().isEmpty()
        && logBox()->toPlainText().isEmpty());
    QVERIFY(centredOnScreen(w));
    // Opening an exercise closes the menu, which is why reopenWindow() has to leave by Exit to get
    // it back.
    QVERIFY(!f->program->window<MainMenu>());
}

void TestModalForm::startShowsARowWithItsPrefill()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    const int row = state().itemIndex;
    // The standard set has 19 rows, with indexes 0 to 18.
    QVERIFY(row >= 0 && row <= 18);
    QCOMPARE(state().itemTotal, 19);
    QCOMPARE(answerBox()->toPlainText(), " " + state().dictionaryForms[row]);
    QCOMPARE(labelOf(w, Role::promptLabel)->text(), "  " + state().givenForms[row]);
    QCOMPARE(state().expectedAnswer, state().modalForms[row]);
    QVERIFY(!buttonOf(w, NamedControl::startButton)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), answerBox());
    // The caret stands after the prefill with nothing selected, so typing adds an ending to the
    // dictionary form instead of replacing it.
    QCOMPARE(answerBox()->textCursor().position(), answerBox()->toPlainText().size());
    QVERIFY(!answerBox()->textCursor().hasSelection());
}

// The description follows the prompt without the two spaces that indent it on screen. It is empty
// before Start and again once the run is over, so that no old prompt is read out.
void TestModalForm::screenReadersReadThePromptWithTheAnswerBox()
{
    const auto description
        = [this] { return QAccessible::queryAccessibleInterface(answerBox())->text(QAccessible::Description); };
    QCOMPARE(description(), QString());
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(description(), state().givenForms[state().itemIndex]);
    answerRight();
    QCOMPARE(description(), state().givenForms[state().itemIndex]);
    answerRightUntilComplete(100);
    QCOMPARE(description(), QString());
}

// Completing a run sets the counts back to 0, clears nothing from the log and leaves only Start,
// now named Restart, to go on with.
void TestModalForm::standardRunTakes19RightAnswers()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(answerRightUntilComplete(100), 19);
    QCOMPARE(logEntries().size(), 19);
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::stop);
    QCOMPARE(f->notifier.messages.last().title, "  Vemsa! --- 10. lecke");
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
    QVERIFY(!buttonOf(w, NamedControl::nextButton)->isEnabled());
    QCOMPARE(state().doneCount, 0);
    QCOMPARE(state().itemTotal, 0);
    // Every row of the standard set came once.
    const QStringList entries = logEntries();
    // A set drops duplicates, so 19 different entries out of 19 mean that no row came twice.
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), 19);

    // Restart empties the log, which is why the entries were read before. That the second run
    // takes 19 answers again shows that the used rows are back in play.
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QVERIFY(logBox()->toPlainText().isEmpty());
    QCOMPARE(answerRightUntilComplete(100), 19);
}

// Plus only chooses the larger set; the following Start takes it up and sets the total to 78.
void TestModalForm::extendedRunAfterPlusTakes78()
{
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QCOMPARE(state().variant, Variant::extended);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemTotal, 78);
    QCOMPARE(answerRightUntilComplete(200), 78);
    QCOMPARE(logEntries().size(), 78);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
}

// A wrong answer leaves the row, the typed text and the log as they are. The right answer after it
// is logged with a star but does not count as done, so the run takes 20 right answers in all: the
// starred one and 19 more.
void TestModalForm::wrongThenRightIsLoggedWithStarAndComesBack()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    const int row = state().itemIndex;
    const QString expected = state().expectedAnswer;
    answer("rossz");
    QVERIFY(state().wrongAttempt);
    QCOMPARE(f->notifier.beeps, 1);
    QCOMPARE(f->notifier.messages.last().text, sorryWrong);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::exclamation);
    QCOMPARE(answerBox()->toPlainText(), "rossz");
    QCOMPARE(state().itemIndex, row);
    answerRight();
    QCOMPARE(logEntries(), QStringList { expected + "*" });
    QVERIFY(!state().wrongAttempt);
    QCOMPARE(state().doneCount, 0);
    // A dictionary form that is not empty is what the tests read as a row still to be done.
    QVERIFY(!state().dictionaryForms[row].isEmpty());
    // The row is still in play: the run takes 19 more right answers, this row among them.
    QCOMPARE(answerRightUntilComplete(100), 19);
    // The first entry is the starred one. The same answer must turn up later without a star, as
    // the list compares whole entries.
    QVERIFY(logEntries().mid(1).contains(expected));
}

// Spaces around the answer and the way accents are encoded make no difference; capitals, missing
// accents and inner spaces do.
void TestModalForm::answersAreComparedExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("spaces around") << "   sétálhatok  " << true;
    // Each accented letter is typed here as a plain letter followed by the combining acute U+0301,
    // which must match the single composed letter of the expected answer.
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
    // Replaces the window that init() opened from the seeded source. The first scripted number,
    // 0.0, makes Start choose row 0, as checked below.
    openWindow(std::make_unique<ScriptedRandomSource>(QList<double> { 0.0, 0.5 }));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, 0);
    answer(typed);
    // Both outcomes are checked in each row: a right answer counts one and does not beep, a wrong
    // one beeps once and leaves the count below 1.
    QCOMPARE(state().doneCount == 1, right);
    QCOMPARE(f->notifier.beeps == 1, !right);
    if (right)
        QCOMPARE(logEntries(), QStringList { trimSpaces(typed) });
}

// Only an empty box before the first Start passes as right; during a run it counts as a wrong
// attempt like any other.
void TestModalForm::emptiedBoxDuringARunIsWrong()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answer("");
    QVERIFY(state().wrongAttempt);
    QCOMPARE(f->notifier.messages.last().text, sorryWrong);
}

// Return and the keypad's Enter are different keys to Qt, so both are tried. The first sends a
// right answer; the second sends the untouched prefill of the next row, which is wrong, and
// neither leaves a line break in the box.
void TestModalForm::enterInTheAnswerBoxPressesNext()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerBox()->setPlainText(state().expectedAnswer);
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(state().doneCount, 1);
    QTest::keyClick(answerBox(), Qt::Key_Enter);
    QVERIFY(state().wrongAttempt);
    QVERIFY(!answerBox()->toPlainText().contains('\n'));
}

void TestModalForm::ctrlEnterStartsANewLineAndMakesTheAnswerWrong()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerBox()->setPlainText(state().expectedAnswer);
    // setPlainText() leaves the caret at the start, where the new line would go in front of the
    // answer instead of after it.
    answerBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(answerBox(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(answerBox()->toPlainText(), state().expectedAnswer + "\n");
    // No message yet: Ctrl+Return only edited the text and did not press Next. The plain Return
    // below does, and the line break, unlike spaces around an answer, is not forgiven.
    QVERIFY(f->notifier.messages.isEmpty());
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QVERIFY(state().wrongAttempt);
}

// Before Start the box and the expected answer are both empty, so they match. One empty entry is
// logged, seen as a bare "; ", and with no items in the run it ends at once.
void TestModalForm::nextBeforeTheFirstStartCompletesAtOnce()
{
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
    QCOMPARE(logBox()->toPlainText(), "; ");
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, accomplished);
    QVERIFY(!buttonOf(w, NamedControl::nextButton)->isEnabled());
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    QCOMPARE(state().itemTotal, 0);
}

// Before Start there is no expected answer, so the message ends after its colon. Looking at the
// solution does not set the wrong-attempt flag, and the row still counts in full afterwards.
void TestModalForm::solutionShowsTheExpectedAnswer()
{
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: ");
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::exclamation);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: " + state().expectedAnswer);
    QVERIFY(!state().wrongAttempt);
    // Typing the solution counts as right at the first attempt.
    answerRight();
    QCOMPARE(state().doneCount, 1);
}

// The text is compared to the letter, its \r\n line breaks included.
void TestModalForm::helpText()
{
    QTest::mouseClick(buttonOf(w, NamedControl::helpButton), Qt::LeftButton);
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
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    // The second press tells a button that wins each time from a button and a menu that take the
    // shared key in turns. The click may come some time after the key, hence the wait.
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(answerBox(), Qt::Key_O, Qt::AltModifier);
        WAIT_COMPARE(f->notifier.messages.size(), press);
        QCOMPARE(f->notifier.messages.last().text, "The correct solution is: " + state().expectedAnswer);
    }
}

void TestModalForm::plusHidesItsInvitationUntilTheWindowReopens()
{
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QVERIFY(!labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && !buttonOf(w, NamedControl::plusButton)->isVisible());
    // The clicked button has just been hidden, so the focus must go somewhere useful: to Start,
    // the next step.
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::startButton));
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    reopenWindow();
    QVERIFY(labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && buttonOf(w, NamedControl::plusButton)->isVisible());
    // The reopened window offers Plus again although the extended set is still chosen, and Start
    // uses that set without another click on Plus.
    QCOMPARE(state().variant, Variant::extended);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemTotal, 78);
}

// Neither Plus nor Start clears the wrong-attempt flag, so the first right answer of the new run
// is starred and its row stays in play, though nothing wrong was typed for that row.
void TestModalForm::wrongFlagSurvivesPlus()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answer("rossz");
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QVERIFY(state().wrongAttempt);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    // Read before answering, because a right answer moves the index on.
    const int row = state().itemIndex;
    answerRight();
    QVERIFY(logEntries().first().endsWith("*"));
    QVERIFY(!state().dictionaryForms[row].isEmpty());
}

void TestModalForm::charShowsAndHidesTheKeyTable()
{
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(labelOf(w, NamedControl::keyTableLabel)->isVisible());
    QCOMPARE(labelOf(w, NamedControl::keyTableLabel)->text(),
        "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
    // Showing the table sends the focus to the answer box, ready for typing; hiding it leaves the
    // focus on the clicked button.
    QCOMPARE(QApplication::focusWidget(), answerBox());
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(!labelOf(w, NamedControl::keyTableLabel)->isVisible());
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::keyTableButton));
}

void TestModalForm::logScrollsToItsEnd()
{
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    // 60 answers, and more until the log runs past its box, whatever the
    // face's widths: the extended run has rows enough.
    const auto goesOn = [this] { return buttonOf(w, NamedControl::nextButton)->isEnabled(); };
    for (int i = 0; i < 60 && goesOn(); ++i)
        answerRight();
    // A scroll bar whose maximum is 0 has nothing to scroll, so answers are added until it has a
    // range or the run ends. Ending without one fails the next check with its own message.
    while (logBox()->verticalScrollBar()->maximum() == 0 && goesOn())
        answerRight();
    QVERIFY2(logBox()->verticalScrollBar()->maximum() > 0, "the whole run's log fits in its box");
    const QString log = logBox()->toPlainText();
    QCOMPARE(logBox()->textCursor().position(), log.size());
    QVERIFY(logBox()->verticalScrollBar()->value() > 0);
    // The newest entry is in view from its first letter to the caret after
    // it. How far the box scrolls to get there is Qt's: 6.4 goes to the
    // bottom of the scroll bar, 6.8 only as far as the caret's line.
    QTextCursor newest(logBox()->document());
    // Goes back over the closing "; " and the entry itself to the entry's first letter: in "ab;
    // cd; " that is 8 - 2 - 2 = 4, the position of "c".
    newest.setPosition(int(log.size() - logEntries().constLast().size() - 2));
    const QRect view = logBox()->viewport()->rect();
    // cursorRect() gives viewport coordinates, so they can be compared with the viewport's own
    // rectangle.
    QVERIFY2(view.contains(logBox()->cursorRect(newest)), qPrintable(logEntries().constLast()));
    QVERIFY(view.contains(logBox()->cursorRect()));
}

// The controls come back as on a first opening, while of the state only the done count and the
// item index go back to 0. The variant, the wrong-attempt flag, the total, both answers and the
// used-up rows are kept.
void TestModalForm::reopenedWindowComesBackAsDesignedWithItsState()
{
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    answer("rossz");
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    // A copy, since state() itself goes on changing with the reopening.
    const ModalFormState before = state();
    reopenWindow();
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled() && buttonOf(w, NamedControl::nextButton)->isEnabled());
    QVERIFY(labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && buttonOf(w, NamedControl::plusButton)->isVisible() && !labelOf(w, NamedControl::keyTableLabel)->isVisible());
    QVERIFY(answerBox()->toPlainText().isEmpty() && labelOf(w, Role::promptLabel)->text().isEmpty()
        && logBox()->toPlainText().isEmpty());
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
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    for (int i = 0; i < 18; ++i)
        answerRight();
    QCOMPARE(state().doneCount, 18);
    reopenWindow();
    QCOMPARE(state().itemTotal, 19);
    const int answers = answerRightUntilComplete(100);
    // The first answer is the expected one kept over the reopening, given while the item index is
    // back at 0; the second is for the row that was still left. The count restarted at 0, so it is
    // far below the total of 19 when the run ends: running out of rows ends it, not the count.
    QCOMPARE(answers, 2);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    QCOMPARE(state().itemTotal, 0);
}

// Switching the item off holds only until the window closes; the next opening checks it again and
// puts the window back on top.
void TestModalForm::onTopIsCheckedAtEveryOpening()
{
    QVERIFY(onTopItemOf(w)->isChecked());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    onTopItemOf(w)->trigger();
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    reopenWindow();
    QVERIFY(onTopItemOf(w)->isChecked());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestModalForm::exerciseSwitchPutsTheWindowBackToNoRun()
{
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    // Called directly because the window's own button for exercise 1 is disabled while that
    // exercise is shown. Unlike a reopening, this also puts the variant back to standard and the
    // total to 0.
    w->chooseExercise1();
    QCOMPARE(state().variant, Variant::standard);
    QCOMPARE(state().itemTotal, 0);
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
    QVERIFY(!buttonOf(w, Role::exercise1Button)->isEnabled());
    QVERIFY(buttonOf(w, Role::exercise2Button)->isEnabled() && buttonOf(w, Role::exercise3Button)->isEnabled()
        && buttonOf(w, Role::exercise5Button)->isEnabled());
    QVERIFY(logBox()->toPlainText().isEmpty());
    QCOMPARE(f->state().exerciseNo, 1);
}

void TestModalForm::shownControlsLieInsideTheWindow()
{
    // The key table starts hidden, so it is shown first to have its place checked too.
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    // Comparing with an empty list, rather than checking a flag, puts the offending controls in
    // the failure report.
    QCOMPARE(controlsOutsideClient(w), QStringList());
}

QTEST_MAIN(TestModalForm)
#include "tst_modal_form.moc"
