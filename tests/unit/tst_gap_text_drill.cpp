#include "common/message_style.h"
#include "common/program_state.h"
#include "exercises/gap_text/gap_text_drill.h"

#include <QTest>

namespace {

using Look = GapTextReaction::Look;
using FocusMove = GapTextReaction::FocusMove;

const QString completed = "You have completed the exercise. If you want to restart it, click the \"Restart\" button.";

// The table's column of forms for a person.
const char16_t* GapForms::*formsColumn(Person person)
{
    return person == Person::first ? &GapForms::first : person == Person::second ? &GapForms::second : &GapForms::third;
}

QString formFor(Person person, int gap)
{
    return QString::fromUtf16(gapForms[gap].*formsColumn(person));
}

QString baseForm(int gap)
{
    return QString::fromUtf16(gapForms[gap].base);
}

// A drill on a fresh state, as the program holds it when the window has just
// opened for the first time.
struct DrillFixture {
    DrillFixture() : drill(state, program)
    {
        initMessages(program);
        program.appTitle += " --- 10. lecke";
        drill.load();
    }

    // Start, then the gap it enters becomes current as the window reports it.
    GapTextReaction start()
    {
        GapTextReaction r = drill.start();
        drill.focusSettledIn(r.focus->gap);
        return r;
    }

    // Makes a gap current as a move of the focus into it does, with nothing typed.
    void moveTo(int gap)
    {
        drill.gapEntered(QString());
        drill.focusSettledIn(gap);
    }

    GapTextState state;
    ProgramState program;
    GapTextDrill drill;
};

bool changesNothingOnScreen(const GapTextReaction& r)
{
    return !r.personList && r.gapChanges.empty() && r.wordChanges.empty() && r.windowCaption.isEmpty()
        && r.taskCaption.isEmpty() && !r.beep && !r.message && r.startCaption.isEmpty() && !r.focus && !r.caretToEndOf;
}

// The gap's change that locks it as done, where the reaction has one.
const GapTextReaction::GapChange* lockOf(const GapTextReaction& r, int gap)
{
    for (const GapTextReaction::GapChange& change : r.gapChanges) {
        if (change.gap == gap && change.enabled == false)
            return &change;
    }
    return nullptr;
}

void verifyRejected(const GapTextReaction& r, const DrillFixture& f, int gap)
{
    QVERIFY(r.beep);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, f.program.wrongMessageInForce);
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, f.program.appTitle);
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, gap);
    QCOMPARE(r.focus->move, FocusMove::returnUntested);
    QVERIFY(!lockOf(r, gap));
}

}  // namespace

class TestGapTextDrill : public QObject {
    Q_OBJECT
private slots:
    void loadOpensOnMariWithGapZeroCurrent();
    void loadForgetsTheGapsDoneAndKeepsTheAnswers();
    void startOpensEveryGapOnItsBaseForm_data();
    void startOpensEveryGapOnItsBaseForm();
    void wholeRunForEachPerson_data();
    void wholeRunForEachPerson();
    void personChosenAfterStartCountsFromTheNextStart();
    void unknownPickChangesNothing_data();
    void unknownPickChangesNothing();
    void answersAreComparedExactly_data();
    void answersAreComparedExactly();
    void wrongAnswerKeepsTheGapOpen();
    void doubleSpacesAreCollapsedInTheGap();
    void solutionShowsTheFormAndReturnsToTheGap();
    void solutionOnADoneGapLeavesTheFocus();
    void completedRunTestsNothingUntilRestart();
    void searchForAnOpenGapWraps_data();
    void searchForAnOpenGapWraps();
    void searchStopsAfterOneRound();
    void keysThatCountAsTyping_data();
    void keysThatCountAsTyping();
    void enteringAGapAfterTypingTestsTheGapLeft();
    void enteringAGapWithoutTypingTestsNothing();
    void aWrongAnswerIsReturnedToWithoutATest();
    void solutionsReturnTestsAgain();
    void focusSettlingMakesTheGapCurrent();
    void helpIsAnInformationWithWindowsLineBreaks();
};

void TestGapTextDrill::loadOpensOnMariWithGapZeroCurrent()
{
    GapTextState state;
    ProgramState program;
    initMessages(program);
    GapTextDrill drill(state, program);
    state.person = Person::second;
    state.gapIndex = 7;
    state.typedInGap = true;
    const GapTextReaction r = drill.load();
    QCOMPARE(r.personList, QStringList({ "Mari", "én", "te" }));
    QCOMPARE(r.wordChanges.size(), std::size_t(2));
    QCOMPARE(r.wordChanges[0].word, 0);
    QCOMPARE(r.wordChanges[0].text, "Mari");
    QCOMPARE(r.wordChanges[1].word, 1);
    QCOMPARE(r.wordChanges[1].text, "ma");
    QCOMPARE(r.windowCaption, program.appTitle + ": 5.");
    QCOMPARE(r.taskCaption, "5. Put in the missing words and suffexes.");
    QVERIFY(r.gapChanges.empty() && !r.message && !r.beep && r.startCaption.isEmpty());
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, 0);
    QCOMPARE(r.focus->move, FocusMove::put);
    QCOMPARE(r.caretToEndOf, 0);
    QCOMPARE(state.person, Person::third);
    QCOMPARE(state.gapIndex, 0);
    QVERIFY(!state.typedInGap);
    QCOMPARE(state.doneCount, 0);
    for (int gap = 0; gap < int(gapCount); ++gap)
        QCOMPARE(state.thirdPersonForms[gap], formFor(Person::third, gap));
    // Nothing is expected before the first Start.
    QVERIFY(state.answers[0].isEmpty());
}

void TestGapTextDrill::loadForgetsTheGapsDoneAndKeepsTheAnswers()
{
    DrillFixture f;
    f.drill.choosePerson("te");
    f.start();
    f.drill.next(formFor(Person::second, 0));
    f.drill.next(formFor(Person::second, 1));
    QCOMPARE(f.state.doneCount, 2);

    f.drill.load();
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.person, Person::third);
    // The reopened window's gaps are all open again, and the answers of the
    // last Start still hold.
    const GapTextReaction r = f.drill.next(formFor(Person::second, 0));
    QVERIFY(lockOf(r, 0));
    QCOMPARE(f.state.doneCount, 1);
}

void TestGapTextDrill::startOpensEveryGapOnItsBaseForm_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("today");
    QTest::addRow("no pick") << QString() << "Mari"
                             << "ma";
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

void TestGapTextDrill::startOpensEveryGapOnItsBaseForm()
{
    QFETCH(QString, picked);
    QFETCH(QString, word);
    QFETCH(QString, today);
    DrillFixture f;
    if (!picked.isEmpty()) {
        const GapTextReaction pick = f.drill.choosePerson(picked);
        QCOMPARE(pick.wordChanges.size(), std::size_t(1));
        QCOMPARE(pick.wordChanges[0].word, 0);
        QCOMPARE(pick.wordChanges[0].text, word);
    }
    f.state.typedInGap = true;
    const GapTextReaction r = f.drill.start();
    QCOMPARE(r.gapChanges.size(), gapCount);
    for (int gap = 0; gap < int(gapCount); ++gap) {
        const GapTextReaction::GapChange& change = r.gapChanges[gap];
        QCOMPARE(change.gap, gap);
        QCOMPARE(change.look, Look::open);
        QCOMPARE(change.enabled, true);
        QCOMPARE(change.text, baseForm(gap));
        QVERIFY(!change.caretToEnd);
    }
    QCOMPARE(r.wordChanges.size(), std::size_t(2));
    QCOMPARE(r.wordChanges[0].text, word);
    QCOMPARE(r.wordChanges[1].text, today);
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, 0);
    QCOMPARE(r.focus->move, FocusMove::enter);
    QVERIFY(!r.message && !r.beep && r.startCaption.isEmpty());
    // What was typed before the refill is not tested.
    QVERIFY(!f.state.typedInGap);
    QCOMPARE(f.state.doneCount, 0);
}

void TestGapTextDrill::wholeRunForEachPerson_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<Person>("person");
    QTest::addRow("Mari") << "Mari" << Person::third;
    QTest::addRow("én") << "én" << Person::first;
    QTest::addRow("te") << "te" << Person::second;
}

void TestGapTextDrill::wholeRunForEachPerson()
{
    QFETCH(QString, picked);
    QFETCH(Person, person);
    DrillFixture f;
    f.drill.choosePerson(picked);
    QCOMPARE(f.state.person, person);
    f.start();
    for (int gap = 0; gap < int(gapCount); ++gap) {
        QCOMPARE(f.drill.currentGap(), gap);
        const GapTextReaction r = f.drill.next(formFor(person, gap));
        const GapTextReaction::GapChange* lock = lockOf(r, gap);
        QVERIFY(lock);
        QCOMPARE(lock->look, Look::done);
        QVERIFY(!r.beep);
        QCOMPARE(f.state.doneCount, gap + 1);
        if (gap + 1 < int(gapCount)) {
            QVERIFY(!r.message);
            QVERIFY(r.focus);
            QCOMPARE(r.focus->gap, gap + 1);
            QCOMPARE(r.focus->move, FocusMove::enter);
            QVERIFY(r.startCaption.isEmpty());
            f.drill.focusSettledIn(r.focus->gap);
        } else {
            QVERIFY(r.message);
            QCOMPARE(r.message->text, completed);
            QCOMPARE(r.message->style, MessageStyle::stop);
            QCOMPARE(r.message->title, f.program.appTitle);
            QCOMPARE(r.startCaption, "&Restart");
            QVERIFY(!r.focus);
        }
    }
}

void TestGapTextDrill::personChosenAfterStartCountsFromTheNextStart()
{
    DrillFixture f;
    f.start();
    const GapTextReaction pick = f.drill.choosePerson("én");
    QCOMPARE(pick.wordChanges.size(), std::size_t(1));
    QCOMPARE(pick.wordChanges[0].text, "(Én)");
    QVERIFY(pick.gapChanges.empty() && !pick.focus);
    QCOMPARE(f.state.person, Person::first);
    // The run under way still expects Mari's forms.
    verifyRejected(f.drill.next(formFor(Person::first, 0)), f, 0);
    QVERIFY(lockOf(f.drill.next(formFor(Person::third, 0)), 0));

    f.start();
    QCOMPARE(f.state.doneCount, 0);
    verifyRejected(f.drill.next(formFor(Person::third, 0)), f, 0);
    QVERIFY(lockOf(f.drill.next(formFor(Person::first, 0)), 0));
}

void TestGapTextDrill::unknownPickChangesNothing_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addRow("the question") << "Ki?";
    QTest::addRow("other case") << "mari";
    QTest::addRow("empty") << QString();
}

void TestGapTextDrill::unknownPickChangesNothing()
{
    QFETCH(QString, picked);
    DrillFixture f;
    f.drill.choosePerson("te");
    QVERIFY(changesNothingOnScreen(f.drill.choosePerson(picked)));
    QCOMPARE(f.state.person, Person::second);
}

void TestGapTextDrill::answersAreComparedExactly_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("as in the table") << 4 << formFor(Person::third, 4) << true;
    QTest::addRow("spaces round it") << 4 << " " + formFor(Person::third, 4) + "  " << true;
    QTest::addRow("decomposed accents") << 4 << QString::fromUtf8("E\xCC\x81tva\xCC\x81gya") << true;
    QTest::addRow("lower case") << 4 << formFor(Person::third, 4).toLower() << false;
    QTest::addRow("accent missing") << 4 << "Etvagya" << false;
    QTest::addRow("base form") << 4 << baseForm(4) << false;
    QTest::addRow("empty gap left empty") << 16 << QString() << false;
    QTest::addRow("empty gap filled") << 16 << formFor(Person::third, 16) << true;
}

void TestGapTextDrill::answersAreComparedExactly()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    DrillFixture f;
    f.start();
    f.moveTo(gap);
    const GapTextReaction r = f.drill.next(typed);
    QCOMPARE(lockOf(r, gap) != nullptr, right);
    QCOMPARE(r.beep, !right);
    QCOMPARE(f.state.doneCount, right ? 1 : 0);
}

void TestGapTextDrill::wrongAnswerKeepsTheGapOpen()
{
    DrillFixture f;
    f.start();
    f.moveTo(3);
    f.drill.keyPressedInGap(Qt::Key_X);
    const GapTextReaction r = f.drill.next("a gyomor");
    verifyRejected(r, f, 3);
    QCOMPARE(f.drill.currentGap(), 3);
    QCOMPARE(f.state.doneCount, 0);
    // The typing is still to be tested when the gap is left.
    QVERIFY(f.state.typedInGap);
    // Right at the next try.
    QVERIFY(lockOf(f.drill.next(formFor(Person::third, 3)), 3));
    QVERIFY(!f.state.typedInGap);
}

void TestGapTextDrill::doubleSpacesAreCollapsedInTheGap()
{
    DrillFixture f;
    f.start();
    f.moveTo(2);
    const GapTextReaction r = f.drill.next("a    feje ");
    QVERIFY(!r.gapChanges.empty());
    const GapTextReaction::GapChange& tidied = r.gapChanges.front();
    QCOMPARE(tidied.gap, 2);
    QCOMPARE(tidied.text, "a feje ");
    QVERIFY(tidied.caretToEnd);
    QVERIFY(!tidied.enabled && !tidied.look);
    QVERIFY(lockOf(r, 2));

    // A text without double spaces is left as typed.
    const GapTextReaction single = f.drill.next(formFor(Person::third, 3));
    QVERIFY(!single.gapChanges.empty());
    QVERIFY(!single.gapChanges.front().text);
}

void TestGapTextDrill::solutionShowsTheFormAndReturnsToTheGap()
{
    DrillFixture f;
    f.drill.choosePerson("te");
    f.start();
    f.moveTo(9);
    const GapTextState before = f.state;
    const GapTextReaction r = f.drill.solution();
    QVERIFY(r.message);
    QCOMPARE(r.message->text, "The correct solution is: " + formFor(Person::second, 9));
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, f.program.appTitle);
    QVERIFY(!r.beep && r.gapChanges.empty());
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, 9);
    QCOMPARE(r.focus->move, FocusMove::returnTested);
    QCOMPARE(f.state.gapIndex, before.gapIndex);
    QCOMPARE(f.state.doneCount, before.doneCount);
    QCOMPARE(f.state.typedInGap, before.typedInGap);
}

void TestGapTextDrill::solutionOnADoneGapLeavesTheFocus()
{
    DrillFixture f;
    f.start();
    for (int gap = 0; gap < int(gapCount); ++gap)
        f.drill.next(formFor(Person::third, gap));
    const GapTextReaction r = f.drill.solution();
    QVERIFY(r.message);
    QCOMPARE(r.message->text, "The correct solution is: " + formFor(Person::third, gapCount - 1));
    QVERIFY(!r.focus);
}

void TestGapTextDrill::completedRunTestsNothingUntilRestart()
{
    DrillFixture f;
    f.start();
    for (int gap = 0; gap < int(gapCount); ++gap)
        f.drill.next(formFor(Person::third, gap));
    QCOMPARE(f.state.doneCount, int(gapCount));
    QVERIFY(changesNothingOnScreen(f.drill.next(formFor(Person::third, gapCount - 1))));
    QVERIFY(changesNothingOnScreen(f.drill.next("rossz")));
    f.drill.keyPressedInGap(Qt::Key_A);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered("rossz")));
    QCOMPARE(f.state.doneCount, int(gapCount));

    const GapTextReaction restart = f.start();
    QCOMPARE(restart.gapChanges.size(), gapCount);
    QVERIFY(restart.startCaption.isEmpty());
    QCOMPARE(f.state.doneCount, 0);
    QVERIFY(!f.state.typedInGap);
    QVERIFY(lockOf(f.drill.next(formFor(Person::third, 0)), 0));
}

void TestGapTextDrill::searchForAnOpenGapWraps_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QList<int>>("doneBefore");
    QTest::addColumn<int>("nextOpen");
    QTest::addRow("the next one") << 5 << QList<int> {} << 6;
    QTest::addRow("skips done gaps") << 5 << QList<int> { 6, 7, 9 } << 8;
    QTest::addRow("from the last to the first") << 23 << QList<int> {} << 0;
    QTest::addRow("wraps past done gaps") << 22 << QList<int> { 23, 0, 1 } << 2;
    QTest::addRow("back to an earlier gap")
        << 10 << QList<int> { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23 } << 0;
}

void TestGapTextDrill::searchForAnOpenGapWraps()
{
    QFETCH(int, answered);
    QFETCH(QList<int>, doneBefore);
    QFETCH(int, nextOpen);
    DrillFixture f;
    f.start();
    for (int gap : doneBefore) {
        f.moveTo(gap);
        QVERIFY(lockOf(f.drill.next(formFor(Person::third, gap)), gap));
    }
    f.moveTo(answered);
    const GapTextReaction r = f.drill.next(formFor(Person::third, answered));
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, nextOpen);
    QCOMPARE(r.focus->move, FocusMove::enter);
    QCOMPARE(f.drill.currentGap(), nextOpen);
}

// A state whose count has fallen behind its done gaps leaves no open gap to
// find before the count is full: the search gives up after one round.
void TestGapTextDrill::searchStopsAfterOneRound()
{
    DrillFixture f;
    f.start();
    f.state.gapDone.fill(true);
    f.state.gapDone[12] = false;
    f.moveTo(12);
    const GapTextReaction r = f.drill.next(formFor(Person::third, 12));
    QVERIFY(lockOf(r, 12));
    QVERIFY(!r.focus && !r.message);
    QCOMPARE(f.drill.currentGap(), 12);
}

void TestGapTextDrill::keysThatCountAsTyping_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("typing");
    QTest::addRow("letter") << int(Qt::Key_A) << true;
    QTest::addRow("space") << int(Qt::Key_Space) << true;
    QTest::addRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::addRow("Delete") << int(Qt::Key_Delete) << true;
    QTest::addRow("arrow") << int(Qt::Key_Left) << true;
    QTest::addRow("Return") << int(Qt::Key_Return) << true;
    QTest::addRow("Tab") << int(Qt::Key_Tab) << false;
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << false;
    QTest::addRow("Shift") << int(Qt::Key_Shift) << false;
    QTest::addRow("Control") << int(Qt::Key_Control) << false;
    QTest::addRow("Alt") << int(Qt::Key_Alt) << false;
    QTest::addRow("AltGr") << int(Qt::Key_AltGr) << false;
    QTest::addRow("Meta") << int(Qt::Key_Meta) << false;
    QTest::addRow("Super left") << int(Qt::Key_Super_L) << false;
    QTest::addRow("Super right") << int(Qt::Key_Super_R) << false;
    QTest::addRow("Caps Lock") << int(Qt::Key_CapsLock) << false;
    QTest::addRow("Num Lock") << int(Qt::Key_NumLock) << false;
}

void TestGapTextDrill::keysThatCountAsTyping()
{
    QFETCH(int, key);
    QFETCH(bool, typing);
    DrillFixture f;
    f.start();
    f.drill.keyPressedInGap(key);
    QCOMPARE(f.state.typedInGap, typing);
    QCOMPARE(GapTextDrill::typesNothingAlone(key), !typing && key != Qt::Key_Tab && key != Qt::Key_Backtab);
}

void TestGapTextDrill::enteringAGapAfterTypingTestsTheGapLeft()
{
    DrillFixture f;
    f.start();
    f.moveTo(1);
    f.drill.keyPressedInGap(Qt::Key_L);
    // Wrong: back to the gap left.
    verifyRejected(f.drill.gapEntered("jó"), f, 1);
    QCOMPARE(f.drill.currentGap(), 1);
    // Right: the gap left is done and the focus moves on from it.
    const GapTextReaction r = f.drill.gapEntered(formFor(Person::third, 1));
    QVERIFY(lockOf(r, 1));
    QVERIFY(r.focus);
    QCOMPARE(r.focus->gap, 2);
    QVERIFY(!f.state.typedInGap);
    f.drill.focusSettledIn(7);
    QCOMPARE(f.drill.currentGap(), 7);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered("rossz")));
}

void TestGapTextDrill::enteringAGapWithoutTypingTestsNothing()
{
    DrillFixture f;
    f.start();
    for (int key : { Qt::Key_Shift, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Control })
        f.drill.keyPressedInGap(key);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered("rossz")));
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.drill.currentGap(), 0);
}

// The window moves the focus back to a rejected gap in a way it does not count
// as entering it; the typing stays to be tested when the learner moves on.
void TestGapTextDrill::aWrongAnswerIsReturnedToWithoutATest()
{
    DrillFixture f;
    f.start();
    f.drill.keyPressedInGap(Qt::Key_X);
    const GapTextReaction r = f.drill.next("nem van");
    QCOMPARE(r.focus->move, FocusMove::returnUntested);
    QVERIFY(f.state.typedInGap);
    verifyRejected(f.drill.gapEntered("nem van"), f, 0);
}

void TestGapTextDrill::solutionsReturnTestsAgain()
{
    DrillFixture f;
    f.start();
    f.drill.keyPressedInGap(Qt::Key_X);
    QCOMPARE(f.drill.solution().focus->move, FocusMove::returnTested);
    // The return counts as entering the gap: what was typed there is tested.
    verifyRejected(f.drill.gapEntered("nem van"), f, 0);
    f.drill.solution();
    QVERIFY(lockOf(f.drill.gapEntered(formFor(Person::third, 0)), 0));
    // Nothing typed since the right answer: the next return tests nothing.
    QCOMPARE(f.drill.solution().focus->gap, 1);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered(baseForm(1))));
}

void TestGapTextDrill::focusSettlingMakesTheGapCurrent()
{
    DrillFixture f;
    f.start();
    const GapTextReaction r = f.drill.focusSettledIn(17);
    QCOMPARE(r.caretToEndOf, 17);
    QVERIFY(!r.focus && !r.message && r.gapChanges.empty());
    QCOMPARE(f.drill.currentGap(), 17);
    QCOMPARE(f.drill.solution().message->text, "The correct solution is: " + formFor(Person::third, 17));
}

void TestGapTextDrill::helpIsAnInformationWithWindowsLineBreaks()
{
    DrillFixture f;
    f.program.lineBreak.clear();
    const GapTextReaction r = f.drill.help();
    QCOMPARE(f.program.lineBreak, crlf);
    QVERIFY(r.message);
    QCOMPARE(r.message->style, MessageStyle::information);
    QCOMPARE(r.message->title, f.program.appTitle);
    QVERIFY(r.message->text.startsWith("Click the \"Start\" button and put your solution in any of the gaps."));
    QVERIFY(r.message->text.contains("Go on.\r\n\r\nIf you want to see"));
    QVERIFY(!r.focus && !r.beep);
}

QTEST_APPLESS_MAIN(TestGapTextDrill)
#include "tst_gap_text_drill.moc"
