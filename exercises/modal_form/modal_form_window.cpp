/*
 * Builds the form of one exercise over ExerciseWindow and shows on it what drill_ decides. Each
 * handler puts one question to the drill and passes the answer to showReaction; the base class
 * then calls back into showChanges for the parts only this window has. No answer is judged here:
 * the text box is handed over as it stands, and the item, the log entry and the heading come back
 * as changes.
 */
#include "exercises/modal_form/modal_form_window.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/text_language.h"
#include "common/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Places and sizes are in twips, 15 to a pixel at 96 dpi: 9210 by 5820 makes 614 by 388 pixels.
const ExerciseWindowDesign design {
    .name = "h10d1",
    .size = twipsSize(9210, 5820),
    .title = " ",
    .backColour = 0x008080,
    .fontPoints = 8.25,
    .headerButtons = { { { HeaderButton::start, "Command1" }, { HeaderButton::solution, "Command4" },
        { HeaderButton::exit, "Command3" }, { HeaderButton::help, "Command12" } } },
    .headerButtonWidth = 1095,
    .solutionCaption = QT_TRANSLATE_NOOP("ExerciseWindow", "S&olution"),
    .jumpLabel = twips(4680, 120, 2055, 375),
    .jumpButtons = { "Command10", "Command5", "Command6", "Command8" },
    .headerColour = ButtonColour::systemWindow,
};

const KeyTableDesign keyTable {
    .buttonName = "Command11",
    .button = twips(120, 5280, 735, 495),
    .labelName = "Label6",
    .label = twips(960, 5400, 8175, 375),
    .face = ExerciseFace::sansSerif,
    .points = 12,
    .text = 0x804000,
    .back = 0xFFFFFF,
};

// QT_TRANSLATE_NOOP only marks the text for the catalogues. The lookup has to use the same
// context, "ExerciseWindow", and the same wording down to the spaces.
const PlusOfferDesign plusOffer {
    .invitationName = "Label5",
    .invitation = twips(6120, 3720, 3015, 1095),
    //: Exercise 1's invitation above its "Plus" button: a box of about 200 x 70 pixels. The leading space and the
    //: double space are the program's own, kept on purpose.
    .invitationText = QT_TRANSLATE_NOOP("ExerciseWindow",
        " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"),
    .points = 9.75,
    .text = 0xFFFFFF,
    .back = 0x404040,
    .buttonName = "Command9",
    .button = twips(7320, 4800, 735, 495),
};

}  // namespace

// The drill keeps references to state, program and random, so all three must outlive the window.
ModalFormWindow::ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random)
    : ExerciseWindow(design, program, notifier), drill_(state, program, random)
{
    QWidget* form = client();
    const QColor darkGrey(0x40, 0x40, 0x40);
    const QFont arial12 = exerciseFont(ExerciseFace::arial, 12);

    // Empty until a reaction with showHeading fills it, at Start or on choosing exercise 1.
    exerciseNumberLabel_ = addWhiteLabel("Label7", twips(120, 600, 495, 375), QString(), arial12);
    exerciseNumberLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    addTaskLabel("Label2", twips(720, 600, 5295, 375), taskCaption(), arial12);
    logBox_ = makeTextBox(form, "Text3", twips(240, 1080, 8655, 2535), exerciseFont(ExerciseFace::serif, 12));
    // A scroll bar that is always there keeps the line width constant, so the log does not wrap
    // anew when it outgrows the box.
    logBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logBox_->setReadOnly(true);
    logBox_->setAccessibleName(rightAnswersName());
    setTextLanguage(logBox_, QLocale::Hungarian);
    promptLabel_ = makeBoxedLabel(form, "Label8", twips(3000, 3720, 2655, 375), QString(),
        exerciseFont(ExerciseFace::sansSerif, 12), Qt::white, darkGrey);
    addPlusInvitation(plusOffer);
    suffixLabel_ = makeBoxedLabel(form, "Label3", twips(120, 4200, 2775, 495), QString(),
        exerciseFont(ExerciseFace::sansSerif, 12), Qt::black, Qt::white);
    suffixLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLabelLanguage(promptLabel_, QLocale::Hungarian);
    setLabelLanguage(suffixLabel_, QLocale::Hungarian);
    suffixLabel_->hide();
    answerBox_ = makeTextBox(form, "Text1", twips(3000, 4200, 3015, 495), exerciseFont(ExerciseFace::serif, 13.5));
    setTextColour(answerBox_, Qt::black);
    //: What a screen reader calls the answer box of exercise 1.
    answerBox_->setAccessibleName(tr("Modal form"));
    setTextLanguage(answerBox_, QLocale::Hungarian);
    addNextButton("Command2", twips(3840, 4800, 1215, 495), ButtonColour::systemWindow);
    addPlusButton(plusOffer);
    addKeyTable(keyTable);
    pictureBox_ = place(new QWidget(form), "Picture1", twips(2160, 3960, 735, 735));
    setBackColour(pictureBox_, Qt::white);
    pictureBox_->setAutoFillBackground(true);
    // The picture spans 2160 to 2895 across and 3960 to 4695 down, the suffix label 120 to 2895
    // and 4200 to 4695. They overlap, so showHeading hides the one as it shows the other.
    pictureBox_->hide();

    allowLineBreaks(answerBox_);
    answerBox_->installEventFilter(new HungarianKeyFilter(answerBox_));
    // showItem relies on this for the caret's place after the pre-fill.
    putCaretAtEndOnEntry(answerBox_);
    followNewestEntry(logBox_);
    connect(jumpButton(1), &QPushButton::clicked, this, &ModalFormWindow::chooseExercise1);
    finishDesign();
}

// The drill sets only its count and row index back to 0. Rows marked done and the run's total stay
// until Start fills the table again.
void ModalFormWindow::loadDrill()
{
    showExerciseTitle(1);
    setSpokenTask(1, taskCaption());
    tellSpokenTask();
    drill_.load();
}

QString ModalFormWindow::taskCaption()
{
    return tr("Write the \"-hat/-het\" modal form of the verbs.");
}

QString ModalFormWindow::numberCaption()
{
    return QStringLiteral("1.");
}

// Hungarian, never translated.
QString ModalFormWindow::suffixCaption()
{
    return QStringLiteral("-hat/-het");
}

// Roles left to the base class are named one by one instead of under a default, so that a compiler
// can warn when a new role is missing here.
QWidget* ModalFormWindow::control(ControlRole role) const
{
    switch (role) {
    case ControlRole::promptLabel:
        return promptLabel_;
    case ControlRole::exerciseNumberLabel:
        return exerciseNumberLabel_;
    case ControlRole::suffixLabel:
        return suffixLabel_;
    case ControlRole::answerBox:
        return answerBox_;
    case ControlRole::exercise1Button:
    case ControlRole::exercise2Button:
    case ControlRole::exercise3Button:
    case ControlRole::exercise5Button:
    case ControlRole::exitButton:
    case ControlRole::taskLabel:
        return ExerciseWindow::control(role);
    }
    // Reached only with a value outside the listed roles, which is undefined behaviour.
    Q_UNREACHABLE();
}

void ModalFormWindow::startDrill()
{
    showReaction(drill_.start());
}

// The text still has the space that showItem put before the pre-fill; the drill passes it through
// trimSpaces before comparing.
void ModalFormWindow::acceptAnswer()
{
    showReaction(drill_.next(answerBox_->toPlainText()));
}

// Looking at the solution changes nothing in the drill's state: it does not count as a wrong
// attempt, so a right answer afterwards is not starred for it.
void ModalFormWindow::showSolution()
{
    showReaction(drill_.solution());
}

void ModalFormWindow::showHelp()
{
    showReaction(drill_.help());
}

// Gives up a run under way and empties the log and the item; the 78 rows come with the next Start.
void ModalFormWindow::chooseExtendedSet()
{
    showReaction(drill_.chooseExtendedSet());
}

// Also the way back from the extended set to the standard one. It sets exerciseNo to 1, without
// which the drill's next() checks no answer.
void ModalFormWindow::chooseExercise1()
{
    showReaction(drill_.chooseExercise1());
}

void ModalFormWindow::keyTableShown()
{
    // Qt remembers setFocus on a hidden widget and gives it the focus once it is shown, hence the
    // test.
    if (answerBox_->isVisible())
        answerBox_->setFocus();
}

void ModalFormWindow::showReaction(const ModalFormReaction& reaction)
{
    // The base class must be named, since this overload hides its showReaction. The second
    // callback is empty because the drill has no changes of its own for after the message.
    ExerciseWindow::showReaction(
        reaction, [this](const ModalFormChanges& changes) { showChanges(changes); }, [](NoOwnChanges) {});
}

// Emptying comes before filling, as one reaction can ask for both. A right answer brings logEntry,
// clearItem and usually the next item; with clearItem last, the new pre-fill and prompt would be
// wiped out at once.
void ModalFormWindow::showChanges(const ModalFormChanges& changes)
{
    if (changes.clearLog)
        logBox_->clear();
    // An entry brings its own separator: "; " after a first-attempt answer, "*; " after a wrong
    // one.
    if (!changes.logEntry.isEmpty())
        appendToEnd(logBox_, changes.logEntry);
    if (changes.showHeading) {
        suffixLabel_->show();
        pictureBox_->hide();
        suffixLabel_->setText(suffixCaption());
        exerciseNumberLabel_->setText(numberCaption());
        taskLabel()->setText(taskCaption());
    }
    if (changes.clearItem) {
        answerBox_->clear();
        showPrompt(promptLabel_, QString(), {});
    }
    // Absent when the last row is done, so the box and the prompt then stay empty.
    if (changes.item)
        showItem(*changes.item);
}

// The pre-fill and the prompt stand a space and two spaces in from the left.
void ModalFormWindow::showItem(const ModalFormChanges::Item& item)
{
    const QString preFill = QLatin1Char(' ') + item.preFill;
    answerBox_->setPlainText(preFill);
    // The two spaces are for the eye only; the spoken text gets the bare prompt.
    showPrompt(promptLabel_, QStringLiteral("  ") + item.prompt, SpokenText::hungarian(item.prompt));
    // Out of the answer box and in again: entering it puts the caret after
    // the pre-fill.
    helpButton()->setFocus();
    // Without the detour, a box that already has the focus would get no focus-in event.
    answerBox_->setFocus();
}
