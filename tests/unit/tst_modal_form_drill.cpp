/*
 * Drives the modal form drill without a window: each test builds a fresh DrillFixture, calls the
 * drill's methods as buttons would, and checks both the returned reaction and the state the drill
 * shares with the fixture. A reaction is read in three steps: the changes before the message, the
 * message itself if there is one, and the changes after it, so focus and button states are checked
 * on the side where they belong. The random source is handed in, which lets a test fix or bound
 * the rows drawn. Prompts are traced back to rows of verbTable, and the expected answers come from
 * the same row. load must come before start, and chooseExtendedSet before the start it is to
 * affect.
 */
#include "drills/answer_text.h"
#include "drills/drill_texts.h"
#include "drills/message_style.h"
#include "drills/program_state.h"
#include "exercises/modal_form/modal_form_drill.h"
#include "scripted_random_source.h"
#include "seeded_random_source.h"
#include "stuck_random_source.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {

// The message texts are compared whole, so a change of wording or punctuation in the program must
// be repeated here.
const QString accomplished
    = "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.";
const QString sorryWrong = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";
// Equals what initMessages puts in appTitle plus the suffix the fixture appends, leading spaces
// included.
const QString title = "  Vemsa! --- 10. lecke";

// The table's row whose conjugated form a prompt shows; -1 for none.
int rowOfPrompt(const QString& prompt)
{
    // The first match wins, so two rows with the same givenForm would both map to the earlier one,
    // and the whole-run test would report that row as repeated.
    for (std::size_t row = 0; row < verbRowCount; ++row) {
        if (prompt == QString::fromUtf16(verbTable[row].givenForm))
            return int(row);
    }
    return -1;
}

QString dictionaryForm(int row)
{
    // There is no range check: the row must be within the table, so a -1 from rowOfPrompt has to
    // be caught before it gets here.
    return QString::fromUtf16(verbTable[row].dictionaryForm);
}

QString modalForm(int row)
{
    return QString::fromUtf16(verbTable[row].modalForm);
}

// A drill on a fresh state, as the program holds it once the menu has loaded
// and exercise 1 is chosen.
struct DrillFixture {
    // The default seed makes the order of rows repeatable, so a failing test fails the same way on
    // the next run.
    explicit DrillFixture(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(1))
        : random(std::move(source)), drill(state, program, *random)
    {
        // The messages and the title have to be in place before a test asks for a reaction, since
        // the expected message titles include the suffix added here.
        initMessages(program);
        program.appTitle += " --- 10. lecke";
        // Next checks an answer only while exercise 1 is chosen; with another number here the
        // answers would be ignored.
        program.exerciseNo = 1;
        drill.load();
    }

    // The right answer to the item on show, found from its prompt.
    ModalFormReaction answerRight(const ModalFormChanges::Item& item)
    {
        // An unknown prompt is answered with an empty string instead of indexing the table with
        // -1. That counts as wrong during a run, and a wrong answer brings no new item, so loops
        // that wait for the items to run out still stop.
        const int row = rowOfPrompt(item.prompt);
        return drill.next(row < 0 ? QString() : modalForm(row));
    }

    // Members are built in the order they are declared and destroyed in reverse. The drill works
    // on the three above it, so it must stay last.
    ModalFormState state;
    ProgramState program;
    std::unique_ptr<RandomSource> random;
    ModalFormDrill drill;
};

bool changesNothing(const SharedChanges& shared, FocusTarget focus = FocusTarget::unchanged)
{
    // Focus is compared, not tested for absence, because it has a value of its own for no change.
    return !shared.nextEnabled && !shared.enterClicksNext && !shared.startEnabled && !shared.startCaption
        && !shared.plusOffered && !shared.ownExercise && shared.focus == focus;
}

// Nothing changes on screen and nothing is said; the focus ends where given.
bool changesNothingOnScreen(const ModalFormReaction& r, FocusTarget focusAfter = FocusTarget::unchanged)
{
    // The focus may move only in the part after the message; the part before it must leave
    // everything alone. A message also counts as a change, so a test that expects one has to check
    // it and reset it first.
    const ModalFormChanges& own = r.beforeMessage.own;
    return !own.clearLog && own.logEntry.isEmpty() && !own.showHeading && !own.clearItem && !own.item
        && changesNothing(r.beforeMessage.shared) && !r.beep && !r.message
        && changesNothing(r.afterMessage.shared, focusAfter) && !r.answeredRight && !r.comesAgain && !r.newItem
        && !r.runEnded && r.tidying.empty();
}

}  // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per data row,
// so the two must be renamed together. Each test builds its own fixture, and no state passes from
// one to the next.
class TestModalFormDrill : public QObject {
    Q_OBJECT
private slots:
    void wholeRunTakesEveryItemOfItsSetOnce_data();
    void wholeRunTakesEveryItemOfItsSetOnce();
    void restartPutsEveryRowBackInPlay();
    void answersAreComparedExactly_data();
    void answersAreComparedExactly();
    void wrongThenRightIsStarredAndStaysInPlay();
    void drawSkipsDoneRows();
    void aSourceStuckOnDoneRowsStillEndsTheRun();
    void reopenedUnfinishedRunEndsWhenNoRowIsLeft();
    void nextBeforeAnyStartEndsTheRunAtOnce();
    void rightAnswerWithNoRunUnderWayEndsAtOnce();
    void nextOutsideExercise1ChecksNothing();
    void solutionShowsTheExpectedAnswerAndChangesNothing();
    void helpIsAnInformation();
    void plusReturnsToNoRunAndExtendsTheNextStart();
    void exercise1ReturnsToNoRunOnTheStandardSet();
    void loadCountsAgainAndKeepsTheRest();
};

void TestModalFormDrill::wholeRunTakesEveryItemOfItsSetOnce_data()
{
    // The standard set is rows 0 to 18 of the table and the extended set rows 0 to 77. Several
    // seeds show that the totals do not depend on the order drawn.
    QTest::addColumn<bool>("plus");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("total");
    QTest::addRow("standard, seed 1") << false << quint64(1) << 19;
    QTest::addRow("standard, seed 7") << false << quint64(7) << 19;
    QTest::addRow("extended, seed 1") << true << quint64(1) << 78;
    QTest::addRow("extended, seed 3") << true << quint64(3) << 78;
}

void TestModalFormDrill::wholeRunTakesEveryItemOfItsSetOnce()
{
    QFETCH(bool, plus);
    QFETCH(quint64, seed);
    QFETCH(int, total);
    DrillFixture f(std::make_unique<SeededRandomSource>(seed));
    // The choice only sets the variant; the set is loaded by the start that follows, so this has
    // to come first.
    if (plus)
        f.drill.chooseExtendedSet();

    ModalFormReaction r = f.drill.start();
    QVERIFY(r.beforeMessage.own.clearLog && r.beforeMessage.own.showHeading);
    QCOMPARE(r.afterMessage.shared.nextEnabled, true);
    QCOMPARE(r.afterMessage.shared.startEnabled, false);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
    QVERIFY(!r.message && !r.beep && r.beforeMessage.own.logEntry.isEmpty());
    QCOMPARE(f.state.itemTotal, total);
    QVERIFY(f.state.runUnderWay());

    QSet<int> rows;
    int answers = 0;
    // The bound stops the loop after total + 1 answers at the latest, should the drill go on
    // offering items.
    while (r.beforeMessage.own.item && answers <= total) {
        // A copy, because r is overwritten by the next reaction while the row is still being
        // checked.
        const ModalFormChanges::Item item = *r.beforeMessage.own.item;
        const int row = rowOfPrompt(item.prompt);
        // Rows beyond the total would mean that the standard run draws from the extended part of
        // the table.
        QVERIFY2(row >= 0 && row < total, qPrintable(item.prompt));
        QVERIFY2(!rows.contains(row), qPrintable(item.prompt));
        rows.insert(row);
        QCOMPARE(item.preFill, dictionaryForm(row));
        QCOMPARE(f.state.expectedAnswer, modalForm(row));

        r = f.drill.next(modalForm(row));
        ++answers;
        QCOMPARE(r.beforeMessage.own.logEntry, modalForm(row) + "; ");
        QVERIFY(r.beforeMessage.own.clearItem);
        QCOMPARE(r.beforeMessage.shared.focus, FocusTarget::answerBox);
        QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
        QVERIFY(!r.beep && !r.beforeMessage.own.clearLog);
        // The count rises by one with each right answer and falls back to 0 with the last: of 19
        // items, the 18th answer leaves 18 and the 19th leaves 0.
        QCOMPARE(f.state.doneCount, answers < total ? answers : 0);
        // A row is marked done by emptying its dictionary form in the state, not in verbTable. The
        // mark outlives the end of the run, which is why the next start has to refill the forms.
        QVERIFY(f.state.dictionaryForms[row].isEmpty());
        if (answers < total) {
            // Between items the buttons are left as start set them; only the last answer switches
            // them.
            QVERIFY(r.beforeMessage.own.item && !r.message);
            QVERIFY(!r.afterMessage.shared.nextEnabled && !r.afterMessage.shared.startEnabled);
        }
    }
    QCOMPARE(answers, total);
    QCOMPARE(rows.size(), total);

    QVERIFY(!r.beforeMessage.own.item);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(r.message->style, MessageStyle::stop);
    QCOMPARE(r.message->title, title);
    QCOMPARE(r.afterMessage.shared.nextEnabled, false);
    QCOMPARE(r.afterMessage.shared.startEnabled, true);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    // The focus ends in the answer box, as after every Next.
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
    // A total of 0 is how the state says that no run is under way. The variant is kept, so Restart
    // repeats the same set.
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.itemTotal, 0);
    QVERIFY(!f.state.runUnderWay());
    QCOMPARE(f.state.variant, plus ? Variant::extended : Variant::standard);
}

void TestModalFormDrill::restartPutsEveryRowBackInPlay()
{
    DrillFixture f;
    ModalFormReaction r = f.drill.start();
    while (r.beforeMessage.own.item)
        r = f.answerRight(*r.beforeMessage.own.item);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);

    r = f.drill.start();
    QVERIFY(r.beforeMessage.own.clearLog && r.beforeMessage.own.item);
    QCOMPARE(r.afterMessage.shared.startEnabled, false);
    QCOMPARE(r.afterMessage.shared.nextEnabled, true);
    QCOMPARE(f.state.itemTotal, 19);
    // A form left empty would count as done, and its row would be missing from the second run.
    for (const QString& form : f.state.dictionaryForms)
        QVERIFY(!form.isEmpty());
    int answers = 0;
    while (r.beforeMessage.own.item && answers <= 19) {
        r = f.answerRight(*r.beforeMessage.own.item);
        ++answers;
    }
    QCOMPARE(answers, 19);
    QCOMPARE(r.message->text, accomplished);
}

void TestModalFormDrill::answersAreComparedExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("exact") << "sétálhatok" << true;
    QTest::addRow("spaces around") << "   sétálhatok  " << true;
    // "é" and "á" are typed here as a plain letter followed by a combining accent, and must match
    // the single characters in the table.
    QTest::addRow("typed accents combined") << " se\u0301ta\u0301lhatok" << true;
    QTest::addRow("capital first letter") << "Sétálhatok" << false;
    QTest::addRow("accent missing") << "setalhatok" << false;
    QTest::addRow("inner space") << "sétál hatok" << false;
    QTest::addRow("the prefill alone") << " sétál" << false;
    QTest::addRow("emptied box") << "" << false;
    // Only spaces are stripped from the ends. QString::trimmed() would also remove the line break
    // and the tab, and these last two rows would then be accepted.
    QTest::addRow("line break after it") << "sétálhatok\n" << false;
    QTest::addRow("tab before it") << "\tsétálhatok" << false;
}

// Row 0 expects "sétálhatok".
void TestModalFormDrill::answersAreComparedExactly()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // The first number draws row 0, the whole part of 19 * 0.0. The second serves the draw that
    // follows a right answer; a wrong one draws nothing.
    DrillFixture f(std::make_unique<ScriptedRandomSource>(QList<double> { 0.0, 0.5 }));
    f.drill.start();
    QCOMPARE(f.state.itemIndex, 0);

    const ModalFormReaction r = f.drill.next(typed);
    // Wrong answers are stored too, in their trimmed form.
    QCOMPARE(f.state.typedAnswer, trimSpaces(typed));
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
    if (right) {
        QCOMPARE(r.beforeMessage.own.logEntry, trimSpaces(typed) + "; ");
        QVERIFY(!r.beep);
        QCOMPARE(f.state.doneCount, 1);
        QVERIFY(!f.state.wrongAttempt);
        QVERIFY(r.beforeMessage.own.item);
        return;
    }
    // A wrong answer leaves the item and the typed text on show.
    QVERIFY(r.beep);
    // QVERIFY leaves the function when it fails, so the message is not read below unless it is
    // there.
    QVERIFY(r.message);
    QCOMPARE(r.message->text, sorryWrong);
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, title);
    QVERIFY(r.beforeMessage.own.logEntry.isEmpty() && !r.beforeMessage.own.clearItem && !r.beforeMessage.own.item);
    QCOMPARE(r.beforeMessage.shared.focus, FocusTarget::unchanged);
    QVERIFY(!r.afterMessage.shared.nextEnabled && !r.afterMessage.shared.startEnabled);
    // The flag stays set until the item is answered right; it decides whether that answer is
    // starred.
    QVERIFY(f.state.wrongAttempt);
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.itemIndex, 0);
    QCOMPARE(f.state.expectedAnswer, "sétálhatok");
}

void TestModalFormDrill::wrongThenRightIsStarredAndStaysInPlay()
{
    DrillFixture f(std::make_unique<ScriptedRandomSource>(QList<double> { 0.0 }));
    f.drill.start();
    QCOMPARE(f.state.itemIndex, 0);
    f.drill.next("rossz");
    f.drill.next("rossz");
    QVERIFY(f.state.wrongAttempt);

    ModalFormReaction r = f.drill.next("sétálhatok");
    // Two wrong attempts still give a single star, since the state holds a flag and not a number
    // of attempts.
    QCOMPARE(r.beforeMessage.own.logEntry, "sétálhatok*; ");
    QVERIFY(!f.state.wrongAttempt);
    QCOMPARE(f.state.doneCount, 0);
    // A starred answer neither raises the count nor empties the form, so the learner has to get
    // the row right at the first attempt another time.
    QVERIFY(!f.state.dictionaryForms[0].isEmpty());
    // Still in play, it can come back at the very next draw.
    QVERIFY(r.beforeMessage.own.item);
    QCOMPARE(rowOfPrompt(r.beforeMessage.own.item->prompt), 0);

    // The starred answer cleared the flag, so this one counts as a first attempt: no star, and the
    // row is done.
    r = f.drill.next("sétálhatok");
    QCOMPARE(r.beforeMessage.own.logEntry, "sétálhatok; ");
    QCOMPARE(f.state.doneCount, 1);
    QVERIFY(f.state.dictionaryForms[0].isEmpty());
    QVERIFY(r.beforeMessage.own.item);
    QVERIFY(rowOfPrompt(r.beforeMessage.own.item->prompt) != 0);
}

void TestModalFormDrill::drawSkipsDoneRows()
{
    auto source = std::make_unique<ScriptedRandomSource>(QList<double> { 0.0, 0.0, 0.5 });
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so the
    // reference stays valid as long as the fixture lives.
    ScriptedRandomSource& draws = *source;
    DrillFixture f(std::move(source));
    const ModalFormReaction first = f.drill.start();
    QVERIFY(first.beforeMessage.own.item);
    QCOMPARE(rowOfPrompt(first.beforeMessage.own.item->prompt), 0);
    const ModalFormReaction second = f.answerRight(*first.beforeMessage.own.item);
    // 0.0 again hits the done row 0; 0.5 gives the whole part of 19 * 0.5.
    QVERIFY(second.beforeMessage.own.item);
    QCOMPARE(rowOfPrompt(second.beforeMessage.own.item->prompt), 9);
    QCOMPARE(f.state.itemIndex, 9);
    // One draw for the first item and two for the second: the draw that hit the done row counts as
    // well.
    QCOMPARE(draws.draws, 3);
}

void TestModalFormDrill::aSourceStuckOnDoneRowsStillEndsTheRun()
{
    auto source = std::make_unique<StuckRandomSource>();
    StuckRandomSource& stuck = *source;
    DrillFixture f(std::move(source));
    ModalFormReaction r = f.drill.start();
    QSet<int> rows;
    while (r.beforeMessage.own.item && rows.size() <= 19) {
        rows.insert(rowOfPrompt(r.beforeMessage.own.item->prompt));
        r = f.answerRight(*r.beforeMessage.own.item);
    }
    QCOMPARE(rows.size(), 19);
    QCOMPARE(r.message->text, accomplished);
    // Drawing again until an open row turns up would not end with such a source. The drill must
    // reach all 19 rows within this bound, which covers the draws of the whole run.
    QVERIFY2(stuck.draws <= StuckRandomSource::bound, "a draw ran on without a bound");
}

// A run left unfinished goes on after the window is reopened when the answer
// still expected is typed before Start: the count starts again at 0 while the
// rows stay done, so the count alone would never end the run.
void TestModalFormDrill::reopenedUnfinishedRunEndsWhenNoRowIsLeft()
{
    DrillFixture f;
    ModalFormReaction r = f.drill.start();
    // 18 of the 19 rows are done, which leaves exactly one open.
    for (int answer = 0; answer < 18; ++answer)
        r = f.answerRight(*r.beforeMessage.own.item);
    QCOMPARE(f.state.doneCount, 18);
    QVERIFY(r.beforeMessage.own.item);
    const int lastOpen = rowOfPrompt(r.beforeMessage.own.item->prompt);

    f.drill.load();
    QCOMPARE(f.state.itemTotal, 19);
    // load has set itemIndex back to 0, so this answer is not credited to the open row, and that
    // row is drawn once more. The second answer closes it. The count is then at most 2 of 19, so
    // the run has to end because no row is open.
    r = f.drill.next(f.state.expectedAnswer);
    QVERIFY(r.beforeMessage.own.item);
    QCOMPARE(rowOfPrompt(r.beforeMessage.own.item->prompt), lastOpen);
    r = f.drill.next(f.state.expectedAnswer);
    QVERIFY(!r.beforeMessage.own.item);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
}

// No set is loaded: the empty box equals the empty expected answer.
void TestModalFormDrill::nextBeforeAnyStartEndsTheRunAtOnce()
{
    DrillFixture f;
    const ModalFormReaction r = f.drill.next("");
    // The entry is the empty answer followed by the usual separator.
    QCOMPARE(r.beforeMessage.own.logEntry, "; ");
    QVERIFY(!r.beforeMessage.own.item);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(r.afterMessage.shared.nextEnabled, false);
    QCOMPARE(r.afterMessage.shared.startEnabled, true);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
}

// After Plus no run is under way, yet the answer of the item that was on
// show is still expected; typing it ends the empty run without a draw.
void TestModalFormDrill::rightAnswerWithNoRunUnderWayEndsAtOnce()
{
    DrillFixture f;
    f.drill.start();
    f.drill.chooseExtendedSet();
    // Taken after Plus, to show that the expected answer survives it.
    const QString expected = f.state.expectedAnswer;
    const ModalFormReaction r = f.drill.next(expected);
    QCOMPARE(r.beforeMessage.own.logEntry, expected + "; ");
    QVERIFY(!r.beforeMessage.own.item);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    QCOMPARE(f.state.itemTotal, 0);
}

void TestModalFormDrill::nextOutsideExercise1ChecksNothing()
{
    DrillFixture f;
    f.drill.start();
    // Only the number changes; the run and its expected answer stay, so the answer given below
    // would otherwise be right.
    f.program.exerciseNo = 2;
    const ModalFormReaction r = f.drill.next(f.state.expectedAnswer);
    QVERIFY(changesNothingOnScreen(r, FocusTarget::answerBox));
    QCOMPARE(f.state.doneCount, 0);
    // The typed text is not even stored, although the focus still returns to the answer box.
    QVERIFY(f.state.typedAnswer.isEmpty());
}

void TestModalFormDrill::solutionShowsTheExpectedAnswerAndChangesNothing()
{
    DrillFixture f;
    ModalFormReaction r = f.drill.solution();
    // Before any start the expected answer is empty, so nothing follows the colon and space.
    QCOMPARE(r.message->text, "The correct solution is: ");
    QCOMPARE(r.message->style, MessageStyle::exclamation);
    QCOMPARE(r.message->title, title);

    f.drill.start();
    r = f.drill.solution();
    QCOMPARE(r.message->text, "The correct solution is: " + f.state.expectedAnswer);
    // The helper accepts no message, so the one already checked is removed before the rest is
    // compared.
    r.message.reset();
    // The learner types the answer next: the focus goes back to the box.
    QVERIFY(changesNothingOnScreen(r, FocusTarget::answerBox));
    // Typing the solution counts as right at the first attempt.
    QVERIFY(!f.state.wrongAttempt);
    f.drill.next(f.state.expectedAnswer);
    QCOMPARE(f.state.doneCount, 1);
}

void TestModalFormDrill::helpIsAnInformation()
{
    DrillFixture f;
    ModalFormReaction r = f.drill.help();
    QCOMPARE(r.message->style, MessageStyle::information);
    QCOMPARE(r.message->title, title);
    const QStringList paragraphs = r.message->text.split("\r\n\r\n");
    // A single blank line, written with CR LF, parts the two paragraphs. Only the beginning of the
    // first and the end of the second are fixed here.
    QCOMPARE(paragraphs.size(), 2);
    QVERIFY(paragraphs[0].startsWith("Click on the \"Start\" button"));
    QVERIFY(
        paragraphs[1].endsWith("click the \"Char\" button. If you want that information to desappear, click again."));
    r.message.reset();
    QVERIFY(changesNothingOnScreen(r, FocusTarget::answerBox));
}

void TestModalFormDrill::plusReturnsToNoRunAndExtendsTheNextStart()
{
    DrillFixture f;
    // One right answer and then a wrong one, so that the count and the flag both differ from a
    // fresh state before Plus is chosen.
    ModalFormReaction r = f.drill.start();
    r = f.answerRight(*r.beforeMessage.own.item);
    f.drill.next("rossz");
    const QString expected = f.state.expectedAnswer;

    r = f.drill.chooseExtendedSet();
    QCOMPARE(r.afterMessage.shared.startEnabled, true);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::start);
    QCOMPARE(r.afterMessage.shared.plusOffered, false);
    QVERIFY(r.beforeMessage.own.clearItem && r.beforeMessage.own.clearLog);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::startButton);
    QCOMPARE(r.beforeMessage.shared.focus, FocusTarget::unchanged);
    QVERIFY(!r.message && !r.beforeMessage.own.item && !r.beforeMessage.own.showHeading);
    QCOMPARE(f.state.variant, Variant::extended);
    // Plus loads nothing itself: the total stays 0 until Start, which then makes it 78.
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.itemIndex, 0);
    // A wrong attempt left standing stays, and so does the answer expected.
    QVERIFY(f.state.wrongAttempt);
    QCOMPARE(f.state.expectedAnswer, expected);

    r = f.drill.start();
    QCOMPARE(f.state.itemTotal, 78);
    const int row = f.state.itemIndex;
    r = f.answerRight(*r.beforeMessage.own.item);
    // The wrong attempt from before Plus carries over the start, so the first right answer of the
    // new run is starred and its row stays in play.
    QVERIFY(r.beforeMessage.own.logEntry.endsWith("*; "));
    QVERIFY(!f.state.dictionaryForms[row].isEmpty());
}

void TestModalFormDrill::exercise1ReturnsToNoRunOnTheStandardSet()
{
    DrillFixture f;
    // The extended set is chosen first, so that the return to the standard set can be seen.
    f.drill.chooseExtendedSet();
    ModalFormReaction r = f.drill.start();
    f.answerRight(*r.beforeMessage.own.item);

    r = f.drill.chooseExercise1();
    QCOMPARE(r.afterMessage.shared.ownExercise, 1);
    QVERIFY(r.beforeMessage.own.showHeading && r.beforeMessage.own.clearItem && r.beforeMessage.own.clearLog);
    QCOMPARE(r.afterMessage.shared.startEnabled, true);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::start);
    QCOMPARE(r.afterMessage.shared.plusOffered, true);
    // Unlike Plus, which moves the focus to the Start button, choosing the exercise leaves it
    // where it is.
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::unchanged);
    QVERIFY(!r.message);
    QCOMPARE(f.state.variant, Variant::standard);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.program.exerciseNo, 1);
    f.drill.start();
    QCOMPARE(f.state.itemTotal, 19);
}

void TestModalFormDrill::loadCountsAgainAndKeepsTheRest()
{
    DrillFixture f;
    f.drill.chooseExtendedSet();
    ModalFormReaction r = f.drill.start();
    r = f.answerRight(*r.beforeMessage.own.item);
    f.drill.next("rossz");
    // A copy by value, so the load below cannot alter what it is compared with.
    const ModalFormState before = f.state;
    // With both numbers already at 0, the zeros checked after load would prove nothing.
    QVERIFY(before.itemIndex != 0 || before.doneCount != 0);

    f.drill.load();
    QCOMPARE(f.state.doneCount, 0);
    QCOMPARE(f.state.itemIndex, 0);
    // The total stays, so the run still counts as under way after load, with the forms of done
    // rows still empty.
    QCOMPARE(f.state.itemTotal, before.itemTotal);
    QCOMPARE(f.state.variant, before.variant);
    QVERIFY(f.state.wrongAttempt);
    QCOMPARE(f.state.expectedAnswer, before.expectedAnswer);
    QCOMPARE(f.state.typedAnswer, "rossz");
    QVERIFY(f.state.dictionaryForms == before.dictionaryForms);
}

// This main creates no application object, so the drill under test has to work without widgets or
// an event loop. The .moc include must follow, because a Q_OBJECT class defined in a source file
// gets its meta-object code from it.
QTEST_APPLESS_MAIN(TestModalFormDrill)
#include "tst_modal_form_drill.moc"
