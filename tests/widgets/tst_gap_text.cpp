/*
 * Checks the gap-text exercise through its window and through the program's state: filling 24
 * gaps, choosing a person, messages, focus moves, restarting and reopening. Before each test a new
 * program is built and the window opened, and the tests then act by clicks, keys or direct text.
 * Reactions to focus are queued, so the helpers let the event loop run before state is read. The
 * state outlives the window, so a test that reopens the exercise has to fetch the new window and
 * go on with that.
 */
#include "close_box.h"
#include "common/animated_button.h"
#include "common/notifier.h"
#include "exercises/gap_text/gap_text_window.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using Role = ControlRole;

namespace {

// Messages are compared letter for letter, so a change of wording in the program has to be made
// here too.
const QString completed = "You have completed the exercise. If you want to restart it, click the \"Restart\" button.";
const QString sorryWrong = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";
// These gaps open with a form that is already the right answer for the third person; the numbers
// count from 0 and stand in rising order, as the test that collects them compares whole lists.
const QList<int> rightForMariAtStart { 5, 9, 12, 14, 18, 20, 22 };

// A gap that is done is disabled, and Qt paints it from another colour group. The group is chosen
// by the gap's present state, so the result is the colour the learner sees.
QColor textColour(const OneLineTextBox* gap)
{
    return gap->palette().color(gap->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
}

QColor backColour(const OneLineTextBox* gap)
{
    return gap->palette().color(gap->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

// Reads one of the words between the gaps that change with the person: index 0 is the name or
// pronoun, index 1 the word for today.
QString fixedWord(const GapTextWindow* w, int index)
{
    return boxText(wordBox(w, index));
}

}  // namespace

class TestGapText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for every data row, so no row
    // inherits answers from the one before.
    void init();
    void cleanup();
    void opensWithGap0Current();
    void aPastedLineBreakOrTabIsOneBlank();
    // A slot whose name ends in _data is not run as a test; it supplies the rows for the slot of
    // the same name without the ending.
    void wholeDrill_data();
    void wholeDrill();
    void restartRefillsEveryGap();
    void sevenGapsAreRightForMariAtStart();
    void emptyGapsExpectAWholeWord();
    void caseCountsInGap4();
    void innerBlanksCollapseOuterBlanksStay();
    void leavingATypedGapTestsItFirst();
    void tabbingAwayFromAWrongGapReportsItOnce();
    void theSearchForAnOpenGapWraps();
    void personChosenAfterStartCountsFromTheNextStart();
    void typingInThePersonFieldPicksNothing();
    void pickingFromTheListChoosesThePerson();
    void wrongAnswerWithRealMessageBoxesIsReportedOnce_data();
    void wrongAnswerWithRealMessageBoxesIsReportedOnce();
    void beforeTheFirstStart();
    void solutionReturnsToTheGapAndTestsItAgain();
    void helpText();
    void charShowsTheKeyTable();
    void afterCompletionNothingIsCountedTwice();
    void tabFromTheLastGapGoesToStart();
    void stateSurvivesReopening();
    void aReopenedWindowCountsEachGapOnce();
    void reopenedGapTextCountsEachGapOnce();
    void shownControlsLieInsideTheWindow();
    void buttonFaces_data();
    void keysThatTypeNothingLeaveTheGapUntested_data();
    void keysThatTypeNothingLeaveTheGapUntested();
    void buttonFaces();

private:
    void openWindow(Notifier* notifier = nullptr);
    void settle();
    void enterGap(int gap);
    void answerCurrentGap(const QString& text);
    // Returns a reference to the live state, so values read through it change with each answer. A
    // test that needs the earlier state has to copy it.
    GapTextState& state() { return f->program->gapTextState(); }
    // Looked up anew on each call, so it follows w to a reopened window.
    QComboBox* personBox() const { return controlOf<QComboBox>(w, NamedControl::personBox); }

    std::unique_ptr<ProgramFixture> f;
    // Not owned here. After the exercise is closed and opened again it must be set anew before any
    // helper is used.
    GapTextWindow* w = nullptr;
};

void TestGapText::init()
{
    f = std::make_unique<ProgramFixture>();
    QTest::mouseClick(f->openMenu()->exerciseButton(5), Qt::LeftButton);
    w = f->program->window<GapTextWindow>();
    QVERIFY(w);
    // Focus checks mean something only in an active window, as QApplication reports no focus
    // widget for an inactive one.
    QVERIFY(activate(w));
    settle();
}

void TestGapText::cleanup()
{
    // The program goes first, and the pointer to its window is then cleared so that it cannot
    // dangle into the next test.
    f.reset();
    w = nullptr;
}

// Lets the queued reactions to focus moves run.
void TestGapText::settle()
{
    QCoreApplication::processEvents();
    // The second round is for events that the reactions of the first have posted in their turn.
    QCoreApplication::processEvents();
}

// Moves the focus as a click would and waits until the state has followed. The gap must still be
// open, since a disabled box takes no focus. A failed check here marks the test failed but leaves
// only this helper, not the calling test.
void TestGapText::enterGap(int gap)
{
    gapBox(w, gap)->setFocus();
    settle();
    QCOMPARE(state().gapIndex, gap);
}

// Writes the text into the current gap and presses Enter there.
void TestGapText::answerCurrentGap(const QString& text)
{
    // The box is kept before Enter is pressed, because a right answer moves gapIndex on to the
    // next open gap.
    OneLineTextBox* gap = gapBox(w, state().gapIndex);
    // Replaces the whole contents, so the prefilled form does not get mixed into the answer.
    gap->setPlainText(text);
    QTest::keyClick(gap, Qt::Key_Return);
    settle();
}

// The gaps and the person list's box are one line high: two words pasted on
// two lines, or with a tab between them, stay two words.
void TestGapText::aPastedLineBreakOrTabIsOneBlank()
{
    // Each pair holds the pasted text and what the box must show. A \r\n counts as one break:
    // "a\r\nfejem" becomes "a fejem" with a single blank, and a break at the end leaves one blank
    // there.
    const QList<QPair<QString, QString>> pastes { { "a fejem\r\n", "a fejem " }, { "a\r\nfejem", "a fejem" },
        { "a\nfejem\r", "a fejem " }, { "a\tfejem", "a fejem" } };
    for (QLineEdit* box : { static_cast<QLineEdit*>(gapBox(w, 0)), personBox()->lineEdit() }) {
        for (const auto& [pasted, shown] : pastes) {
            // Without this the next paste would be added to the text of the one before.
            box->clear();
            QGuiApplication::clipboard()->setText(pasted);
            box->paste();
            QCOMPARE(box->text(), shown);
        }
    }
}

void TestGapText::opensWithGap0Current()
{
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 5.");
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "5. Put in the missing words and suffexes.");
    QCOMPARE(personBox()->currentText(), "Ki?");
    // The prompt "Ki?" stands only in the edit field; the list itself holds just the three
    // persons.
    QCOMPARE(personBox()->count(), 3);
    QCOMPARE(personBox()->itemText(1), "én");
    QCOMPARE(fixedWord(w, 0), "Mari");
    QCOMPARE(fixedWord(w, 1), "ma");
    // The button for the exercise that is already open cannot be pressed.
    QVERIFY(!buttonOf(w, Role::exercise5Button)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 0));
    QCOMPARE(state().gapIndex, 0);
    // Before Start the gaps are open but black; Start is what turns their text blue.
    for (OneLineTextBox* gap : gapBoxes(w)) {
        QVERIFY(gap->isEnabled());
        QCOMPARE(textColour(gap), QColor(Qt::black));
        QCOMPARE(backColour(gap), QColor(Qt::white));
    }
    // The gap opens with the bare noun, to which the learner adds the ending.
    QCOMPARE(gapBox(w, 2)->toPlainText(), "a fej");
    QVERIFY(centredOnScreen(w));
}

// With Mari the name stands as it is and "ma" is in lower case. For the two pronouns the fixed
// word is put in brackets and "Ma" takes the capital.
void TestGapText::wholeDrill_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("personWord");
    QTest::addColumn<QString>("today");
    QTest::addRow("Mari") << "Mari"
                          << "Mari"
                          << "ma";
    QTest::addRow("én") << "én"
                        << "(Én)"
                        << "Ma";
    QTest::addRow("te") << "te"
                        << "(Te)"
                        << "Ma";
}

void TestGapText::wholeDrill()
{
    QFETCH(QString, person);
    QFETCH(QString, personWord);
    QFETCH(QString, today);
    // The signal is sent by hand, which tells the program of a choice without opening the list. It
    // comes before Start, because the expected forms are set for the chosen person there.
    emit personBox() -> activated(personBox()->findText(person));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    QCOMPARE(fixedWord(w, 0), personWord);
    QCOMPARE(fixedWord(w, 1), today);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 0));
    for (OneLineTextBox* gap : gapBoxes(w)) {
        QCOMPARE(textColour(gap), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(backColour(gap), QColor(Qt::white));
    }
    int answers = 0;
    // The limit of 30 ends the loop if an answer is refused and the count stands still; the test
    // then fails instead of hanging.
    while (state().doneCount < 24 && answers < 30) {
        // A copy is needed: after the answer gapIndex names another gap, while the check below is
        // about this one.
        const int gap = state().gapIndex;
        QCOMPARE(QApplication::focusWidget(), gapBox(w, gap));
        answerCurrentGap(state().answers[gap]);
        QVERIFY2(!gapBox(w, gap)->isEnabled(), qPrintable(QString::number(gap)));
        ++answers;
    }
    // Exactly 24 answers for 24 gaps means that each form was accepted at the first try and none
    // was asked twice.
    QCOMPARE(answers, 24);
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, completed);
    QCOMPARE(f->notifier.messages.first().style, MessageStyle::stop);
    // A wrong answer beeps, so silence confirms that none was counted as wrong along the way.
    QCOMPARE(f->notifier.beeps, 0);
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    for (OneLineTextBox* gap : gapBoxes(w)) {
        QCOMPARE(textColour(gap), QColor(Qt::black));
        QCOMPARE(backColour(gap), QColor(0x00, 0xFF, 0xFF));
    }
}

void TestGapText::restartRefillsEveryGap()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    // Fills the whole text first, so that the second press of the button has 24 closed gaps to
    // open again.
    for (int i = 0; i < 24 && state().doneCount < 24; ++i)
        answerCurrentGap(state().answers[state().gapIndex]);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    QCOMPARE(state().doneCount, 0);
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    for (int i = 0; i < 24; ++i) {
        QVERIFY(gapBox(w, i)->isEnabled());
        QCOMPARE(textColour(gapBox(w, i)), QColor(0x00, 0x00, 0xFF));
        // The learner's answers must be gone and the starting forms back, not just the boxes
        // enabled.
        QCOMPARE(gapBox(w, i)->toPlainText(), state().baseForms[i]);
    }
    QCOMPARE(state().gapIndex, 0);
}

void TestGapText::sevenGapsAreRightForMariAtStart()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    QList<int> accepted;
    for (int gap = 0; gap < 24; ++gap) {
        // An accepted gap is disabled and could not take the focus, so it is passed over.
        if (!gapBox(w, gap)->isEnabled())
            continue;
        enterGap(gap);
        // Tests the gap with the form it opened with, as nothing has been typed. A wrong form
        // leaves the gap open, so of 24 gaps the 7 listed close and 17 stay.
        w->acceptAnswer();
        settle();
        if (!gapBox(w, gap)->isEnabled())
            accepted << gap;
    }
    QCOMPARE(accepted, rightForMariAtStart);
    QCOMPARE(state().doneCount, 7);
}

void TestGapText::emptyGapsExpectAWholeWord()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    // These two gaps offer no form to build on; the learner has to supply the whole word.
    for (int gap : { 16, 23 }) {
        QVERIFY(gapBox(w, gap)->toPlainText().isEmpty());
        QVERIFY(!state().answers[gap].isEmpty());
    }
    QCOMPARE(state().answers[16], "mert");
    QCOMPARE(state().answers[23], "lenni");
}

void TestGapText::caseCountsInGap4()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(4);
    // Differs from the right form only in its first letter, so the refusal can come from nothing
    // but the case.
    answerCurrentGap("étvágya");
    QCOMPARE(f->notifier.beeps, 1);
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, sorryWrong);
    QCOMPARE(f->notifier.messages.first().style, MessageStyle::exclamation);
    // The refused text stays in the gap and the gap stays current, so the learner can correct it;
    // the second answer below relies on this.
    QCOMPARE(gapBox(w, 4)->toPlainText(), "étvágya");
    QCOMPARE(state().gapIndex, 4);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 4));
    answerCurrentGap("Étvágya");
    QVERIFY(!gapBox(w, 4)->isEnabled());
}

void TestGapText::innerBlanksCollapseOuterBlanksStay()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(2);
    // Every run of blanks shrinks to one, at the ends as well: one, three and two blanks become
    // one, one and one. The blanks left outside do not make the answer wrong.
    answerCurrentGap(" a   feje  ");
    QVERIFY(!gapBox(w, 2)->isEnabled());
    QCOMPARE(gapBox(w, 2)->toPlainText(), " a feje ");
    QCOMPARE(state().gapIndex, 3);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 3));
    // The caret waits behind the prefilled form, ready for an ending to be added.
    QCOMPARE(gapBox(w, 3)->cursorPosition(), gapBox(w, 3)->toPlainText().size());
}

// Typing the right form into gap 3 and clicking into gap 10: gap 3 is tested
// first, and the caret lands in gap 4, the next open gap after it.
void TestGapText::leavingATypedGapTestsItFirst()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(3);
    // All but the last letter is set directly; the last one comes as a real key press, since it is
    // the key that marks the gap as typed in.
    gapBox(w, 3)->setPlainText("a gyomr");
    // Moves the caret to the end without selecting, so the next key adds to the text and does not
    // replace it.
    gapBox(w, 3)->end(false);
    QTest::keyClicks(gapBox(w, 3), "a");
    QVERIFY(state().typedInGap);
    QTest::mouseClick(gapBox(w, 10), Qt::LeftButton);
    settle();
    QVERIFY(!gapBox(w, 3)->isEnabled());
    QCOMPARE(state().doneCount, 1);
    QVERIFY(!state().typedInGap);
    // The click into gap 10 is overruled: once gap 3 is accepted, the search for the next open gap
    // decides where the focus goes.
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 4));
    QCOMPARE(state().gapIndex, 4);
    QVERIFY(f->notifier.messages.isEmpty());
}

// Tab from a gap with a wrong answer tests it, reports it and brings the
// caret back; coming back does not test it a second time.
void TestGapText::tabbingAwayFromAWrongGapReportsItOnce()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(4);
    // One stray letter is enough both to make the answer wrong and to mark the gap as typed in.
    QTest::keyClicks(gapBox(w, 4), "x");
    QTest::keyClick(gapBox(w, 4), Qt::Key_Tab);
    settle();
    // The extra wait gives a second test, set off by the returning focus, time to show up in the
    // message count.
    settle();
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, sorryWrong);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 4));
    QCOMPARE(state().gapIndex, 4);
}

void TestGapText::theSearchForAnOpenGapWraps()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(23);
    answerCurrentGap("lenni");
    // Gap 23 is the last one, so the search goes on from 0, which is still open.
    QCOMPARE(state().gapIndex, 0);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 0));
    answerCurrentGap("nincs");
    enterGap(22);
    answerCurrentGap("Nem szeret");
    // From 22 the search finds 23 done, wraps round, finds 0 done as well and stops at 1.
    QCOMPARE(state().gapIndex, 1);
}

void TestGapText::personChosenAfterStartCountsFromTheNextStart()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    // Index 2 is "te". The pronoun and the stored person change at once, while the word for today
    // and the expected forms wait for the next Start.
    emit personBox() -> activated(2);
    QCOMPARE(fixedWord(w, 0), "(Te)");
    QCOMPARE(fixedWord(w, 1), "ma");
    QCOMPARE(state().person, Person::second);
    enterGap(9);
    // Still right, because the forms in use are those of the third person.
    answerCurrentGap("megy");
    QVERIFY(!gapBox(w, 9)->isEnabled());
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    QCOMPARE(fixedWord(w, 1), "Ma");
    enterGap(9);
    answerCurrentGap("megy");
    // The same word is now refused, since Start has brought in the forms for "te"; the gap stays
    // current for the next answer.
    QVERIFY(gapBox(w, 9)->isEnabled());
    answerCurrentGap("mész");
    QVERIFY(!gapBox(w, 9)->isEnabled());
}

void TestGapText::typingInThePersonFieldPicksNothing()
{
    personBox()->setFocus();
    // Selecting the prompt lets the first key replace it.
    personBox()->lineEdit()->selectAll();
    QTest::keyClicks(personBox()->lineEdit(), "t");
    // Nothing completes the text to an item as it is typed.
    QCOMPARE(personBox()->lineEdit()->text(), "t");
    QTest::keyClicks(personBox()->lineEdit(), "e");
    // The field now reads "te", the same as an item of the list, yet Enter must neither choose
    // that person nor add a fourth item.
    QTest::keyClick(personBox()->lineEdit(), Qt::Key_Return);
    settle();
    // Leaving the field by a focus move must not choose a person either.
    enterGap(3);
    QCOMPARE(state().person, Person::third);
    QCOMPARE(fixedWord(w, 0), "Mari");
    QCOMPARE(personBox()->count(), 3);
}

void TestGapText::pickingFromTheListChoosesThePerson()
{
    personBox()->showPopup();
    QAbstractItemView* list = personBox()->view();
    WAIT_VERIFY(list->isVisible());
    // Row 1 is "én"; row numbers match the indexes sent by activated in the other tests.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    // The choice may arrive only after the list has closed, so it is waited for.
    WAIT_COMPARE(state().person, Person::first);
    QCOMPARE(fixedWord(w, 0), "(Én)");
    QCOMPARE(personBox()->currentText(), "én");
}

// The focus that comes back to the gap when the learner closes a real
// message box must not test the gap again.
void TestGapText::wrongAnswerWithRealMessageBoxesIsReportedOnce_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addRow("Enter") << false;
    QTest::addRow("Tab to the next gap") << true;
}

void TestGapText::wrongAnswerWithRealMessageBoxesIsReportedOnce()
{
    QFETCH(bool, byTab);
    // This test needs its own program with real message boxes, so the one built by init is removed
    // first. From here on w must not be used; the local window takes its place.
    f.reset();
    // The notifier and the random source are declared before the program and so are destroyed
    // after it, which lets it use them to its end.
    MessageBoxNotifier notifier;
    SeededRandomSource random;
    Program program(notifier, random);
    // One box is expected, for the wrong answer; each is answered as it shows.
    MessageBoxAnswerer answerer(1);
    program.start();
    // The splash has to end before the menu can be looked up and clicked.
    program.window<AboutWindow>()->endSplash();
    QTest::mouseClick(program.window<MainMenu>()->exerciseButton(5), Qt::LeftButton);
    GapTextWindow* window = program.window<GapTextWindow>();
    QVERIFY(activate(window));
    QTest::mouseClick(buttonOf(window, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), gapBox(window, 0));
    // The reaction to the focus arriving in gap 0 runs before the learner types.
    QCoreApplication::processEvents();

    QTest::keyClicks(gapBox(window, 0), "x");
    QTest::keyClick(gapBox(window, 0), byTab ? Qt::Key_Tab : Qt::Key_Return);
    QVERIFY2(answerer.waitForBoxes(), qPrintable(answerer.account()));
    // The window is active again and the focus back in the gap: the return
    // of the focus tests nothing.
    QVERIFY(activate(window));
    WAIT_COMPARE(QApplication::focusWidget(), gapBox(window, 0));
    // Several rounds give a late second test the chance to put up another box before the texts are
    // compared.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    // The whole list is compared, so one box too many fails just as a wrong text does.
    QVERIFY2(answerer.texts() == QStringList { sorryWrong }, qPrintable(answerer.account()));
    QCOMPARE(program.gapTextState().gapIndex, 0);
}

// Gaps react to Enter even before Start: gap 16 closes without a message, while gap 0 as it opened
// is refused. Solution names no form yet.
void TestGapText::beforeTheFirstStart()
{
    enterGap(16);
    answerCurrentGap("");
    QVERIFY(!gapBox(w, 16)->isEnabled());
    QVERIFY(f->notifier.messages.isEmpty());
    enterGap(0);
    QTest::keyClick(gapBox(w, 0), Qt::Key_Return);
    settle();
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, sorryWrong);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: ");
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::exclamation);
}

// After a wrong answer, Solution shows the form; as the focus goes back into
// the gap the typed answer is tested again.
void TestGapText::solutionReturnsToTheGapAndTestsItAgain()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    enterGap(4);
    QTest::keyClicks(gapBox(w, 4), "x");
    QTest::keyClick(gapBox(w, 4), Qt::Key_Return);
    settle();
    QCOMPARE(f->notifier.messages.size(), 1);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    settle();
    // One message came from Enter; the click on Solution adds two, the solution itself and the
    // report from the repeated test.
    QCOMPARE(f->notifier.messages.size(), 3);
    QCOMPARE(f->notifier.messages[1].text, "The correct solution is: Étvágya");
    QCOMPARE(f->notifier.messages[2].text, sorryWrong);
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 4));
}

void TestGapText::helpText()
{
    QTest::mouseClick(buttonOf(w, NamedControl::helpButton), Qt::LeftButton);
    // The line break is checked by itself because the help text below is put together with it.
    QCOMPARE(f->state().lineBreak, "\r\n");
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::information);
    QCOMPARE(f->notifier.messages.last().text,
        "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go "
        "on.\r\n\r\nIf you want to see how to type the special Hungarian characters (á, é etc.) on an English "
        "keyboard, click the \"Char\" button. If you want that information to desappear, click again.");
}

void TestGapText::charShowsTheKeyTable()
{
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(labelOf(w, NamedControl::keyTableLabel)->isVisible());
    // Unlike Solution, this button keeps the focus and does not send it back to a gap.
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::keyTableButton));
    // The button is a switch: the second click hides what the first one showed.
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(!labelOf(w, NamedControl::keyTableLabel)->isVisible());
}

// Between the completion message and Restart the current gap is done: Next
// and Enter count nothing, Solution shows its form and moves no focus.
void TestGapText::afterCompletionNothingIsCountedTwice()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    for (int i = 0; i < 24 && state().doneCount < 24; ++i)
        answerCurrentGap(state().answers[state().gapIndex]);
    QCOMPARE(state().doneCount, 24);
    // Taken after the completion message, so the comparison below covers only what Next adds.
    const qsizetype shown = f->notifier.messages.size();
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
    settle();
    QCOMPARE(state().doneCount, 24);
    QCOMPARE(f->notifier.messages.size(), shown);
    // The index must stay within the 24 gaps, as it is used to read the expected form just below.
    QVERIFY(state().gapIndex >= 0 && state().gapIndex < 24);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: " + state().answers[state().gapIndex]);
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::solutionButton));
    // Enter on the focused Restart button starts again.
    buttonOf(w, NamedControl::startButton)->setFocus();
    QTest::keyClick(buttonOf(w, NamedControl::startButton), Qt::Key_Return);
    settle();
    QCOMPARE(state().doneCount, 0);
    QVERIFY(gapBox(w, 0)->isEnabled());
}

void TestGapText::tabFromTheLastGapGoesToStart()
{
    enterGap(22);
    QTest::keyClick(gapBox(w, 22), Qt::Key_Tab);
    // The focus moves at once and can be checked before settling; gapIndex follows only with the
    // queued reaction.
    QCOMPARE(QApplication::focusWidget(), gapBox(w, 23));
    settle();
    QTest::keyClick(gapBox(w, 23), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::startButton));
    settle();
    // A button is no gap, so the last gap visited stays the current one. Solution and Next rely on
    // that index when the focus is on them.
    QCOMPARE(state().gapIndex, 23);
}

void TestGapText::stateSurvivesReopening()
{
    emit personBox() -> activated(1);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    answerCurrentGap(state().answers[0]);
    // A copy and not a reference, since reopening changes the live state.
    const GapTextState before = state();
    QTest::mouseClick(buttonOf(w, Role::exitButton), Qt::LeftButton);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(5), Qt::LeftButton);
    w = f->program->window<GapTextWindow>();
    QVERIFY(activate(w));
    settle();
    // Reopening puts the person back to the third and the count to 0, but the expected forms last
    // set by Start, here for "én", are kept.
    QCOMPARE(state().person, Person::third);
    QCOMPARE(fixedWord(w, 0), "Mari");
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    QCOMPARE(personBox()->currentText(), "Ki?");
    for (OneLineTextBox* gap : gapBoxes(w)) {
        QVERIFY(gap->isEnabled());
        QCOMPARE(textColour(gap), QColor(Qt::black));
    }
    // Shows that one gap had been counted before, so the 0 that follows comes from reopening.
    QCOMPARE(before.doneCount, 1);
    QCOMPARE(state().doneCount, 0);
    QVERIFY(state().answers == before.answers);
    QVERIFY(state().firstPersonForms == before.firstPersonForms);
    QVERIFY(f->notifier.messages.isEmpty());
}

// The gaps come back open when the window opens again, and so does the count:
// answering all 24 then completes the text once.
void TestGapText::aReopenedWindowCountsEachGapOnce()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    for (int i = 0; i < 10; ++i)
        answerCurrentGap(state().answers[state().gapIndex]);
    QTest::mouseClick(buttonOf(w, Role::exitButton), Qt::LeftButton);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(5), Qt::LeftButton);
    w = f->program->window<GapTextWindow>();
    QVERIFY(activate(w));
    settle();
    // Start is not pressed again, as the expected forms outlast the window. All 24 gaps have to be
    // answered, the ten from before included.
    for (int i = 0; i < 30 && state().doneCount < 24; ++i)
        answerCurrentGap(state().answers[state().gapIndex]);
    QCOMPARE(state().doneCount, 24);
    // Had the ten earlier answers still counted, the message would have come after 14.
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, completed);
    for (OneLineTextBox* gap : gapBoxes(w))
        QVERIFY(!gap->isEnabled());
}

// Found by the stress run (VEMSA_STRESS_SEED=100 VEMSA_STRESS_EVENTS=3345): the
// gap-text window that opens again shows every gap open, so its count must start
// again too; it used to report the exercise completed while gaps were open and
// to count past 24.
void TestGapText::reopenedGapTextCountsEachGapOnce()
{
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    // Counts the disabled boxes in the window, independently of the count in the state, so that
    // the two can be compared. It reads w at each call and so follows the reopened window.
    const auto doneGaps = [this] {
        const QList<OneLineTextBox*> gaps = gapBoxes(w);
        return int(
            std::count_if(gaps.begin(), gaps.end(), [](const OneLineTextBox* gap) { return !gap->isEnabled(); }));
    };
    for (int answers = 0; answers < 20; ++answers)
        answerCurrentGap(state().answers[state().gapIndex]);
    QCOMPARE(state().doneCount, 20);
    QCOMPARE(doneGaps(), 20);

    QTest::mouseClick(buttonOf(w, Role::exitButton), Qt::LeftButton);
    settle();
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(5), Qt::LeftButton);
    settle();
    w = f->program->window<GapTextWindow>();
    QVERIFY(w);
    QVERIFY(activate(w));
    settle();
    // The count and the gaps shown done agree (the fault kept the count at 20
    // with no gap shown done).
    QCOMPARE(state().doneCount, doneGaps());
    // Only messages from the reopened window matter to the checks in the loop.
    f->notifier.messages.clear();
    for (int answers = 0; answers < 5 && doneGaps() < 24; ++answers) {
        answerCurrentGap(state().answers[state().gapIndex]);
        // "completed" only once every gap is done (the fault said it after 4
        // answers, with 20 gaps open).
        QVERIFY(f->notifier.messages.isEmpty() || doneGaps() == 24);
        // The fault counted 25 after the fifth answer.
        QVERIFY(state().doneCount <= 24);
    }
}

void TestGapText::shownControlsLieInsideTheWindow()
{
    // The key table is shown first, so that its label is among the controls measured.
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QCOMPARE(controlsOutsideClient(w), QStringList());
}

// A key that types nothing alone does not count as typing in the gap: Shift+Tab
// then moves back a gap without a test. Every other key counts.
void TestGapText::keysThatTypeNothingLeaveTheGapUntested_data()
{
    // The second column tells whether pressing the key marks the gap as typed in, which makes
    // leaving it set off a test.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("counts");
    QTest::addRow("Shift") << Qt::Key_Shift << false;
    QTest::addRow("Control") << Qt::Key_Control << false;
    QTest::addRow("Alt") << Qt::Key_Alt << false;
    QTest::addRow("AltGr") << Qt::Key_AltGr << false;
    QTest::addRow("Meta") << Qt::Key_Meta << false;
    QTest::addRow("Super") << Qt::Key_Super_L << false;
    QTest::addRow("Super right") << Qt::Key_Super_R << false;
    QTest::addRow("Caps Lock") << Qt::Key_CapsLock << false;
    QTest::addRow("Num Lock") << Qt::Key_NumLock << false;
    QTest::addRow("letter") << Qt::Key_A << true;
    QTest::addRow("space") << Qt::Key_Space << true;
    // Left and Home change no text, yet they count: what matters is the key, not whether the
    // contents changed.
    QTest::addRow("Left") << Qt::Key_Left << true;
    QTest::addRow("Delete") << Qt::Key_Delete << true;
    QTest::addRow("Backspace") << Qt::Key_Backspace << true;
    QTest::addRow("Home") << Qt::Key_Home << true;
}

void TestGapText::keysThatTypeNothingLeaveTheGapUntested()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, counts);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    settle();
    // The form in gap 1 is not among those right at the start, so a test of it must give a message
    // and no message means no test.
    enterGap(1);
    // The events go straight to the box without a modifier, so that it receives the key alone,
    // pressed and released.
    for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(gapBox(w, 1), &event);
    }
    // Qt reports Shift+Tab as the key Backtab.
    QTest::keyClick(gapBox(w, 1), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    if (counts) {
        QCOMPARE(f->notifier.messages.size(), 1);
        QCOMPARE(f->notifier.messages.first().text, sorryWrong);
        return;
    }
    // value(0) gives an empty message when the list is empty, which is the passing case; first()
    // would need an entry.
    QVERIFY2(f->notifier.messages.isEmpty(), qPrintable(f->notifier.messages.value(0).text));
    QVERIFY(QApplication::focusWidget() != gapBox(w, 1));
}

// The header's Start, Solution and Exit have the window colour; the other
// buttons keep the standard face.
void TestGapText::buttonFaces_data()
{
    // The column holds the object names under which the window's buttons are found.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("windowColour");
    QTest::addRow("Start") << "Command1" << true;
    QTest::addRow("Solution") << "Command4" << true;
    QTest::addRow("Exit") << "Command3" << true;
    QTest::addRow("Help") << "Command9" << false;
    QTest::addRow("Next") << "Command2" << false;
    QTest::addRow("Char") << "Command10" << false;
}

void TestGapText::buttonFaces()
{
    QFETCH(QString, button);
    QFETCH(bool, windowColour);
    const auto* shown = w->findChild<QPushButton*>(button);
    // findChild gives null for an unknown name, so this check has to come before the palette is
    // read.
    QVERIFY(shown);
    // The expected colours come from the application's palette, so the test does not depend on the
    // colours of the desktop it runs on.
    const QPalette standard = QApplication::palette();
    QCOMPARE(
        shown->palette().color(QPalette::Button), standard.color(windowColour ? QPalette::Base : QPalette::Button));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestGapText)
#include "tst_gap_text.moc"
