/*
 * Drives the gap-text drill without a window. The tests play the window's part: they call load(),
 * start() and then the input methods, and report where the focus ended with focusSettledIn(). Each
 * call returns a reaction that lists changes before a message, a beep, the message, and changes
 * after it, and the tests compare these with the expected ones. The drill works on a state and a
 * program object owned by the test, which the tests also read and set directly. Expected answers
 * are taken from the gapForms table.
 */
#include "drills/drill_texts.h"
#include "drills/message_style.h"
#include "drills/program_state.h"
#include "exercises/gap_text/gap_text_drill.h"

#include <QTest>

namespace {

using Look = GapTextChanges::Look;
using FocusMove = GapTextChangesAfter::FocusMove;

// Spelled out in full, so that a change of wording in the drill's closing message shows up as a
// failure.
const QString completed = "You have completed the exercise. If you want to restart it, click the \"Restart\" button.";

// The table's column of forms for a person.
const char16_t* GapForms::* formsColumn(Person person)
{
    // Any value other than first and second ends in the third column. The result is a pointer to a
    // member, not a text: it still needs a row of the table.
    return person == Person::first ? &GapForms::first : person == Person::second ? &GapForms::second : &GapForms::third;
}

// Picks the gap's row, then the person's column in it. The index is not checked, so gap must lie
// between 0 and gapCount - 1.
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
        // The title is extended after initMessages(), so a drill that showed a fixed title would
        // fail the comparisons with program.appTitle.
        program.appTitle += " --- 10. lecke";
        drill.load();
    }

    // Start, then the gap it enters becomes current as the window reports it.
    GapTextReaction start()
    {
        GapTextReaction r = drill.start();
        // The optional focus is read without a check, which relies on start() naming a gap to
        // enter. Without this report the drill would not hear that the focus had arrived.
        drill.focusSettledIn(r.afterMessage.own.focus->gap);
        return r;
    }

    // Makes a gap current as a move of the focus into it does, with nothing typed.
    void moveTo(int gap)
    {
        // The order follows a real move of the focus: gapEntered() concerns the gap being left,
        // which is still current, and only then does focusSettledIn() make the new one current.
        // Call this with typedInGap clear; with it set, the empty text passed here would be tested
        // as an answer.
        drill.gapEntered(QString());
        drill.focusSettledIn(gap);
    }

    // Members are constructed in the order they are declared, so state and program must stand
    // before drill, which is built from them and goes on working on them. That link is why tests
    // can set f.state between calls and read the results there.
    GapTextState state;
    ProgramState program;
    GapTextDrill drill;
};

// Focus is compared with a value of its own, FocusTarget::unchanged, while the other fields count
// as unchanged when empty or false. A field added to SharedChanges has to be added here too, or
// the tests for "nothing happens" will not notice it.
bool changesNothing(const SharedChanges& shared)
{
    return !shared.nextEnabled && !shared.enterClicksNext && !shared.startEnabled && !shared.startCaption
        && !shared.plusOffered && !shared.ownExercise && shared.focus == FocusTarget::unchanged;
}

// Nothing changes on screen and nothing is said.
bool changesNothingOnScreen(const GapTextReaction& r)
{
    // Looks at the reaction alone. Whether the state stayed the same is for the caller to check,
    // as the tests do with doneCount or person.
    const GapTextChanges& before = r.beforeMessage.own;
    const GapTextChangesAfter& after = r.afterMessage.own;
    return !before.personList && before.gapChanges.empty() && before.wordChanges.empty() && !before.showHeading
        && changesNothing(r.beforeMessage.shared) && !r.beep && !r.message && changesNothing(r.afterMessage.shared)
        && !after.focus && !after.caretToEndOf && !r.answeredRight;
}

// The gap's change that locks it as done, where the reaction has one.
const GapTextChanges::GapChange* lockOf(const GapTextReaction& r, int gap)
{
    // The pointer returned leads into r. Where a caller passes a temporary reaction, it may be
    // used only within that same expression, as in QVERIFY(lockOf(...)).
    for (const GapTextChanges::GapChange& change : r.beforeMessage.own.gapChanges) {
        // enabled can be empty, meaning that the change leaves it alone, and an empty value is not
        // equal to false. Writing !change.enabled would also match a change that only tidies the
        // text of the gap.
        if (change.gap == gap && change.enabled == false)
            return &change;
    }
    return nullptr;
}

// Checks everything that marks a wrong answer: beep, message, return to the same gap, no lock. A
// failing QVERIFY or QCOMPARE returns from this helper only, so the calling test is marked as
// failed but runs on. Within the helper that return protects the reads of message and focus, which
// must stay below their checks.
void verifyRejected(const GapTextReaction& r, const DrillFixture& f, int gap)
{
    QVERIFY(r.beep);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, f.program.wrongMessageInForce);
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, f.program.appTitle);
    const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
    QVERIFY(focus);
    QCOMPARE(focus->gap, gap);
    QCOMPARE(focus->move, FocusMove::returnUntested);
    QVERIFY(!lockOf(r, gap));
}

}  // namespace

// Each slot, and each row of a table, builds its own state and drill, so no test depends on what
// another left behind.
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
    // These three fields get values that load() must undo, so the checks below cannot pass on
    // defaults. The fixture is not used because it has already called load().
    state.person = Person::second;
    state.gapIndex = 7;
    state.typedInGap = true;
    const GapTextReaction r = drill.load();
    const GapTextChanges& before = r.beforeMessage.own;
    QCOMPARE(before.personList, QStringList({ "Mari", "én", "te" }));
    QCOMPARE(before.wordChanges.size(), std::size_t(2));
    QCOMPARE(before.wordChanges[0].word, 0);
    QCOMPARE(before.wordChanges[0].text, "Mari");
    QCOMPARE(before.wordChanges[1].word, 1);
    QCOMPARE(before.wordChanges[1].text, "ma");
    QVERIFY(before.showHeading);
    // load() reports no change to any gap; filling and opening them is left to start().
    QVERIFY(before.gapChanges.empty() && !r.message && !r.beep && !r.afterMessage.shared.startCaption);
    const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
    QVERIFY(focus);
    QCOMPARE(focus->gap, 0);
    QCOMPARE(focus->move, FocusMove::put);
    QCOMPARE(r.afterMessage.own.caretToEndOf, 0);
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
    // No focusSettledIn() is needed between the two answers: a right answer makes the next open
    // gap current within next() itself.
    f.drill.next(formFor(Person::second, 1));
    QCOMPARE(f.state.doneCount, 2);

    f.drill.load();
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.person, Person::third);
    // The reopened window's gaps are all open again, and the answers of the
    // last Start still hold.
    const GapTextReaction r = f.drill.next(formFor(Person::second, 0));
    // The person is back to third after load(), yet the second person's form is accepted. Answers
    // are fixed by start() and not by the person now chosen.
    QVERIFY(lockOf(r, 0));
    QCOMPARE(f.state.doneCount, 1);
}

void TestGapTextDrill::startOpensEveryGapOnItsBaseForm_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("today");
    // An empty pick means that choosePerson() is not called, which leaves the person load() has
    // set.
    QTest::addRow("no pick") << QString() << "Mari"
                             << "ma";
    QTest::addRow("Mari") << "Mari"
                          << "Mari"
                          << "ma";
    // The capital moves with the person: the two words read "Mari ma" for Mari, but "(Én) Ma"
    // here.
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
        const std::vector<GapTextChanges::WordChange>& words = pick.beforeMessage.own.wordChanges;
        // A pick changes word 0 at once and nothing else. Word 1 follows at the next start(),
        // which reports both words.
        QCOMPARE(words.size(), std::size_t(1));
        QCOMPARE(words[0].word, 0);
        QCOMPARE(words[0].text, word);
    }
    f.state.typedInGap = true;
    // Called on the drill and not through the fixture's start(), so that the state checked below
    // is what start() alone leaves, before any focusSettledIn().
    const GapTextReaction r = f.drill.start();
    const std::vector<GapTextChanges::GapChange>& gaps = r.beforeMessage.own.gapChanges;
    // The size is checked first because the loop indexes by gap: start() must report exactly one
    // change per gap, in ascending order.
    QCOMPARE(gaps.size(), gapCount);
    for (int gap = 0; gap < int(gapCount); ++gap) {
        const GapTextChanges::GapChange& change = gaps[gap];
        QCOMPARE(change.gap, gap);
        QCOMPARE(change.look, Look::open);
        QCOMPARE(change.enabled, true);
        QCOMPARE(change.text, baseForm(gap));
        QVERIFY(!change.caretToEnd);
    }
    const std::vector<GapTextChanges::WordChange>& words = r.beforeMessage.own.wordChanges;
    QCOMPARE(words.size(), std::size_t(2));
    QCOMPARE(words[0].text, word);
    QCOMPARE(words[1].text, today);
    const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
    QVERIFY(focus);
    QCOMPARE(focus->gap, 0);
    QCOMPARE(focus->move, FocusMove::enter);
    QVERIFY(!r.message && !r.beep && !r.afterMessage.shared.startCaption);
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

// Answers every gap in order with the right form. Each answer raises doneCount by one and sends
// the focus to the next gap; the one that brings the count to gapCount shows the closing message
// and asks for no focus.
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
        const GapTextChanges::GapChange* lock = lockOf(r, gap);
        QVERIFY(lock);
        QCOMPARE(lock->look, Look::done);
        QVERIFY(!r.beep);
        QCOMPARE(f.state.doneCount, gap + 1);
        const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
        if (gap + 1 < int(gapCount)) {
            QVERIFY(!r.message);
            QVERIFY(focus);
            QCOMPARE(focus->gap, gap + 1);
            QCOMPARE(focus->move, FocusMove::enter);
            QVERIFY(!r.afterMessage.shared.startCaption);
            // Reports the focus as the window would, before the next round asks for currentGap().
            f.drill.focusSettledIn(focus->gap);
        } else {
            QVERIFY(r.message);
            QCOMPARE(r.message->text, completed);
            QCOMPARE(r.message->style, MessageStyle::stop);
            QCOMPARE(r.message->title, f.program.appTitle);
            // The new caption is among the changes after the message, so it belongs to the time
            // when the learner has closed it.
            QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
            QVERIFY(r.runEnded);
            QVERIFY(!focus);
        }
    }
}

void TestGapTextDrill::personChosenAfterStartCountsFromTheNextStart()
{
    DrillFixture f;
    f.start();
    const GapTextReaction pick = f.drill.choosePerson("én");
    QCOMPARE(pick.beforeMessage.own.wordChanges.size(), std::size_t(1));
    QCOMPARE(pick.beforeMessage.own.wordChanges[0].text, "(Én)");
    QVERIFY(pick.beforeMessage.own.gapChanges.empty() && !pick.afterMessage.own.focus);
    // The person in the state changes at once, while the answers being tested stay those of the
    // last start().
    QCOMPARE(f.state.person, Person::first);
    // The run under way still expects Mari's forms.
    verifyRejected(f.drill.next(formFor(Person::first, 0)), f, 0);
    QVERIFY(lockOf(f.drill.next(formFor(Person::third, 0)), 0));

    f.start();
    QCOMPARE(f.state.doneCount, 0);
    // The same form was right before the second start(). This works because the first and third
    // person forms of gap 0 differ.
    verifyRejected(f.drill.next(formFor(Person::third, 0)), f, 0);
    QVERIFY(lockOf(f.drill.next(formFor(Person::first, 0)), 0));
}

void TestGapTextDrill::unknownPickChangesNothing_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addRow("the question") << "Ki?";
    // Picks are compared with their case, so "mari" is not "Mari".
    QTest::addRow("other case") << "mari";
    QTest::addRow("empty") << QString();
}

void TestGapTextDrill::unknownPickChangesNothing()
{
    QFETCH(QString, picked);
    DrillFixture f;
    // Starts from a person other than the one load() sets, so that an unknown pick falling back to
    // Mari would be noticed.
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
    // The bytes CC 81 are the combining acute U+0301 in UTF-8, here following E and a. Each escape
    // ends because the next letter, t or g, is no hex digit; a letter from a to f would be read as
    // part of it.
    QTest::addRow("decomposed accents") << 4 << QString::fromUtf8("E\xCC\x81tva\xCC\x81gya") << true;
    QTest::addRow("lower case") << 4 << formFor(Person::third, 4).toLower() << false;
    QTest::addRow("accent missing") << 4 << "Etvagya" << false;
    QTest::addRow("base form") << 4 << baseForm(4) << false;
    // Gap 16 expects a text, so leaving it empty counts as a wrong answer and is not passed over.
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
    // Nothing was reported as typed, yet next() tests the text. The typedInGap flag matters to
    // gapEntered(), not to next().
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
    f.drill.typedInGap();
    const GapTextReaction r = f.drill.next("a gyomor");
    verifyRejected(r, f, 3);
    // A rejected answer leaves both the current gap and the count as they were, so the next call
    // tests the same gap again.
    QCOMPARE(f.drill.currentGap(), 3);
    QCOMPARE(f.state.doneCount, 0);
    // The typing is still to be tested when the gap is left.
    QVERIFY(f.state.typedInGap);
    // Right at the next try.
    QVERIFY(lockOf(f.drill.next(formFor(Person::third, 3)), 3));
    // With the flag cleared, entering another gap does not test this one a second time.
    QVERIFY(!f.state.typedInGap);
}

void TestGapTextDrill::doubleSpacesAreCollapsedInTheGap()
{
    DrillFixture f;
    f.start();
    f.moveTo(2);
    // The four inner spaces shrink to one, while the single space at the end stays, giving "a feje
    // ". The answer is still right because outer spaces do not count in the comparison.
    const GapTextReaction r = f.drill.next("a    feje ");
    QVERIFY(!r.beforeMessage.own.gapChanges.empty());
    // The tidied text comes first in the list and the lock follows as a separate change for the
    // same gap. This first one carries only a text and a caret position; its enabled and look are
    // empty.
    const GapTextChanges::GapChange& tidied = r.beforeMessage.own.gapChanges.front();
    QCOMPARE(tidied.gap, 2);
    QCOMPARE(tidied.text, "a feje ");
    QVERIFY(tidied.caretToEnd);
    QVERIFY(!tidied.enabled && !tidied.look);
    QVERIFY(lockOf(r, 2));

    // A text without double spaces is left as typed.
    const GapTextReaction single = f.drill.next(formFor(Person::third, 3));
    QVERIFY(!single.beforeMessage.own.gapChanges.empty());
    // Here the first change has no text, so the window keeps what the learner typed.
    QVERIFY(!single.beforeMessage.own.gapChanges.front().text);
}

void TestGapTextDrill::solutionShowsTheFormAndReturnsToTheGap()
{
    DrillFixture f;
    f.drill.choosePerson("te");
    f.start();
    f.moveTo(9);
    // A copy, not a reference, since the drill works on f.state itself and the values from before
    // the call are needed below.
    const GapTextState before = f.state;
    const GapTextReaction r = f.drill.solution();
    QVERIFY(r.message);
    QCOMPARE(r.message->text, "The correct solution is: " + formFor(Person::second, 9));
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, f.program.appTitle);
    QVERIFY(!r.beep && r.beforeMessage.own.gapChanges.empty());
    const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
    QVERIFY(focus);
    QCOMPARE(focus->gap, 9);
    // Unlike the return after a wrong answer, this one counts as entering the gap, so text typed
    // there is tested on the way back.
    QCOMPARE(focus->move, FocusMove::returnTested);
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
    // After the last answer the current gap is still the last one, which is now locked. Its
    // solution can be shown, but the focus is not sent into a disabled gap.
    QVERIFY(!r.afterMessage.own.focus);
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
    // With the flag set, gapEntered() would test the text during a run; once every gap is done it
    // does not. The flag stays set until start() clears it, as checked below.
    f.drill.typedInGap();
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered("rossz")));
    QCOMPARE(f.state.doneCount, int(gapCount));

    const GapTextReaction restart = f.start();
    QCOMPARE(restart.beforeMessage.own.gapChanges.size(), gapCount);
    QVERIFY(!restart.afterMessage.shared.startCaption);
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
    // The search goes 6, 7, 8 and stops at 8; that gap 9 is done plays no part.
    QTest::addRow("skips done gaps") << 5 << QList<int> { 6, 7, 9 } << 8;
    QTest::addRow("from the last to the first") << 23 << QList<int> {} << 0;
    // The search goes 23, then round to 0 and 1, all done, and stops at 2.
    QTest::addRow("wraps past done gaps") << 22 << QList<int> { 23, 0, 1 } << 2;
    // Gaps 0 to 9 are all open, but the search only goes forward. It passes 11 to 23, wraps, and
    // finds 0 first, not the nearer 9.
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
        // The gaps are really answered instead of setting gapDone, so that doneCount keeps in step
        // with them.
        QVERIFY(lockOf(f.drill.next(formFor(Person::third, gap)), gap));
    }
    f.moveTo(answered);
    const GapTextReaction r = f.drill.next(formFor(Person::third, answered));
    const std::optional<GapTextChangesAfter::Focus>& focus = r.afterMessage.own.focus;
    QVERIFY(focus);
    QCOMPARE(focus->gap, nextOpen);
    QCOMPARE(focus->move, FocusMove::enter);
    // No focusSettledIn() has been called since the answer: next() moved the current gap itself.
    QCOMPARE(f.drill.currentGap(), nextOpen);
}

// A state whose count has fallen behind its done gaps leaves no open gap to
// find before the count is full: the search gives up after one round.
void TestGapTextDrill::searchStopsAfterOneRound()
{
    DrillFixture f;
    f.start();
    f.state.gapDone.fill(true);
    // Gap 12 stays open so that there is one to answer. Afterwards all flags are true while the
    // count is 1, so the run is not complete and no gap is left to go to.
    f.state.gapDone[12] = false;
    f.moveTo(12);
    const GapTextReaction r = f.drill.next(formFor(Person::third, 12));
    QVERIFY(lockOf(r, 12));
    QVERIFY(!r.afterMessage.own.focus && !r.message);
    QCOMPARE(f.drill.currentGap(), 12);
}

void TestGapTextDrill::enteringAGapAfterTypingTestsTheGapLeft()
{
    DrillFixture f;
    f.start();
    f.moveTo(1);
    // Records that the gap holds untested typing. From here on gapEntered() tests the text it is
    // given, which is that of the gap being left and not of the one entered.
    f.drill.typedInGap();
    // Wrong: back to the gap left.
    verifyRejected(f.drill.gapEntered("jó"), f, 1);
    // The flag outlives the rejection, so the second gapEntered() below tests again without any
    // new typing.
    QCOMPARE(f.drill.currentGap(), 1);
    // Right: the gap left is done and the focus moves on from it.
    const GapTextReaction r = f.drill.gapEntered(formFor(Person::third, 1));
    QVERIFY(lockOf(r, 1));
    QVERIFY(r.afterMessage.own.focus);
    QCOMPARE(r.afterMessage.own.focus->gap, 2);
    QVERIFY(!f.state.typedInGap);
    // The reaction asked for gap 2, but the gap the focus is reported in decides which one is
    // current.
    f.drill.focusSettledIn(7);
    QCOMPARE(f.drill.currentGap(), 7);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered("rossz")));
}

void TestGapTextDrill::enteringAGapWithoutTypingTestsNothing()
{
    DrillFixture f;
    f.start();
    QVERIFY(!f.state.typedInGap);
    // "rossz" is no right form, so a test of it would beep; silence shows that none took place.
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
    f.drill.typedInGap();
    const GapTextReaction r = f.drill.next("nem van");
    QVERIFY(r.afterMessage.own.focus);
    QCOMPARE(r.afterMessage.own.focus->move, FocusMove::returnUntested);
    QVERIFY(f.state.typedInGap);
    verifyRejected(f.drill.gapEntered("nem van"), f, 0);
}

void TestGapTextDrill::solutionsReturnTestsAgain()
{
    DrillFixture f;
    f.start();
    f.drill.typedInGap();
    QCOMPARE(f.drill.solution().afterMessage.own.focus->move, FocusMove::returnTested);
    // The return counts as entering the gap: what was typed there is tested.
    verifyRejected(f.drill.gapEntered("nem van"), f, 0);
    // The wrong text did not clear the flag, so after this second look at the solution the text is
    // tested once more, this time with the right form.
    f.drill.solution();
    QVERIFY(lockOf(f.drill.gapEntered(formFor(Person::third, 0)), 0));
    // Nothing typed since the right answer: the next return tests nothing.
    QCOMPARE(f.drill.solution().afterMessage.own.focus->gap, 1);
    QVERIFY(changesNothingOnScreen(f.drill.gapEntered(baseForm(1))));
}

void TestGapTextDrill::focusSettlingMakesTheGapCurrent()
{
    DrillFixture f;
    f.start();
    // Settling only makes the gap current and puts the caret at the end of its text. It tests
    // nothing and does not ask for the focus again.
    const GapTextReaction r = f.drill.focusSettledIn(17);
    QCOMPARE(r.afterMessage.own.caretToEndOf, 17);
    QVERIFY(!r.afterMessage.own.focus && !r.message && r.beforeMessage.own.gapChanges.empty());
    QCOMPARE(f.drill.currentGap(), 17);
    // solution() follows the current gap, so it shows the form for 17 although gaps 0 to 16 are
    // still open.
    QCOMPARE(f.drill.solution().message->text, "The correct solution is: " + formFor(Person::third, 17));
}

void TestGapTextDrill::helpIsAnInformationWithWindowsLineBreaks()
{
    DrillFixture f;
    // Emptied so that the check below can only pass if help() sets the line break itself.
    f.program.lineBreak.clear();
    const GapTextReaction r = f.drill.help();
    QCOMPARE(f.program.lineBreak, crlf);
    QVERIFY(r.message);
    QCOMPARE(r.message->style, MessageStyle::information);
    QCOMPARE(r.message->title, f.program.appTitle);
    QVERIFY(r.message->text.startsWith("Click the \"Start\" button and put your solution in any of the gaps."));
    QVERIFY(r.message->text.contains("Go on.\r\n\r\nIf you want to see"));
    QVERIFY(!r.beep);
    // Back into the current gap, where the learner types, without testing it.
    QVERIFY(r.afterMessage.own.focus);
    // Help works before the first start() too: load() has already made gap 0 current.
    QCOMPARE(r.afterMessage.own.focus->gap, f.state.gapIndex);
    QCOMPARE(r.afterMessage.own.focus->move, GapTextChangesAfter::FocusMove::returnUntested);
}

// The slots run without an application object, which is enough because reactions are plain data
// and no window is opened. The include after it brings in the code moc makes for the Q_OBJECT
// class defined in this source file.
QTEST_APPLESS_MAIN(TestGapTextDrill)
#include "tst_gap_text_drill.moc"
