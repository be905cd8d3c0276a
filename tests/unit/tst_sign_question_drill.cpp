/*
 * Runs the drill of exercises 2 and 3 without a window and checks both the reactions it returns
 * and the state it keeps. DrillFixture owns the state, the random source and the drill, and passes
 * reactions to a Screen, which replays them into what the learner would see. The tests then answer
 * from that screen, so a wrong order of changes in a reaction shows up as a wrong answer or a
 * wrong picture. Scripted numbers choose particular items, while seeded sources run whole drills.
 * Start has to come before the answers, and the extended set has to be chosen before Start.
 */
#include "drills/answer_text.h"
#include "drills/drill_texts.h"
#include "drills/message_style.h"
#include "drills/program_state.h"
#include "exercises/sign_questions/sign_question_drill.h"
#include "scripted_random_source.h"
#include "seeded_random_source.h"
#include "stuck_random_source.h"

#include <QSet>
#include <QTest>
#include <memory>

namespace {

const QString accomplished
    = "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.";
// Differs from the text above only by the missing space before the quoted word. The comparisons
// are exact, so the two constants tell the two endings apart: the one above comes when the draw
// finds nothing left, this one when a right answer is found to end the drill before any draw.
const QString accomplishedAtTheEnd
    = "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.";
const QString itsWrong = "It's wrong. Try again. Pay attention to the spelling too.";
const QString capital = "Attention to capital letters!";
const QString fullStop = "Don't forget to use a full stop at the end of the sentence.";
const QString title = "  Vemsa! --- 10. lecke";

// The number that makes the draw over items 0..count-1 pick the item.
double pick(int item, int count)
{
    // The half aims at the middle of the item's share of the range, away from the edges where
    // floating-point rounding could tip it to a neighbour. Item 3 of 7 gives 3.5 / 7 = 0.5, and
    // 0.5 * 7 = 3.5 has the whole part 3.
    return (item + 0.5) / count;
}

// What the learner sees of the window, kept up to date from the reactions in
// the order the window applies them: before the message its own changes, then
// the shared ones; the beep and the message; after it the shared changes, then
// its own. The texts are kept as the drill gives them, without the spaces the
// window puts before the pre-fill, the tail and the hint; the task and the
// title as the number of their exercise, 0 for none.
struct Screen {
    int taskExercise = 0;
    int titledExercise = 0;
    QString head;
    QString answer;
    QString tail;
    QString prompt;
    QString log;
    QSet<int> pictures;
    // Starts as true, so the loops that answer until Next is disabled stop only when a reaction
    // says so.
    bool nextEnabled = true;
    bool enterClicksNext = true;
    bool startEnabled = true;
    StartCaption startCaption = StartCaption::start;
    QStringList messages;
    int beeps = 0;

    void apply(const SignQuestionReaction& r)
    {
        // Tidying comes before the rest of the reaction, and inside a step the text is written
        // before the beep and the warning. Beeps from tidying and the reaction's own beep go into
        // the same count.
        for (const TidyingStep& step : r.tidying) {
            if (step.answerText)
                answer = *step.answerText;
            beeps += step.beep ? 1 : 0;
            if (step.warning)
                messages << step.warning->text;
        }
        apply(r.beforeMessage.own);
        apply(r.beforeMessage.shared);
        beeps += r.beep ? 1 : 0;
        if (r.message)
            messages << r.message->text;
        apply(r.afterMessage.shared);
        apply(r.afterMessage.own);
    }

    // An optional without a value means "leave as it is", so a reaction has to name just what it
    // changes.
    void apply(const SignQuestionChanges& own)
    {
        if (own.chosenExercise)
            taskExercise = *own.chosenExercise;
        if (own.titledExercise)
            titledExercise = *own.titledExercise;
        // Clearing comes before appending, so an entry in the same reaction would survive the
        // clearing.
        if (own.clearLog)
            log.clear();
        log += own.logEntry;
        if (own.hidePictures)
            pictures.clear();
        if (own.item) {
            // An item without a sentence, as exercise 2 gives, leaves head, tail and prompt alone
            // and sets just the answer box. A sentence without a hint empties the prompt, so the
            // hint of the item before cannot linger.
            if (own.item->sentence) {
                head = own.item->sentence->head;
                tail = own.item->sentence->tail;
                prompt = own.item->sentence->hint.value_or(QString());
            }
            answer = own.item->preFill;
        }
    }

    void apply(const SharedChanges& shared)
    {
        if (shared.nextEnabled)
            nextEnabled = *shared.nextEnabled;
        if (shared.enterClicksNext)
            enterClicksNext = *shared.enterClicksNext;
        if (shared.startEnabled)
            startEnabled = *shared.startEnabled;
        if (shared.startCaption)
            startCaption = *shared.startCaption;
    }

    void apply(const SignQuestionChangesAfter& own)
    {
        // Emptying has to come before the question below, or a question in the same reaction would
        // be wiped out.
        if (own.clearSentence)
            head = answer = tail = prompt = QString();
        // Pictures are added to those on show; it is hidePictures, in the part before the message,
        // that removes the old ones. A reaction that forgot to hide them would leave the signs of
        // two items on screen.
        for (int picture : own.shownPictures)
            pictures.insert(picture);
        if (own.question)
            prompt = *own.question;
    }

    QStringList logLines() const
    {
        // Entries end in a line break, so the split leaves one empty piece at the end: "a\nb\n"
        // gives "a", "b" and "". Dropping it leaves the two entries, and an empty log, which
        // splits into one empty piece, gives an empty list.
        QStringList lines = log.split('\n');
        lines.removeLast();
        return lines;
    }
};

// A drill on a fresh state, as the program holds it once the menu has loaded
// and the window has opened for the exercise.
struct DrillFixture {
    explicit DrillFixture(int exercise, std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(1))
        : random(std::move(source)), drill(state, program, *random)
    {
        // initMessages overwrites the title, so the lesson's suffix has to be added after it. The
        // exercise number has to be set before load, which names the exercise from it.
        initMessages(program);
        program.appTitle += " --- 10. lecke";
        program.exerciseNo = exercise;
        act(drill.load());
    }

    // Shows the reaction on the screen and hands it back, so a test can check the single reaction
    // and the sum of them. A reaction taken straight from the drill, without this call, never
    // reaches the screen.
    SignQuestionReaction act(SignQuestionReaction reaction)
    {
        screen.apply(reaction);
        return reaction;
    }

    SignQuestionReaction start() { return act(drill.start()); }
    // Passes the head now on show along with the text. It matters in exercise 3: a word that opens
    // the sentence is tidied to a capital letter, while one after a head is compared without that.
    SignQuestionReaction answer(const QString& text) { return act(drill.next(text, screen.head)); }

    // The answer that the signs on screen ask for, or the gap's word.
    QString rightAnswer() const
    {
        // The index is used unchecked, so this may be called only while an item of the current
        // exercise is on show.
        const auto item = static_cast<std::size_t>(state.itemIndex);
        if (program.exerciseNo == 3)
            return state.gapAnswers[item];
        // The answer is chosen by the picture on the screen, not by the drill's own sign choice,
        // so a drill that showed one sign and expected the other would fail. The standard set
        // shows neither permission sign and falls to the yes answers.
        return screen.pictures.contains(prohibitionSignPicture) ? state.noAnswers[item] : state.yesAnswers[item];
    }

    SignQuestionReaction answerRight() { return answer(rightAnswer()); }

    // Answers right while Next is enabled; returns how many answers it took.
    int answerRightUntilDone(int limit)
    {
        // The limit keeps a drill that never disables Next from looping for ever. Callers pass
        // more than the expected total, so such a drill returns a number too large and fails the
        // comparison instead of hanging.
        int answers = 0;
        while (screen.nextEnabled && answers < limit) {
            answerRight();
            ++answers;
        }
        return answers;
    }

    // The order of these members matters: they are built from top to bottom, and the drill is
    // given the state, the program and the source, so it has to come after them. They are
    // destroyed in reverse, so the drill goes before what it was given.
    SignQuestionState state;
    ProgramState program;
    std::unique_ptr<RandomSource> random;
    SignQuestionDrill drill;
    Screen screen;
};

std::unique_ptr<RandomSource> scripted(QList<double> numbers)
{
    // Only the draws a test cares about need to be listed; the last argument settles what the
    // source gives once the list is used up.
    return std::make_unique<ScriptedRandomSource>(numbers, ScriptedRandomSource::Afterwards::Seeded);
}

// The tidying of an answer as the learner meets it, step by step.
QStringList tidyingSteps(const SignQuestionReaction& r)
{
    // A step that has several parts gives several entries in a row, in the order Screen applies
    // them. A capitalised word becomes "box: Neked", "beep", "warning: ..."; the flat list does
    // not show where one step ends and the next begins.
    QStringList steps;
    for (const TidyingStep& step : r.tidying) {
        if (step.answerText)
            steps << "box: " + *step.answerText;
        if (step.beep)
            steps << "beep";
        if (step.warning)
            steps << "warning: " + step.warning->text;
    }
    return steps;
}

}  // namespace

// The tests build their own DrillFixture, so no counters, lists or screen contents pass from one
// test or data row to the next.
class TestSignQuestionDrill : public QObject {
    Q_OBJECT
private slots:
    void loadNamesTheExercise_data();
    void loadNamesTheExercise();
    void exercise2RunFollowsTheSigns_data();
    void exercise2RunFollowsTheSigns();
    void exercise2StartShowsTheFirstItem_data();
    void exercise2StartShowsTheFirstItem();
    void exercise2LastAnswerEndsInTheDraw();
    void exercise3RunFillsEveryGapOnce_data();
    void exercise3RunFillsEveryGapOnce();
    void exercise3ShowsTheSentence_data();
    void exercise3ShowsTheSentence();
    void restartRunsAFullDrillAgain_data();
    void restartRunsAFullDrillAgain();
    void exercise2TidiesTheAnswer_data();
    void exercise2TidiesTheAnswer();
    void exercise3ComparesAsTyped_data();
    void exercise3ComparesAsTyped();
    void wrongAnswerKeepsEverything();
    void solutionShowsTheExpectedAnswer_data();
    void solutionShowsTheExpectedAnswer();
    void solutionWithAnIndexBeyondTheLists();
    void nextWithAnIndexBeyondTheListsChecksNothing();
    void helpIsAnInformation();
    void plusAbandonsTheDrill_data();
    void plusAbandonsTheDrill();
    void rightAnswerWithNoDrillUnderWayEnds();
    void switchBetweenTheExercises();
    void nextAfterASwitchBeforeStartEnds();
    void countersLeftByExercise3EndTheDrillAtTheDraw();
    void aSourceStuckOnDoneItemsStillEndsTheDrill_data();
    void aSourceStuckOnDoneItemsStillEndsTheDrill();
    void noExerciseChosen();
};

void TestSignQuestionDrill::loadNamesTheExercise_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("titled");
    QTest::addRow("exercise 2") << 2 << 2 << 2;
    QTest::addRow("exercise 3") << 3 << 3 << 3;
    QTest::addRow("none") << 0 << 0 << 0;
}

void TestSignQuestionDrill::loadNamesTheExercise()
{
    QFETCH(int, exercise);
    QFETCH(int, task);
    QFETCH(int, titled);
    DrillFixture f(exercise);
    QCOMPARE(f.screen.taskExercise, task);
    QCOMPARE(f.screen.titledExercise, titled);
    // The fixture's initMessages had put in the text that begins with "Sorry", so this shows that
    // load replaced it.
    QCOMPARE(f.program.wrongMessageInForce, itsWrong);
    // A second load is asked for just to look at its focus; its reaction is not applied to the
    // screen.
    QCOMPARE(f.drill.load().afterMessage.shared.focus, FocusTarget::startButton);
}

void TestSignQuestionDrill::exercise2RunFollowsTheSigns_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("total");
    QTest::addRow("standard, seed 1") << false << quint64(1) << 7;
    QTest::addRow("standard, seed 5") << false << quint64(5) << 7;
    // With the extended set a seed also has to bring both permission signs at least once in 21
    // items, because the test asks for both at its end. Keep that in mind when changing a seed.
    QTest::addRow("extended, seed 1") << true << quint64(1) << 21;
    QTest::addRow("extended, seed 9") << true << quint64(9) << 21;
}

void TestSignQuestionDrill::exercise2RunFollowsTheSigns()
{
    QFETCH(bool, plus);
    QFETCH(quint64, seed);
    QFETCH(int, total);
    DrillFixture f(2, std::make_unique<SeededRandomSource>(seed));
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.state.itemTotal, total);
    QSet<int> items;
    QSet<int> permissionSigns;
    QStringList answers;
    // Three times the total is far more than a correct run needs; it only stops a run that would
    // not end, which the count after the loop then reports.
    while (f.screen.nextEnabled && answers.size() < 3 * total) {
        const int item = f.state.itemIndex;
        QVERIFY(item >= 0 && item < total);
        QVERIFY2(!items.contains(item), "an item came twice in one drill");
        // Together with the range check above and the final count, the refusal of repeats proves
        // that the run covers the whole set: 7 different items out of 0..6 can only be all of
        // them.
        items.insert(item);
        QCOMPARE(f.screen.prompt, QString::fromUtf16(permissionItems[item].question));
        QVERIFY(f.screen.answer.isEmpty());
        // One person sign, the item's; in the extended variant one permission sign too.
        QSet<int> expected { int(permissionItems[item].sign) };
        if (plus)
            expected.insert(
                f.state.signChoice == SignChoice::permission ? permissionSignPicture : prohibitionSignPicture);
        QCOMPARE(f.screen.pictures, expected);
        // The intersection drops the person sign, so the set gathers just the permission and
        // prohibition pictures seen in the run.
        permissionSigns += f.screen.pictures & QSet<int> { permissionSignPicture, prohibitionSignPicture };
        // The answer has to be noted before it is given, since answering draws the next item and
        // changes both the index and the signs that rightAnswer reads.
        answers << f.rightAnswer();
        const SignQuestionReaction r = f.answerRight();
        QVERIFY(!r.beep);
        for (const TidyingStep& step : r.tidying)
            QVERIFY(!step.beep && !step.warning);
    }
    QCOMPARE(answers.size(), total);
    QCOMPARE(f.screen.logLines(), answers);
    QCOMPARE(f.screen.messages, QStringList { accomplished });
    QCOMPARE(f.screen.beeps, 0);
    QCOMPARE(f.screen.startCaption, StartCaption::restart);
    QVERIFY(f.screen.startEnabled);
    // This ending sets both counters back to zero, unlike the end of exercise 3, which leaves them
    // full.
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
    if (plus)
        QCOMPARE(permissionSigns.size(), 2);
    else
        QVERIFY(permissionSigns.isEmpty());
}

void TestSignQuestionDrill::exercise2StartShowsTheFirstItem_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<double>("sign");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("expected");
    // A picture of -1 stands for no permission sign. In the extended rows the second number
    // decides the sign: 0.25 gives permission and 0.75 prohibition, so the same item asks for
    // opposite answers.
    QTest::addRow("standard") << false << 0.75 << -1 << "Elmehetsz.";
    QTest::addRow("extended, permission") << true << 0.25 << permissionSignPicture << "Elmehetsz.";
    QTest::addRow("extended, prohibition") << true << 0.75 << prohibitionSignPicture << "Nem mehetsz el.";
}

void TestSignQuestionDrill::exercise2StartShowsTheFirstItem()
{
    QFETCH(bool, plus);
    QFETCH(double, sign);
    QFETCH(int, picture);
    QFETCH(QString, expected);
    // The numbers are used in the order of the draws, first the item and then its sign. The share
    // of an item depends on the size of the set, so the same item 0 needs 0.5 / 21 in the extended
    // set and 0.5 / 7 in the standard one.
    DrillFixture f(2, scripted({ pick(0, plus ? 21 : 7), sign }));
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    const SignQuestionReaction r = f.start();
    QCOMPARE(f.state.itemIndex, 0);
    QCOMPARE(r.beforeMessage.shared.nextEnabled, std::optional(true));
    QCOMPARE(r.beforeMessage.shared.enterClicksNext, std::optional(true));
    QVERIFY(r.beforeMessage.own.hidePictures);
    const std::optional<SignQuestionChanges::Item>& item = r.beforeMessage.own.item;
    QVERIFY(item && !item->sentence);
    QCOMPARE(item->preFill, QString());
    std::vector<int> shown;
    if (picture >= 0)
        shown.push_back(picture);
    // The vectors are compared with their order, so the permission sign has to come before the
    // person sign.
    shown.push_back(int(PersonSign::secondSingular));
    QCOMPARE(r.afterMessage.own.shownPictures, shown);
    QVERIFY(r.afterMessage.own.question);
    QCOMPARE(*r.afterMessage.own.question, "Elmehetek moziba?");
    // Start offers the extended set only from the standard one; with the extended set already
    // chosen it leaves the offer untouched, which is not the same as withdrawing it.
    QCOMPARE(r.afterMessage.shared.plusOffered, plus ? std::optional<bool>() : std::optional(true));
    QVERIFY(!r.beforeMessage.own.clearLog && !r.message);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
    QCOMPARE(r.afterMessage.shared.startEnabled, std::optional(false));
    const SignQuestionReaction answered = f.answer(expected);
    QCOMPARE(answered.beforeMessage.own.logEntry, expected + "\n");
}

// The draw finds the drill done: its message comes while the signs are
// hidden, and the last item's person sign and emptied question come back.
void TestSignQuestionDrill::exercise2LastAnswerEndsInTheDraw()
{
    DrillFixture f(2);
    f.start();
    // Six right answers out of seven leave the last item on show, so the next one ends the drill.
    for (int i = 0; i < 6; ++i)
        f.answerRight();
    // Kept for the checks below: the draw that finds nothing leaves the index where it was, and
    // the person sign shown afterwards is still that item's.
    const int last = f.state.itemIndex;
    const SignQuestionReaction r = f.answerRight();
    QVERIFY(r.beforeMessage.own.hidePictures);
    QVERIFY(!r.beforeMessage.own.item);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(r.message->style, MessageStyle::stop);
    QCOMPARE(r.message->title, title);
    // Next is left alone before the message and disabled only after it. Exercise 3 disables it
    // before its message, so the two endings need separate checks.
    QVERIFY(!r.beep && !r.beforeMessage.shared.nextEnabled && !r.beforeMessage.shared.enterClicksNext);
    QCOMPARE(r.afterMessage.shared.nextEnabled, std::optional(false));
    QCOMPARE(r.afterMessage.shared.startEnabled, std::optional(true));
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::startButton);
    QVERIFY(!r.afterMessage.own.clearSentence);
    QCOMPARE(r.afterMessage.own.shownPictures, std::vector<int> { int(permissionItems[last].sign) });
    // The question is present but empty, which wipes the prompt; an absent one would leave the old
    // question on the screen.
    QVERIFY(r.afterMessage.own.question && r.afterMessage.own.question->isEmpty());
    QCOMPARE(f.state.itemIndex, last);
}

void TestSignQuestionDrill::exercise3RunFillsEveryGapOnce_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("total");
    QTest::addRow("standard, seed 1") << false << quint64(1) << 14;
    QTest::addRow("standard, seed 3") << false << quint64(3) << 14;
    QTest::addRow("extended, seed 1") << true << quint64(1) << 33;
    QTest::addRow("extended, seed 4") << true << quint64(4) << 33;
}

void TestSignQuestionDrill::exercise3RunFillsEveryGapOnce()
{
    QFETCH(bool, plus);
    QFETCH(quint64, seed);
    QFETCH(int, total);
    DrillFixture f(3, std::make_unique<SeededRandomSource>(seed));
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.state.itemTotal, total);
    QSet<int> items;
    int answers = 0;
    SignQuestionReaction last;
    while (f.screen.nextEnabled && answers < 3 * total) {
        const int item = f.state.itemIndex;
        QVERIFY(item >= 0 && item < total);
        QVERIFY2(!items.contains(item), "an item came twice in one drill");
        items.insert(item);
        // An item is counted when it is drawn, not when it is answered: with the first item on
        // show no answer has been given and the count is already 1.
        QCOMPARE(f.state.doneCount, answers + 1);
        QCOMPARE(f.screen.head, QString::fromUtf16(gapSentences[item].head));
        QCOMPARE(f.screen.tail, QString::fromUtf16(gapSentences[item].tail));
        // The box starts with the item's stem, which the learner completes, so it is not empty as
        // in exercise 2.
        QCOMPARE(f.screen.answer, QString::fromUtf16(gapSentences[item].stem));
        QVERIFY(f.screen.pictures.isEmpty());
        last = f.answerRight();
        ++answers;
    }
    QCOMPARE(answers, total);
    QCOMPARE(f.screen.logLines().size(), total);
    QCOMPARE(f.screen.messages, QStringList { accomplishedAtTheEnd });
    // The one beep belongs to the ending, as the check on the last reaction confirms; right
    // answers before it are silent.
    QCOMPARE(f.screen.beeps, 1);
    QVERIFY(last.beep && last.afterMessage.own.clearSentence);
    QCOMPARE(last.afterMessage.shared.focus, FocusTarget::startButton);
    QCOMPARE(last.beforeMessage.shared.nextEnabled, std::optional(false));
    QCOMPARE(last.beforeMessage.shared.enterClicksNext, std::optional(false));
    QVERIFY(!f.screen.enterClicksNext);
    QVERIFY(f.screen.head.isEmpty() && f.screen.answer.isEmpty() && f.screen.tail.isEmpty());
    QVERIFY(f.screen.prompt.isEmpty());
    QCOMPARE(f.screen.startCaption, StartCaption::restart);
    // The end keeps the counters.
    QCOMPARE(f.state.doneCount, total);
    QCOMPARE(f.state.itemTotal, total);
}

void TestSignQuestionDrill::exercise3ShowsTheSentence_data()
{
    QTest::addColumn<int>("item");
    // The stem the hint shows; empty where it shows none.
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("line");
    QTest::addRow("tail is a full stop") << 0 << "pénz"
                                         << "Nekem nincs pénzem.";
    // The logged line puts a space before a tail that is a word, but none before a full stop or a
    // question mark, as the rows around this one show.
    QTest::addRow("tail is a word") << 1 << "lakás"
                                    << "Neked milyen lakásod van?";
    QTest::addRow("tail is a question mark") << 2 << "autó"
                                             << "Önnek is van autója?";
    // With an empty head the logged line still begins with the space that otherwise parts head and
    // word.
    QTest::addRow("no head, no stem") << 7 << QString() << " Neked hány könyved van?";
}

void TestSignQuestionDrill::exercise3ShowsTheSentence()
{
    QFETCH(int, item);
    QFETCH(QString, hint);
    QFETCH(QString, line);
    DrillFixture f(3, scripted({ pick(item, 14) }));
    const SignQuestionReaction r = f.start();
    QCOMPARE(f.state.itemIndex, item);
    QVERIFY(r.beforeMessage.own.item && r.beforeMessage.own.item->sentence);
    // A row with an empty hint expects no hint at all; a hint that is present but empty would fail
    // here.
    QCOMPARE(r.beforeMessage.own.item->sentence->hint, hint.isEmpty() ? std::nullopt : std::optional(hint));
    QVERIFY(!r.afterMessage.own.question && r.afterMessage.own.shownPictures.empty());
    QCOMPARE(r.afterMessage.shared.plusOffered, std::optional(true));
    QVERIFY(!r.beforeMessage.own.clearLog);
    QCOMPARE(f.answerRight().beforeMessage.own.logEntry, line + "\n");
}

void TestSignQuestionDrill::restartRunsAFullDrillAgain_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("logCleared");
    QTest::addRow("exercise 2") << 2 << false << 7 << false;
    QTest::addRow("exercise 2 extended") << 2 << true << 21 << false;
    QTest::addRow("exercise 3") << 3 << false << 14 << false;
    QTest::addRow("exercise 3 extended") << 3 << true << 33 << true;
}

void TestSignQuestionDrill::restartRunsAFullDrillAgain()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, total);
    QFETCH(bool, logCleared);
    DrillFixture f(exercise);
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.answerRightUntilDone(3 * total), total);
    QCOMPARE(f.screen.startCaption, StartCaption::restart);
    const SignQuestionReaction restart = f.start();
    QCOMPARE(restart.beforeMessage.own.clearLog, logCleared);
    // A finished exercise 3 leaves its counters full, so Start has to reset them, or the second
    // run would be over before it began. Exercise 2 arrives here with zeros and has to be given
    // its total again.
    QCOMPARE(f.state.itemTotal, total);
    QCOMPARE(f.answerRightUntilDone(3 * total), total);
    // Only the extended Start of exercise 3 empties the log.
    QCOMPARE(f.screen.logLines().size(), logCleared ? total : 2 * total);
}

void TestSignQuestionDrill::exercise2TidiesTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("right");
    // The capital letter is put right first, with a beep, and the missing full stop is reported
    // after it without one. The box is written once more at the end with the stop added, and this
    // corrected text is what gets compared.
    QTest::addRow("small letter, no stop")
        << "elmehetsz"
        << QStringList { "box: Elmehetsz", "beep", "warning: " + capital, "warning: " + fullStop, "box: Elmehetsz." }
        << true;
    // An exclamation mark brings no full stop warning and is not replaced, so the text stays
    // different from the expected sentence and counts as wrong.
    QTest::addRow("exclamation mark") << "Elmehetsz!" << QStringList { "box: Elmehetsz!", "box: Elmehetsz!" } << false;
    // Runs of spaces first shrink to one, giving " Elmehetsz .", then the outer space goes, and
    // last the space before the full stop.
    QTest::addRow("spaces inside and around")
        << "  Elmehetsz   ." << QStringList { "box:  Elmehetsz .", "box: Elmehetsz .", "box: Elmehetsz." } << true;
    QTest::addRow("right as it stands") << "Elmehetsz." << QStringList { "box: Elmehetsz.", "box: Elmehetsz." } << true;
    QTest::addRow("empty") << "" << QStringList { "warning: " + fullStop, "box: ." } << false;
    // Three spaces shrink to one, which is written to the box, and then the text is treated as an
    // empty one: a warning and a lone full stop. The second space in "box:  " is that remaining
    // one.
    QTest::addRow("spaces only") << "   " << QStringList { "box:  ", "warning: " + fullStop, "box: ." } << false;
}

void TestSignQuestionDrill::exercise2TidiesTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, steps);
    QFETCH(bool, right);
    DrillFixture f(2, scripted({ pick(0, 7) }));
    f.start();
    QCOMPARE(f.state.itemIndex, 0);
    const SignQuestionReaction r = f.answer(typed);
    QCOMPARE(tidyingSteps(r), steps);
    for (const TidyingStep& step : r.tidying) {
        if (step.warning) {
            QCOMPARE(step.warning->style, MessageStyle::exclamation);
            QCOMPARE(step.warning->title, title);
        }
    }
    // Exercise 2 counts an item when it is answered right, so the count goes from 0 to 1 here and
    // a wrong answer leaves it at 0.
    QCOMPARE(f.state.doneCount, right ? 1 : 0);
    QCOMPARE(r.beforeMessage.own.logEntry, right ? "Elmehetsz.\n" : QString());
    // This is the beep of a wrong answer, separate from those inside the tidying steps:
    // "elmehetsz" beeps while it is tidied, yet this flag stays false because the corrected text
    // is right.
    QCOMPARE(r.beep, !right);
    QCOMPARE(r.message.has_value(), !right);
    if (!right)
        QCOMPARE(r.message->text, itsWrong);
}

void TestSignQuestionDrill::exercise3ComparesAsTyped_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("steps");
    const QStringList capitalised { "box: Neked", "beep", "warning: " + capital };
    // After a head nothing is corrected, so the capital remains and makes the word wrong. Outer
    // spaces are ignored in the comparison, as the next row shows, but the box is not rewritten
    // for them.
    QTest::addRow("after a head, capital is wrong") << 0 << "Pénzem" << false << QStringList {};
    QTest::addRow("after a head, as given") << 0 << " pénzem " << true << QStringList {};
    QTest::addRow("after a head, small letter kept") << 0 << "pénzem" << true << QStringList {};
    QTest::addRow("no head, capitalised") << 7 << "neked" << true << capitalised;
    QTest::addRow("no head, trimmed") << 7 << " Neked " << true << QStringList { "box: Neked" };
    // Items 10 and 16 accept either "Neki" or "Önnek". The rows for "Nekem" and for item 23 check
    // that this leniency reaches neither other words nor other items.
    QTest::addRow("item 10 Neki") << 10 << "Neki" << true << QStringList { "box: Neki" };
    QTest::addRow("item 10 Önnek") << 10 << "Önnek" << true << QStringList { "box: Önnek" };
    QTest::addRow("item 10 neki capitalised")
        << 10 << "neki" << true << QStringList { "box: Neki", "beep", "warning: " + capital };
    QTest::addRow("item 10 Nekem") << 10 << "Nekem" << false << QStringList { "box: Nekem" };
    QTest::addRow("item 16 Önnek") << 16 << " Önnek" << true << QStringList { "box: Önnek" };
    QTest::addRow("item 16 Neki") << 16 << "Neki" << true << QStringList { "box: Neki" };
    QTest::addRow("item 23 Neked, not either person") << 23 << "Neki" << false << QStringList { "box: Neki" };
}

void TestSignQuestionDrill::exercise3ComparesAsTyped()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QStringList, steps);
    // The rows use items up to 23, which exist only in the extended set of 33, so the pick is made
    // over 33 and the set is chosen before Start.
    DrillFixture f(3, scripted({ pick(item, 33) }));
    f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.state.itemIndex, item);
    const SignQuestionReaction r = f.answer(typed);
    QCOMPARE(tidyingSteps(r), steps);
    // A right answer empties the item's tail in the state and a wrong one leaves it, so the tail
    // shows whether the gap has been filled.
    QCOMPARE(f.state.sentenceTails[item].isEmpty(), right);
    QCOMPARE(r.beforeMessage.own.logEntry.isEmpty(), !right);
    if (!right)
        QCOMPARE(r.message->text, itsWrong);
}

void TestSignQuestionDrill::wrongAnswerKeepsEverything()
{
    // The first number brings item 0, which is answered right, and the second brings item 1, which
    // gets the wrong tries. The state then holds one finished gap, and the checks can tell if a
    // wrong answer disturbs it.
    DrillFixture f(3, scripted({ pick(0, 14), pick(1, 14) }));
    f.start();
    f.answerRight();
    const SignQuestionState before = f.state;
    // Repeating the wrong answer shows that nothing builds up: the third try gets the same
    // reaction as the first.
    for (int i = 0; i < 3; ++i) {
        const SignQuestionReaction r = f.answer("rossz");
        QVERIFY(r.beep && r.afterMessage.own.caretToEnd);
        QVERIFY(r.message);
        QCOMPARE(r.message->text, itsWrong);
        QCOMPARE(r.message->style, MessageStyle::exclamation);
        QCOMPARE(r.message->title, title);
        QVERIFY(r.beforeMessage.own.logEntry.isEmpty() && !r.beforeMessage.own.item);
        QVERIFY(!r.beforeMessage.shared.nextEnabled && !r.beforeMessage.shared.enterClicksNext);
        QVERIFY(!r.afterMessage.shared.nextEnabled && !r.afterMessage.shared.startEnabled);
        // The focus stays where it is and the caret goes to the end of the text, so the learner
        // can correct the word that was typed.
        QCOMPARE(r.afterMessage.shared.focus, FocusTarget::unchanged);
        QVERIFY(!r.afterMessage.own.clearSentence && !r.beforeMessage.own.hidePictures);
    }
    QCOMPARE(f.state.itemIndex, before.itemIndex);
    QCOMPARE(f.state.doneCount, before.doneCount);
    QCOMPARE(f.state.itemTotal, before.itemTotal);
    QVERIFY(f.state.sentenceTails == before.sentenceTails);
    // The one line is from the right answer given before the wrong ones.
    QCOMPARE(f.screen.logLines().size(), 1);
}

void TestSignQuestionDrill::solutionShowsTheExpectedAnswer_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QString>("solution");
    QTest::addRow("exercise 2") << 2 << false << QList<double> { pick(1, 7) } << "Telefonálhat.";
    // The first number picks the item and the second the sign. This row and the next draw the same
    // item 4, and 0.1 against 0.9 turns the solution from the permitted to the forbidden form.
    QTest::addRow("exercise 2, permission") << 2 << true << QList<double> { pick(4, 21), 0.1 } << "Kimehettek.";
    QTest::addRow("exercise 2, prohibition") << 2 << true << QList<double> { pick(4, 21), 0.9 } << "Nem mehettek ki.";
    QTest::addRow("exercise 3") << 3 << false << QList<double> { pick(1, 14) } << "lakásod";
    // Item 16 accepts two words, but the solution names just one of them.
    QTest::addRow("exercise 3, either person") << 3 << true << QList<double> { pick(16, 33) } << "Neki";
}

void TestSignQuestionDrill::solutionShowsTheExpectedAnswer()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(QList<double>, script);
    QFETCH(QString, solution);
    DrillFixture f(exercise, scripted(script));
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    f.start();
    const SignQuestionState before = f.state;
    // Taken straight from the drill, so the screen does not change and the answer below is given
    // to the same item.
    const SignQuestionReaction r = f.drill.solution();
    QVERIFY(r.message);
    QCOMPARE(r.message->text, "The correct solution is: " + solution);
    QCOMPARE(r.message->style, MessageStyle::information);
    QCOMPARE(r.message->title, title);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
    QVERIFY(!r.beep && r.beforeMessage.own.logEntry.isEmpty() && !r.beforeMessage.own.item);
    QCOMPARE(f.state.doneCount, before.doneCount);
    // The learner may copy the solution and go on.
    QCOMPARE(f.answer(solution).beforeMessage.own.logEntry.isEmpty(), false);
}

void TestSignQuestionDrill::solutionWithAnIndexBeyondTheLists()
{
    DrillFixture f(3, scripted({ pick(30, 33) }));
    f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.state.itemIndex, 30);
    // The switch changes the exercise but keeps the index, so 30 now points past exercise 2's
    // items, of which there are 21 even in the extended set. Asking for the solution must not read
    // beyond the lists; the message ends after its fixed opening.
    f.act(f.drill.switchToExercise2());
    QCOMPARE(f.drill.solution().message->text, "The correct solution is: ");
}

// The answer is tidied as usual, then nothing is checked, counted or said.
void TestSignQuestionDrill::nextWithAnIndexBeyondTheListsChecksNothing()
{
    DrillFixture f(3, scripted({ pick(30, 33) }));
    f.act(f.drill.chooseExtendedSet());
    f.start();
    f.act(f.drill.switchToExercise2());
    const SignQuestionReaction r = f.answer("elmehetsz.");
    // The box is written twice with the same text: once with the capital letter, once at the end
    // of the tidying, where the full stop was already there.
    QCOMPARE(tidyingSteps(r), QStringList({ "box: Elmehetsz.", "beep", "warning: " + capital, "box: Elmehetsz." }));
    QVERIFY(!r.message && !r.beep && r.beforeMessage.own.logEntry.isEmpty() && !r.beforeMessage.own.item);
    // No draw takes place either, so the index stays at 30.
    QCOMPARE(f.state.itemIndex, 30);
}

void TestSignQuestionDrill::helpIsAnInformation()
{
    DrillFixture f(2);
    const SignQuestionReaction r = f.drill.help();
    QVERIFY(r.message);
    QCOMPARE(r.message->style, MessageStyle::information);
    QCOMPARE(r.message->title, title);
    // Only the beginning of the long text is compared, up to where the advice on typing starts.
    QVERIFY(r.message->text.startsWith(
        "Click the on \"Start\" button and write your solution in the white text field.. Then press the "
        "\"Enter\" key or click on the \"Next\" button. Go on.\r\n\r\nIf you want to see how to type"));
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::answerBox);
}

void TestSignQuestionDrill::plusAbandonsTheDrill_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("total");
    QTest::addRow("exercise 2") << 2 << 21;
    QTest::addRow("exercise 3") << 3 << 33;
}

void TestSignQuestionDrill::plusAbandonsTheDrill()
{
    QFETCH(int, exercise);
    QFETCH(int, total);
    DrillFixture f(exercise);
    f.start();
    // Two right answers leave the counters above zero, so the zeros checked below come from
    // choosing the extended set and not from a fresh state.
    f.answerRight();
    f.answerRight();
    const SignQuestionReaction r = f.act(f.drill.chooseExtendedSet());
    QVERIFY(r.beforeMessage.own.clearLog && r.afterMessage.own.clearSentence && r.beforeMessage.own.hidePictures);
    QCOMPARE(r.afterMessage.shared.plusOffered, std::optional(false));
    QCOMPARE(r.afterMessage.shared.startEnabled, std::optional(true));
    // The caption of Start and the state of Next stay.
    QVERIFY(!r.beforeMessage.shared.startCaption && !r.afterMessage.shared.startCaption);
    QVERIFY(!r.beforeMessage.shared.nextEnabled && !r.beforeMessage.shared.enterClicksNext);
    QVERIFY(!r.afterMessage.shared.nextEnabled && !r.afterMessage.shared.enterClicksNext);
    QCOMPARE(f.state.variant, Variant::extended);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.doneCount, 0);
    f.start();
    QCOMPARE(f.state.itemTotal, total);
    // The extended run takes its full total, so nothing answered in the abandoned drill is left
    // out of it.
    QCOMPARE(f.answerRightUntilDone(3 * total), total);
}

// With no drill under way an item still on show can be answered; that ends
// the drill again.
void TestSignQuestionDrill::rightAnswerWithNoDrillUnderWayEnds()
{
    DrillFixture f(2, scripted({ pick(3, 7) }));
    f.start();
    // Choosing the extended set clears the sentence and sets the counters to zero, but item 3 and
    // its expected answer remain in the state. That is why the answer below is still recognised as
    // right.
    f.act(f.drill.chooseExtendedSet());
    const SignQuestionReaction r = f.answer("Vehetsz.");
    // A right answer normally adds a line to the log; with no drill under way it goes straight to
    // the ending instead.
    QVERIFY(r.beforeMessage.own.logEntry.isEmpty());
    QVERIFY(r.beep && r.afterMessage.own.clearSentence);
    QCOMPARE(r.afterMessage.shared.focus, FocusTarget::startButton);
    QCOMPARE(r.message->text, accomplishedAtTheEnd);
    QCOMPARE(r.beforeMessage.shared.nextEnabled, std::optional(false));
    QCOMPARE(r.beforeMessage.shared.enterClicksNext, std::optional(false));
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
}

void TestSignQuestionDrill::switchBetweenTheExercises()
{
    DrillFixture f(2);
    f.act(f.drill.chooseExtendedSet());
    f.start();
    f.answerRight();
    const SignQuestionState before = f.state;
    const SignQuestionReaction to3 = f.act(f.drill.switchToExercise3());
    QCOMPARE(f.program.exerciseNo, 3);
    QCOMPARE(to3.beforeMessage.own.chosenExercise, std::optional(3));
    QCOMPARE(f.screen.taskExercise, 3);
    QVERIFY(!to3.beforeMessage.own.titledExercise);
    // The title keeps the number of the exercise the window was opened for, while the task text
    // follows the switch.
    QCOMPARE(f.screen.titledExercise, 2);
    QCOMPARE(to3.beforeMessage.shared.ownExercise, std::optional(3));
    QVERIFY(to3.beforeMessage.own.showPrompt);
    QVERIFY(to3.beforeMessage.own.clearLog && to3.afterMessage.own.clearSentence && to3.beforeMessage.own.hidePictures);
    QCOMPARE(to3.afterMessage.shared.startCaption, std::optional(StartCaption::startAfterSwitch));
    QCOMPARE(f.screen.startCaption, StartCaption::startAfterSwitch);
    QCOMPARE(to3.afterMessage.shared.startEnabled, std::optional(true));
    QVERIFY(!to3.beforeMessage.shared.nextEnabled && !to3.beforeMessage.shared.enterClicksNext);
    QVERIFY(!to3.afterMessage.shared.nextEnabled && !to3.message);
    QCOMPARE(f.state.variant, Variant::standard);
    // The counters pass through the switch unchanged, here with one item done of 21, whereas
    // choosing the extended set zeroes them. The Start below has to replace them with exercise 3's
    // own total.
    QCOMPARE(f.state.doneCount, before.doneCount);
    QCOMPARE(f.state.itemTotal, before.itemTotal);
    f.start();
    QCOMPARE(f.state.itemTotal, 14);
    // 50 is just a limit above both totals, 14 here and 7 further down.
    QCOMPARE(f.answerRightUntilDone(50), 14);
    const SignQuestionReaction to2 = f.act(f.drill.switchToExercise2());
    QCOMPARE(f.program.exerciseNo, 2);
    QCOMPARE(to2.beforeMessage.own.chosenExercise, std::optional(2));
    QCOMPARE(f.screen.taskExercise, 2);
    QCOMPARE(to2.beforeMessage.shared.ownExercise, std::optional(2));
    QVERIFY(to2.beforeMessage.own.showPrompt);
    // Only the switch away from exercise 2 hides the pictures; exercise 3 shows none, so the way
    // back has nothing to hide.
    QVERIFY(!to2.beforeMessage.own.hidePictures);
    f.start();
    QCOMPARE(f.state.itemTotal, 7);
    QCOMPARE(f.answerRightUntilDone(50), 7);
}

// Exercise 3's lists were never written and exercise 2 left its counters: the
// draw finds no item and the drill ends instead of drawing for ever.
void TestSignQuestionDrill::nextAfterASwitchBeforeStartEnds()
{
    DrillFixture f(2);
    f.start();
    f.answerRight();
    f.answerRight();
    f.act(f.drill.switchToExercise3());
    // The switch emptied the answer box on the screen, so an empty answer is given. The message
    // that follows is that of the draw with nothing left, not the one for a wrong answer.
    const SignQuestionReaction r = f.answer(f.screen.answer);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(r.afterMessage.shared.startCaption, StartCaption::restart);
    QVERIFY(r.runEnded);
    QCOMPARE(r.afterMessage.shared.nextEnabled, std::optional(false));
}

// Exercise 3 counts an item as it is drawn, so its last item leaves a full
// count; answered in exercise 2, it ends the drill at the draw even though
// exercise 2 still has items in play.
void TestSignQuestionDrill::countersLeftByExercise3EndTheDrillAtTheDraw()
{
    DrillFixture f(2);
    f.start();
    f.act(f.drill.switchToExercise3());
    f.start();
    // Start draws the first of 14 items and thirteen right answers draw the rest. The last one is
    // then on show and still unanswered, while the count already stands at 14 of 14.
    for (int i = 0; i < 13; ++i)
        f.answerRight();
    QCOMPARE(f.state.doneCount, f.state.itemTotal);
    QVERIFY(f.screen.nextEnabled);
    f.act(f.drill.switchToExercise2());
    const int item = f.state.itemIndex;
    // The switch back goes to the standard set, where the yes answer is the expected one. It is
    // logged as usual, and only the draw after it ends the drill.
    const SignQuestionReaction r = f.answer(f.state.yesAnswers[std::size_t(item)]);
    QCOMPARE(r.beforeMessage.own.logEntry, f.state.yesAnswers[std::size_t(item)] + "\n");
    QVERIFY(!r.beforeMessage.own.item);
    QVERIFY(r.message);
    QCOMPARE(r.message->text, accomplished);
    QCOMPARE(f.state.itemTotal, 0);
    QCOMPARE(f.state.itemIndex, item);
}

void TestSignQuestionDrill::aSourceStuckOnDoneItemsStillEndsTheDrill_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("total");
    QTest::addRow("exercise 2") << 2 << false << 7;
    QTest::addRow("exercise 2 extended") << 2 << true << 21;
    QTest::addRow("exercise 3") << 3 << false << 14;
}

void TestSignQuestionDrill::aSourceStuckOnDoneItemsStillEndsTheDrill()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, total);
    auto source = std::make_unique<StuckRandomSource>();
    // The fixture takes over ownership of the source, so this reference has to be made before the
    // move. It stays valid because the moved pointer still owns the same object for as long as the
    // fixture lives.
    StuckRandomSource& stuck = *source;
    DrillFixture f(exercise, std::move(source));
    if (plus)
        f.act(f.drill.chooseExtendedSet());
    f.start();
    QCOMPARE(f.answerRightUntilDone(3 * total), total);
    // The run must both cover the full total and stay within the bound on draws, so the drill may
    // not rely on luck to reach the items still open.
    QVERIFY2(stuck.draws <= StuckRandomSource::bound, "a draw ran on without a bound");
    QVERIFY(!f.screen.nextEnabled);
}

// With any other exercise number Start draws nothing and Next checks nothing.
void TestSignQuestionDrill::noExerciseChosen()
{
    DrillFixture f(0);
    const SignQuestionReaction start = f.start();
    // Start enables Next and moves the focus to the answer box even though there is no item to
    // answer.
    QCOMPARE(start.beforeMessage.shared.nextEnabled, std::optional(true));
    QCOMPARE(start.beforeMessage.shared.enterClicksNext, std::optional(true));
    QVERIFY(!start.beforeMessage.own.item && !start.afterMessage.own.question && !start.message);
    QVERIFY(start.afterMessage.own.shownPictures.empty());
    QCOMPARE(start.afterMessage.shared.focus, FocusTarget::answerBox);
    QCOMPARE(start.afterMessage.shared.startEnabled, std::optional(false));
    QCOMPARE(f.state.doneCount, 0);
    const SignQuestionReaction next = f.answer("Elmehetsz.");
    // The text is not even tidied, unlike in exercise 2 with an index beyond its lists, where the
    // tidying still runs.
    QVERIFY(next.tidying.empty() && !next.message && !next.beep);
    QVERIFY(next.beforeMessage.own.logEntry.isEmpty());
    QCOMPARE(f.drill.solution().message->text, "The correct solution is: ");
}

// Runs the tests with a QCoreApplication but no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestSignQuestionDrill)
#include "tst_sign_question_drill.moc"
