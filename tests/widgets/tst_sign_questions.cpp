/*
 * Drives the window of exercises 2 and 3 with clicks, key presses and pastes, and checks its
 * controls, its messages and beeps, its log and the program state behind it. Most tests call
 * open(), which builds a program on scripted random numbers and reaches the window through the
 * menu, then click Start and answer through answer() or answerRight(). The helpers read the window
 * in w and the state owned by the program in f, so a test must set both before using them, and
 * must fetch w again when it leaves the window and comes back. After each test cleanup() drops
 * both, so no drill state passes from one test to the next.
 */
#include "common/animated_button.h"
#include "common/announcer.h"
#include "common/picture_box.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "program_fixture.h"
#include "scripted_random_source.h"
#include "window_controls.h"
#include "windows.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using Role = ControlRole;

namespace {

// Differs from accomplishedAtTheEnd only in the blank before "Restart". The tests compare the text
// to the letter, so the two must not be merged: exercise 2 ends with this one, a full drill of
// exercise 3 with the other.
const QString accomplished
    = "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.";
const QString accomplishedAtTheEnd
    = "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.";
// The wording in force once the sign question window has been opened; sorryWrong is what exercise
// 1 says when it is opened from a freshly loaded menu.
const QString itsWrong = "It's wrong. Try again. Pay attention to the spelling too.";
const QString sorryWrong = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";

// The number that makes the draw over items 0..count-1 pick the item.
double pick(int item, int count)
{
    // Aims at the middle of the item's share of 0..1, so that rounding cannot tip the draw to a
    // neighbour: pick(2, 14) is 2.5 / 14, about 0.179, and scaled by 14 again it gives 2.5, which
    // cuts down to 2. The count must be the size of the drill being started, 7 or 21 for exercise
    // 2 and 14 or 33 for exercise 3.
    return (item + 0.5) / count;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, apart from cleanup() and the
// _data slots. The plain private members below are helpers and are not run as tests.
class TestSignQuestions : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void opensForExercise2FromTheMenu();
    void opensForExercise3FromTheMenu();
    void exercise1GivesItsOwnHeader();
    void enterStartsThenAnswers();
    void exercise2StandardDrill();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending, and
    // runs that one once for each row. Renaming one of the two alone breaks the pair.
    void eachTidyingStepIsOnScreenAsItsWarningShows_data();
    void eachTidyingStepIsOnScreenAsItsWarningShows();
    void exercise2ExtendedDrillFollowsTheSigns();
    void prohibitionSignExpectsTheNegativeAnswer();
    void exercise3StandardDrillEndsWithABeep();
    void exercise3ExtendedDrill();
    void logLinesOfExercise3_data();
    void logLinesOfExercise3();
    void exercise2TidiesTheAnswer_data();
    void exercise2TidiesTheAnswer();
    void aPastedLineBreakOrTabIsOneBlank_data();
    void aPastedLineBreakOrTabIsOneBlank();
    void exercise3ComparesAsTyped_data();
    void exercise3ComparesAsTyped();
    void solutionOfTheEitherPersonItems();
    void wrongAnswerKeepsEverything();
    void plusAbandonsTheDrill();
    void switchInTheMiddleOfADrill();
    void nextAfterASwitchBeforeStartEnds();
    void solutionWithAnIndexBeyondTheList();
    void wrongMessageOfThisWindowUntilTheMenuLoads();
    void stateSurvivesReopening();
    void helpAndChar();
    void screenReadersReadThePromptWithTheAnswerBox_data();
    void screenReadersReadThePromptWithTheAnswerBox();
    void shownControlsLieInsideTheWindow();

private:
    // Returns null if the menu did not lead to the sign question window, so callers wrap it in
    // QVERIFY before touching w.
    SignQuestionWindow* open(int exercise, QList<double> script = {});
    void answer(const QString& text);
    void answerRight();
    int answerRightUntilDone(int limit);
    QStringList logLines() const;
    // A reference to the program's live state, which changes with each click. A test that wants to
    // compare before and after has to copy it first.
    SignQuestionState& state() { return f->program->signQuestionState(); }
    // Gives the index of the one picture shown, -1 for none and -2 for more than one, so a
    // comparison with a real index fails on a doubled sign too.
    int shownPersonSign() const;
    int shownPermissionSign() const;
    // Looked up through w at each call and not kept, so these accessors follow w when a test
    // points it at a reopened window.
    QLineEdit* answerBox() const { return controlOf<QLineEdit>(w, Role::answerBox); }
    QLineEdit* sentenceHeadBox() const { return controlOf<QLineEdit>(w, NamedControl::sentenceHeadBox); }
    QLineEdit* sentenceTailBox() const { return controlOf<QLineEdit>(w, NamedControl::sentenceTailBox); }
    QPlainTextEdit* logBox() const { return controlOf<QPlainTextEdit>(w, NamedControl::logBox); }

    // Owns the whole program of the running test, windows and recorded messages included.
    std::unique_ptr<ProgramFixture> f;
    // Points into the program that f owns and goes stale when that window closes.
    SignQuestionWindow* w = nullptr;
};

// Called by Qt Test after every test function and after every data row, also when a check failed
// and the function returned early.
void TestSignQuestions::cleanup()
{
    f.reset();
    // The window went with the program, so the pointer is cleared rather than left dangling for
    // the next test.
    w = nullptr;
}

// The script supplies the first random numbers in the order the program asks for them, and seeded
// ones follow when it runs out. With an empty script the items drawn are therefore not chosen by
// the test.
SignQuestionWindow* TestSignQuestions::open(int exercise, QList<double> script)
{
    auto source = std::make_unique<ScriptedRandomSource>(script, ScriptedRandomSource::Afterwards::Seeded);
    f = std::make_unique<ProgramFixture>(std::move(source));
    MainMenu* menu = f->openMenu();
    // Every number but 2 opens exercise 3, so only 2 and 3 make sense as arguments.
    QTest::mouseClick(menu->exerciseButton(exercise == 2 ? 2 : 3), Qt::LeftButton);
    w = f->program->window<SignQuestionWindow>();
    if (w)
        activate(w);
    return w;
}

// Replaces whatever the box holds, including the blank or the stem the program puts there
// beforehand, and so the text judged is exactly the one passed in. It clicks Next and leaves the
// outcome to the caller.
void TestSignQuestions::answer(const QString& text)
{
    answerBox()->setText(text);
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
}

// Answers the item on screen from the program's own lists. An item must have been drawn, as
// itemIndex is used as an index without a check.
void TestSignQuestions::answerRight()
{
    const auto item = static_cast<std::size_t>(state().itemIndex);
    // Exercise 3 has one list of answers. In exercise 2 the negative answer is due only when the
    // drill is extended and the sign drawn is prohibition; the standard drill shows no permission
    // sign, so signChoice must not decide there.
    if (f->state().exerciseNo == 3)
        answer(state().gapAnswers[item]);
    else
        answer(state().variant == Variant::extended && state().signChoice == SignChoice::prohibition
                ? state().noAnswers[item]
                : state().yesAnswers[item]);
}

// Ends when Next is disabled, which is how the window shows a finished drill. The limit keeps a
// drill that never ends from hanging the test: the count returned is then the limit, say 50
// instead of 7, and the caller's comparison fails.
int TestSignQuestions::answerRightUntilDone(int limit)
{
    int answers = 0;
    while (buttonOf(w, NamedControl::nextButton)->isEnabled() && answers < limit) {
        answerRight();
        ++answers;
    }
    return answers;
}

QStringList TestSignQuestions::logLines() const
{
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last line end, which is
    // dropped below. An empty log splits into one empty piece, so last() has something to look at
    // and the result is an empty list.
    QStringList lines = logBox()->toPlainText().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TestSignQuestions::shownPersonSign() const
{
    int shown = -1;
    // Pictures 0 to 5 are the person signs; 6 and 7 are the permission signs, which
    // shownPermissionSign() covers.
    for (int i = 0; i < 6; ++i) {
        if (signPicture(w, i)->isVisible()) {
            if (shown >= 0)
                return -2;
            shown = i;
        }
    }
    return shown;
}

// Follows the same convention as shownPersonSign(): 6 for permission, 7 for prohibition, -1 for
// neither and -2 for both at once.
int TestSignQuestions::shownPermissionSign() const
{
    const bool granted = signPicture(w, 6)->isVisible();
    const bool refused = signPicture(w, 7)->isVisible();
    return granted && refused ? -2 : granted ? 6 : refused ? 7 : -1;
}

void TestSignQuestions::opensForExercise2FromTheMenu()
{
    // The button of the exercise on screen is disabled and the other one can be used, the focus
    // waits on Start, and the menu window is gone once the exercise is open.
    QVERIFY(open(2));
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 2.");
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "2. Answer the questions according to the signs.");
    QVERIFY(!buttonOf(w, Role::exercise2Button)->isEnabled());
    QVERIFY(buttonOf(w, Role::exercise3Button)->isEnabled());
    QVERIFY(labelOf(w, Role::promptLabel)->isVisible());
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::startButton));
    QVERIFY(onTopItemOf(w)->isChecked());
    QVERIFY(centredOnScreen(w));
    QVERIFY(!f->program->window<MainMenu>());
}

void TestSignQuestions::opensForExercise3FromTheMenu()
{
    QVERIFY(open(3));
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 3.");
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "3. Put in the missing word or suffix.");
    QVERIFY(!buttonOf(w, Role::exercise3Button)->isEnabled());
    QVERIFY(buttonOf(w, Role::exercise2Button)->isEnabled());
}

// The heading of exercise 2 depends on where the user came from: from exercise 1 it says
// "question", from the menu "questions". Exercise 3 reads the same either way.
void TestSignQuestions::exercise1GivesItsOwnHeader()
{
    f = std::make_unique<ProgramFixture>();
    QTest::mouseClick(f->openMenu()->exerciseButton(1), Qt::LeftButton);
    QTest::mouseClick(buttonOf(f->program->window<ModalFormWindow>(), Role::exercise2Button), Qt::LeftButton);
    w = f->program->window<SignQuestionWindow>();
    QVERIFY(w);
    QCOMPARE(f->state().exerciseNo, 2);
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "2. Answer the question according to the signs.");
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 2.");
    // Goes back to exercise 1 by its button, so that exercise 3 is also reached from there and not
    // by the switch within this window.
    QTest::mouseClick(buttonOf(w, Role::exercise1Button), Qt::LeftButton);
    QTest::mouseClick(buttonOf(f->program->window<ModalFormWindow>(), Role::exercise3Button), Qt::LeftButton);
    w = f->program->window<SignQuestionWindow>();
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "3. Put in the missing word or suffix.");
    QVERIFY(!buttonOf(w, Role::exercise3Button)->isEnabled());
}

// Runs a first answer with the keyboard alone. Return on Start begins the drill and moves the
// focus to the answer box, where Return does the work of Next. The typed keys join the blank
// already in the box, and the log still gets the sentence without it.
void TestSignQuestions::enterStartsThenAnswers()
{
    QVERIFY(open(2, { pick(0, 7) }));
    QTest::keyClick(buttonOf(w, NamedControl::startButton), Qt::Key_Return);
    QVERIFY(!buttonOf(w, NamedControl::startButton)->isEnabled());
    QCOMPARE(state().itemIndex, 0);
    QCOMPARE(QApplication::focusWidget(), answerBox());
    QTest::keyClicks(answerBox(), "Elmehetsz.");
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(logLines(), QStringList { "Elmehetsz." });
}

// What the answer box holds, and how many beeps were heard, at the moment
// each warning shows: the capital is written and beeped before its warning,
// the full stop written only after its warning; a box of spaces has no
// capital to write.
void TestSignQuestions::eachTidyingStepIsOnScreenAsItsWarningShows_data()
{
    const QString capital = "Attention to capital letters!";
    const QString fullStop = "Don't forget to use a full stop at the end of the sentence.";
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("boxAtWarnings");
    QTest::addColumn<QList<int>>("beepsAtWarnings");
    // The text is trimmed and its first letter raised before the first warning, with the one beep.
    // The box still lacks its full stop at the second warning, and no further beep has sounded by
    // then.
    QTest::addRow("small letter, no stop") << "  nem tudok  " << QStringList { capital, fullStop }
                                           << QStringList { "Nem tudok", "Nem tudok" } << QList<int> { 1, 1 };
    QTest::addRow("capital, no stop") << " Ihatsz " << QStringList { fullStop } << QStringList { "Ihatsz" }
                                      << QList<int> { 0 };
    // Three spaces shrink to the single blank seen at the warning. There is no letter to raise, so
    // neither the capital warning nor its beep comes.
    QTest::addRow("spaces only, no capital to write")
        << "   " << QStringList { fullStop } << QStringList { " " } << QList<int> { 0 };
}

void TestSignQuestions::eachTidyingStepIsOnScreenAsItsWarningShows()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, boxAtWarnings);
    QFETCH(QList<int>, beepsAtWarnings);
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QStringList boxAtMessage;
    QList<int> beepsAtMessage;
    // Runs while a message is up, which is the only moment the steps in between can be seen: once
    // answer() returns, the box holds just the final text. It is set after Start so that it
    // records only what the answer brings up.
    f->notifier.whileShown = [&] {
        boxAtMessage << answerBox()->text();
        beepsAtMessage << f->notifier.beeps;
    };
    answer(typed);
    QStringList texts;
    for (const auto& message : f->notifier.messages)
        texts << message.text;
    // The warnings come first, and nothing else warns after them.
    const qsizetype count = warnings.size();
    // mid() cuts to what exists, so too few messages give a shorter list and a failed comparison.
    // The sentences typed must be wrong for the item drawn, as the last message is expected to be
    // the wrong-answer one.
    QCOMPARE(texts.mid(0, count), warnings);
    QCOMPARE(texts.size(), count + 1);
    QCOMPARE(texts.last(), itsWrong);
    // By the time the answer is judged wrong, the full stop has been written into the box.
    QVERIFY2(boxAtMessage.last().endsWith('.'), qPrintable(boxAtMessage.last()));
    QCOMPARE(boxAtMessage.mid(0, count), boxAtWarnings);
    QCOMPARE(beepsAtMessage.mid(0, count), beepsAtWarnings);
}

// Goes through the seven items of the standard drill twice, the second time by Restart, to show
// that a finished drill can be run again in full.
void TestSignQuestions::exercise2StandardDrill()
{
    QVERIFY(open(2));
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
        QVERIFY(labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
            && buttonOf(w, NamedControl::plusButton)->isVisible());
        QCOMPARE(shownPermissionSign(), -1);
        QCOMPARE(shownPersonSign(), int(permissionItems[state().itemIndex].sign));
        QCOMPARE(labelOf(w, Role::promptLabel)->text(), state().questions[state().itemIndex]);
        // The program puts one blank in the box for each question of exercise 2. answer()
        // overwrites it; typed or pasted text would join it.
        QCOMPARE(answerBox()->text(), " ");
        QCOMPARE(answerRightUntilDone(50), 7);
        // Right answers bring up no message, so each round adds just the one that ends the drill.
        // Here it comes without a beep, unlike the end of exercise 3.
        QCOMPARE(f->notifier.messages.size(), round + 1);
        QCOMPARE(f->notifier.messages.last().text, accomplished);
        QCOMPARE(f->notifier.messages.last().style, MessageStyle::stop);
        QCOMPARE(f->notifier.beeps, 0);
        QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
        QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::startButton));
        // With no question left, a screen reader hears no sign either.
        QCOMPARE(QAccessible::queryAccessibleInterface(answerBox())->text(QAccessible::Description), QString());
    }
    // The log keeps the earlier drill's lines after a Restart.
    const QStringList lines = logLines();
    // Twice seven answers make 14 lines, but only seven different ones, as both rounds go through
    // the same items.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 7);
    for (const QString& line : lines)
        QVERIFY2(line.front().isUpper() && line.endsWith('.'), qPrintable(line));
}

void TestSignQuestions::exercise2ExtendedDrillFollowsTheSigns()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemTotal, 21);
    int answers = 0;
    // The loop is written out instead of calling answerRightUntilDone() because both signs have to
    // be checked before each answer. answerRight() relies on signChoice, so this ties the sign the
    // user sees to the answer the program expects.
    while (buttonOf(w, NamedControl::nextButton)->isEnabled() && answers < 50) {
        QCOMPARE(shownPersonSign(), int(permissionItems[state().itemIndex].sign));
        QCOMPARE(shownPermissionSign(), state().signChoice == SignChoice::permission ? 6 : 7);
        answerRight();
        ++answers;
    }
    QCOMPARE(answers, 21);
    QCOMPARE(logLines().size(), 21);
    QCOMPARE(f->notifier.messages.last().text, accomplished);
}

void TestSignQuestions::prohibitionSignExpectsTheNegativeAnswer()
{
    // The first number picks item 0 of 21 and the second, 0.75, draws the prohibition sign. The
    // order in the script is the order of the draws: the item, then its sign.
    QVERIFY(open(2, { pick(0, 21), 0.75 }));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, 0);
    QCOMPARE(state().signChoice, SignChoice::prohibition);
    QVERIFY(signPicture(w, 7)->isVisible());
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: Nem mehetsz el.");
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::information);
    // The answer that fits the permission sign is refused under prohibition, and the drill stays
    // on the same item, so the negative answer given next is accepted. Only that one reaches the
    // log.
    answer("Elmehetsz.");
    QCOMPARE(f->notifier.messages.last().text, itsWrong);
    answer("Nem mehetsz el.");
    QCOMPARE(logLines(), QStringList { "Nem mehetsz el." });
}

void TestSignQuestions::exercise3StandardDrillEndsWithABeep()
{
    QVERIFY(open(3));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemTotal, 14);
    QCOMPARE(answerRightUntilDone(50), 14);
    // A single message and a single beep for the whole drill: both belong to its end, which also
    // clears the prompt and all three boxes.
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.last().text, accomplishedAtTheEnd);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::stop);
    QCOMPARE(f->notifier.beeps, 1);
    QVERIFY(
        answerBox()->text().isEmpty() && sentenceHeadBox()->text().isEmpty() && sentenceTailBox()->text().isEmpty());
    QVERIFY(labelOf(w, Role::promptLabel)->text().isEmpty());
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    QVERIFY(!buttonOf(w, NamedControl::nextButton)->isEnabled());
    QCOMPARE(logLines().size(), 14);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QVERIFY(buttonOf(w, NamedControl::nextButton)->isEnabled());
    // A full second count shows that Restart fills the lists anew. Each right answer empties the
    // tail of its sentence, so leftovers of the first drill would make the second one shorter.
    QCOMPARE(answerRightUntilDone(50), 14);
}

// Plus before Start widens the drill from 14 items to 33. The log is then emptied at the next
// Start, whereas the standard drill of exercise 2 keeps its earlier lines.
void TestSignQuestions::exercise3ExtendedDrill()
{
    QVERIFY(open(3));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(answerRightUntilDone(100), 33);
    QCOMPARE(logLines().size(), 33);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    // The extended Start empties the log.
    QVERIFY(logBox()->toPlainText().isEmpty());
}

void TestSignQuestions::logLinesOfExercise3_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("line");
    // The line is put together from head, answer and tail. A full stop or a question mark follows
    // the answer directly, while a word gets a blank before it, as in "lakásod van?".
    QTest::addRow("tail is a full stop") << 0 << "  pénz..."
                                         << "Nekem nincs pénzem.";
    QTest::addRow("tail is a word") << 1 << "  lakás..."
                                    << "Neked milyen lakásod van?";
    QTest::addRow("tail is a question mark") << 2 << "  autó..."
                                             << "Önnek is van autója?";
    // With no head, the blank that parts head and answer still goes into the line, which therefore
    // begins with one. The expected text has to keep it.
    QTest::addRow("no head") << 7 << ""
                             << " Neked hány könyved van?";
}

void TestSignQuestions::logLinesOfExercise3()
{
    QFETCH(int, item);
    QFETCH(QString, prompt);
    QFETCH(QString, line);
    QVERIFY(open(3, { pick(item, 14) }));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, item);
    QCOMPARE(labelOf(w, Role::promptLabel)->text(), prompt);
    QCOMPARE(sentenceHeadBox()->text(), state().sentenceHeads[item]);
    // Tail and stem are shown with a blank in front that the lists do not hold, so the comparison
    // adds it.
    QCOMPARE(sentenceTailBox()->text(), " " + state().sentenceTails[item]);
    QCOMPARE(answerBox()->text(), " " + state().stems[item]);
    answerRight();
    QCOMPARE(logLines(), QStringList { line });
}

void TestSignQuestions::exercise2TidiesTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("right");
    const QString capital = "Attention to capital letters!";
    const QString fullStop = "Don't forget to use a full stop at the end of the sentence.";
    // The one beep belongs to the capital; the missing full stop warns silently. After both
    // repairs the answer counts as right, so no wrong-answer message follows.
    QTest::addRow("small letter, no stop") << "elmehetsz" << QStringList { capital, fullStop } << 1 << true;
    // An exclamation mark at the end brings no full stop warning. The answer is simply judged
    // wrong, and this beep is the one for a wrong answer.
    QTest::addRow("exclamation mark") << "Elmehetsz!" << QStringList { itsWrong } << 1 << false;
    // Blanks are taken out around the sentence and before the full stop without a word to the
    // user, leaving "Elmehetsz.".
    QTest::addRow("spaces inside and around") << "  Elmehetsz   ." << QStringList {} << 0 << true;
    QTest::addRow("right as it stands") << "Elmehetsz." << QStringList {} << 0 << true;
    QTest::addRow("empty") << "" << QStringList { fullStop, itsWrong } << 1 << false;
}

void TestSignQuestions::exercise2TidiesTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(int, beeps);
    QFETCH(bool, right);
    QVERIFY(open(2, { pick(0, 7) }));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, 0);
    answer(typed);
    QStringList shown;
    for (const RecordingNotifier::Message& message : f->notifier.messages)
        shown << message.text;
    QCOMPARE(shown, messages);
    QCOMPARE(f->notifier.beeps, beeps);
    QCOMPARE(state().doneCount, right ? 1 : 0);
    if (right)
        QCOMPARE(logLines(), QStringList { "Elmehetsz." });
}

void TestSignQuestions::aPastedLineBreakOrTabIsOneBlank_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addRow("CR LF at the end") << "Elmehetsz.\r\n" << "Elmehetsz. ";
    QTest::addRow("LF at the end") << "Elmehetsz.\n" << "Elmehetsz. ";
    QTest::addRow("CR at the end") << "Elmehetsz.\r" << "Elmehetsz. ";
    QTest::addRow("a tab at the end") << "Elmehetsz.\t" << "Elmehetsz. ";
    QTest::addRow("CR LF before the full stop") << "Elmehetsz\r\n." << "Elmehetsz .";
    // CR LF counts as one break and gives one blank. LF followed by CR is two breaks, and with the
    // tab that makes the three blanks at the end.
    QTest::addRow("each break of several") << "\r\nElmehetsz.\n\r\t" << " Elmehetsz.   ";
}

// A copied answer often ends with its line end: pasted into a single-line box
// it is a blank, so the answer is right with no warning.
void TestSignQuestions::aPastedLineBreakOrTabIsOneBlank()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QVERIFY(open(2, { pick(0, 7) }));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    for (QLineEdit* box : { sentenceHeadBox(), answerBox(), sentenceTailBox() }) {
        const QString before = box->text();
        // Puts the cursor at the end and drops any selection, so the paste adds to the text
        // instead of replacing it. The expected text and cursor position both count on that.
        box->end(false);
        QGuiApplication::clipboard()->setText(pasted);
        box->paste();
        QCOMPARE(box->text(), before + shown);
        QCOMPARE(box->cursorPosition(), (before + shown).size());
        box->setText(before);
    }
    // The clipboard still holds the row's text. The box is cleared first so that the paste alone
    // is judged, without the blank the program had put there.
    answerBox()->clear();
    answerBox()->paste();
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.size(), 0);
    QCOMPARE(state().doneCount, 1);
}

void TestSignQuestions::exercise3ComparesAsTyped_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("capitalWarning");
    // After a head the word stands inside the sentence, so case counts: "Pénzem" is not "pénzem",
    // and nothing is corrected or warned about. Blanks around the word do not matter.
    QTest::addRow("after a head, capital is wrong") << 0 << "Pénzem" << false << false;
    QTest::addRow("after a head, as given") << 0 << " pénzem " << true << false;
    // With no head the word opens the sentence, so "neked" is raised to "Neked" with the capital
    // warning and then accepted.
    QTest::addRow("no head, capitalised") << 7 << "neked" << true << true;
    // Items 10 and 16 take either of two answers, Neki or Önnek. For item 10 the capital is also
    // supplied, so "neki" passes with a warning.
    QTest::addRow("item 10 Neki") << 10 << "Neki" << true << false;
    QTest::addRow("item 10 Önnek") << 10 << "Önnek" << true << false;
    QTest::addRow("item 10 neki capitalised") << 10 << "neki" << true << true;
    QTest::addRow("item 10 Nekem") << 10 << "Nekem" << false << false;
    QTest::addRow("item 16 Önnek") << 16 << " Önnek" << true << false;
}

void TestSignQuestions::exercise3ComparesAsTyped()
{
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(bool, capitalWarning);
    // The rows number the items of the extended drill, hence a draw over 33 and the click on Plus
    // before Start.
    QVERIFY(open(3, { pick(item, 33) }));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, item);
    answer(typed);
    // An emptied tail is the mark of an item that has been answered; a wrong answer leaves the
    // tail in place. The rows therefore need items whose tail is not empty to begin with.
    QCOMPARE(state().sentenceTails[item].isEmpty(), right);
    // first() needs a list that is not empty, and a right answer without corrections leaves no
    // message at all.
    const bool warned
        = !f->notifier.messages.isEmpty() && f->notifier.messages.first().text == "Attention to capital letters!";
    QCOMPARE(warned, capitalWarning);
    if (!right)
        QCOMPARE(f->notifier.messages.last().text, itsWrong);
}

// Solution names just one of the two accepted answers, Neki, although exercise3ComparesAsTyped()
// has Önnek pass for item 16 as well.
void TestSignQuestions::solutionOfTheEitherPersonItems()
{
    QVERIFY(open(3, { pick(16, 33) }));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: Neki");
    QCOMPARE(QApplication::focusWidget(), answerBox());
}

void TestSignQuestions::wrongAnswerKeepsEverything()
{
    QVERIFY(open(3, { pick(0, 14), pick(1, 14) }));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    // A copy, since state() returns a reference and would change along with the answers below. One
    // right answer beforehand makes sure that the count and the log have something to lose.
    const SignQuestionState before = state();
    const QString log = logBox()->toPlainText();
    for (int i = 0; i < 3; ++i)
        answer("rossz");
    QCOMPARE(f->notifier.beeps, 3);
    QCOMPARE(state().itemIndex, before.itemIndex);
    QCOMPARE(state().doneCount, before.doneCount);
    QCOMPARE(logBox()->toPlainText(), log);
    QCOMPARE(answerBox()->text(), "rossz");
    // Position 5 is the end of "rossz": the wrong text stays in the box with the cursor behind it,
    // ready to be mended.
    QCOMPARE(answerBox()->cursorPosition(), 5);
}

// Plus in the middle of a drill throws away the two answers given and empties the screen. It also
// hides itself and its invitation, so the extension cannot be asked for twice in a row.
void TestSignQuestions::plusAbandonsTheDrill()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    answerRight();
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QVERIFY(logBox()->toPlainText().isEmpty() && answerBox()->text().isEmpty()
        && labelOf(w, Role::promptLabel)->text().isEmpty());
    QVERIFY(!labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && !buttonOf(w, NamedControl::plusButton)->isVisible());
    QCOMPARE(shownPersonSign(), -1);
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
    // The total is zero until Start fills the lists. The 21 answers counted afterwards show that
    // the two earlier ones do not count towards the new drill.
    QCOMPARE(state().itemTotal, 0);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(answerRightUntilDone(60), 21);
}

void TestSignQuestions::switchInTheMiddleOfADrill()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    QTest::mouseClick(buttonOf(w, Role::exercise3Button), Qt::LeftButton);
    QCOMPARE(f->state().exerciseNo, 3);
    // The switch puts the drill back to the standard size, which is why Start below gives 14 items
    // and not the 33 of the extended exercise 3.
    QCOMPARE(state().variant, Variant::standard);
    QVERIFY(logBox()->toPlainText().isEmpty() && answerBox()->text().isEmpty()
        && labelOf(w, Role::promptLabel)->text().isEmpty());
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start&");
    // Read as it is drawn: the "&" at the end is not shown.
    QCOMPARE(QAccessible::queryAccessibleInterface(buttonOf(w, NamedControl::startButton))->text(QAccessible::Name),
        "Start");
    QVERIFY(buttonOf(w, NamedControl::startButton)->isEnabled());
    QVERIFY(!buttonOf(w, Role::exercise3Button)->isEnabled());
    QVERIFY(buttonOf(w, Role::exercise1Button)->isEnabled() && buttonOf(w, Role::exercise2Button)->isEnabled()
        && buttonOf(w, Role::exercise5Button)->isEnabled());
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "3. Put in the missing word or suffix.");
    // Switching inside the window changes the task label and the buttons but leaves the title as
    // it was on opening.
    QCOMPARE(w->windowTitle(), "  Vemsa! --- 10. lecke: 2.");
    QCOMPARE(shownPersonSign(), -1);
    QCOMPARE(shownPermissionSign(), -1);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemTotal, 14);
    QCOMPARE(answerRightUntilDone(50), 14);
    QTest::mouseClick(buttonOf(w, Role::exercise2Button), Qt::LeftButton);
    QCOMPARE(labelOf(w, Role::taskLabel)->text(), "2. Answer the questions according to the signs.");
    QCOMPARE(f->state().exerciseNo, 2);
}

// Exercise 3's lists were never filled and exercise 2 left its counters: the
// draw finds no item and the drill ends instead of drawing for ever.
void TestSignQuestions::nextAfterASwitchBeforeStartEnds()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    answerRight();
    QTest::mouseClick(buttonOf(w, Role::exercise3Button), Qt::LeftButton);
    // The switch leaves Next enabled although nothing has been started, so this click does reach
    // the program.
    QTest::mouseClick(buttonOf(w, NamedControl::nextButton), Qt::LeftButton);
    // This early end uses the wording of exercise 2, not accomplishedAtTheEnd, although exercise 3
    // is the one selected.
    QCOMPARE(f->notifier.messages.last().text, accomplished);
    QCOMPARE(state().itemTotal, 0);
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Restart");
    QVERIFY(!buttonOf(w, NamedControl::nextButton)->isEnabled());
}

// itemIndex outlives the switch between the exercises. Item 30 of exercise 3 lies beyond the 21
// items that even the extended exercise 2 has, so Solution and Next both meet an index that fits
// no entry.
void TestSignQuestions::solutionWithAnIndexBeyondTheList()
{
    QVERIFY(open(3, { pick(30, 33) }));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QCOMPARE(state().itemIndex, 30);
    QTest::mouseClick(buttonOf(w, Role::exercise2Button), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::solutionButton), Qt::LeftButton);
    // With no entry for the index, the message keeps its opening words and names no solution.
    QCOMPARE(f->notifier.messages.last().text, "The correct solution is: ");
    const qsizetype shown = f->notifier.messages.size();
    answer("Elmehetsz.");
    // Next does nothing at all here: no warning, no wrong-answer message and no line in the log.
    QCOMPARE(f->notifier.messages.size(), shown);
    QVERIFY(logBox()->toPlainText().isEmpty());
}

// The wording for a wrong answer belongs to the program and not to the window. Opening this window
// sets it, and exercise 1 reached from here goes on using it; after a return to the menu, exercise
// 1 says "Sorry, it's wrong" instead.
void TestSignQuestions::wrongMessageOfThisWindowUntilTheMenuLoads()
{
    QVERIFY(open(2));
    QCOMPARE(f->state().wrongMessageInForce, itsWrong);
    QTest::mouseClick(buttonOf(w, Role::exercise1Button), Qt::LeftButton);
    ModalFormWindow* exercise1 = f->program->window<ModalFormWindow>();
    QTest::mouseClick(buttonOf(exercise1, NamedControl::startButton), Qt::LeftButton);
    controlOf<QPlainTextEdit>(exercise1, Role::answerBox)->setPlainText("rossz");
    QTest::mouseClick(buttonOf(exercise1, NamedControl::nextButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, itsWrong);
    QTest::mouseClick(buttonOf(exercise1, Role::exitButton), Qt::LeftButton);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(1), Qt::LeftButton);
    // The first exercise 1 window was left through Exit, so the pointer has to be fetched again
    // before it is used.
    exercise1 = f->program->window<ModalFormWindow>();
    QTest::mouseClick(buttonOf(exercise1, NamedControl::startButton), Qt::LeftButton);
    controlOf<QPlainTextEdit>(exercise1, Role::answerBox)->setPlainText("rossz");
    QTest::mouseClick(buttonOf(exercise1, NamedControl::nextButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().text, sorryWrong);
}

void TestSignQuestions::stateSurvivesReopening()
{
    QVERIFY(open(3));
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    answerRight();
    // Copied before the window closes, to be compared with the state the reopened window finds.
    const SignQuestionState before = state();
    QTest::mouseClick(buttonOf(w, Role::exitButton), Qt::LeftButton);
    QTest::mouseClick(f->program->window<MainMenu>()->exerciseButton(3), Qt::LeftButton);
    w = f->program->window<SignQuestionWindow>();
    // Only the state lives on. The controls start afresh: Plus is offered again though the variant
    // is still extended, the log is empty, and the button says "&Start".
    QVERIFY(labelOf(w, NamedControl::plusInvitationLabel)->isVisible()
        && buttonOf(w, NamedControl::plusButton)->isVisible());
    QVERIFY(logBox()->toPlainText().isEmpty());
    QCOMPARE(buttonOf(w, NamedControl::startButton)->text(), "&Start");
    QCOMPARE(state().variant, Variant::extended);
    QCOMPARE(state().doneCount, before.doneCount);
    QCOMPARE(state().itemIndex, before.itemIndex);
    QVERIFY(state().sentenceTails == before.sentenceTails);
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    // Start alone gives the extended total, as the variant was kept from the first visit and Plus
    // is not clicked again.
    QCOMPARE(state().itemTotal, 33);
}

void TestSignQuestions::helpAndChar()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::helpButton), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.last().style, MessageStyle::information);
    QVERIFY(f->notifier.messages.last().text.startsWith(
        "Click the on \"Start\" button and write your solution in the white text field.. Then press the "
        "\"Enter\" key or click on the \"Next\" button. Go on.\r\n\r\nIf you want to see how to type"));
    // Help hands the focus to the answer box, even before the drill has started, while the key
    // table button keeps the focus for itself and works as a switch.
    QCOMPARE(QApplication::focusWidget(), answerBox());
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(labelOf(w, NamedControl::keyTableLabel)->isVisible());
    QCOMPARE(QApplication::focusWidget(), buttonOf(w, NamedControl::keyTableButton));
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QVERIFY(!labelOf(w, NamedControl::keyTableLabel)->isVisible());
}

void TestSignQuestions::screenReadersReadThePromptWithTheAnswerBox_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("extended");
    QTest::addRow("exercise 2") << 2 << false;
    QTest::addRow("exercise 2 extended") << 2 << true;
    QTest::addRow("exercise 3") << 3 << false;
}

void TestSignQuestions::screenReadersReadThePromptWithTheAnswerBox()
{
    QFETCH(int, exercise);
    QFETCH(bool, extended);
    QVERIFY(open(exercise));
    // Asks the accessibility interface anew at each call, so each check sees what a screen reader
    // would be told at that moment.
    const auto description
        = [this] { return QAccessible::queryAccessibleInterface(answerBox())->text(QAccessible::Description); };
    // Exercise 2 asks the question of its prompt with the signs on screen;
    // exercise 3 asks for the gap in the sentence around the answer box.
    const auto asked = [this, exercise] {
        // An empty head would leave a blank before the gap mark, so the joined text is trimmed
        // once more.
        if (exercise == 3)
            return QString(sentenceHeadBox()->text().trimmed() + " … " + sentenceTailBox()->text().trimmed()).trimmed();
        QStringList signs;
        // Collects the names of the signs on screen in picture order, which puts the person sign
        // before the permission sign.
        for (const PictureBox* picture : signPictures(w)) {
            if (picture->isVisible())
                signs << picture->accessibleName();
        }
        return labelOf(w, Role::promptLabel)->text().trimmed() + " Signs: " + signs.join("; ");
    };
    if (extended)
        QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    // What the opening and Plus told goes to the screen reader in a pass of
    // its own.
    QCoreApplication::processEvents();
    QTest::mouseClick(buttonOf(w, NamedControl::startButton), Qt::LeftButton);
    QVERIFY(!asked().isEmpty());
    QCOMPARE(description(), asked());
    // The new prompt is also announced, as the focus stays in the box, with
    // what the box already holds, and after a right answer with "Right.".
    const auto preFill = [this] {
        // The single blank of exercise 2 trims to nothing and adds nothing. In exercise 3 the box
        // holds a blank and the stem, and the stem is read out.
        const QString held = answerBox()->text().trimmed();
        return held.isEmpty() ? QString() : " Already in the box: " + held + ".";
    };
    auto* announcer = w->findChild<Announcer*>();
    QVERIFY(announcer);
    QCOMPARE(announcer->shownText(), asked() + preFill());
    // The signs are joined by "; ", so one semicolon means two signs, person and permission, and
    // none means the person sign alone.
    if (exercise == 2)
        QCOMPARE(description().count(';'), extended ? 1 : 0);
    // Lets the announcement of Start go out first, so that the next one is told on its own and
    // begins with "Right.".
    QCoreApplication::processEvents();
    answerRight();
    QCOMPARE(description(), asked());
    QCOMPARE(announcer->shownText(), "Right. " + asked() + preFill());
    // In the extended rows Plus has been used and is hidden, so the last step is left to the
    // standard drill.
    if (extended)
        return;
    QTest::mouseClick(buttonOf(w, NamedControl::plusButton), Qt::LeftButton);
    // Plus abandons the drill, and the description must go with the prompt, or a screen reader
    // would keep reading a question that is no longer asked.
    QCOMPARE(description(), QString());
}

// The key table is opened first so that it is on screen and measured along with the other
// controls.
void TestSignQuestions::shownControlsLieInsideTheWindow()
{
    QVERIFY(open(2));
    QTest::mouseClick(buttonOf(w, NamedControl::keyTableButton), Qt::LeftButton);
    QCOMPARE(controlsOutsideClient(w), QStringList());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestSignQuestions)
#include "tst_sign_questions.moc"
