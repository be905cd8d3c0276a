/*
 * Builds the one form that serves exercises 2 and 3 and passes each user action on to drill_,
 * which answers with a reaction. showReaction unpacks that reaction into two groups of changes:
 * SignQuestionChanges handles the task, the log, hiding old signs and loading an item, while
 * SignQuestionChangesAfter handles clearing the sentence line, showing new signs and setting the
 * question. Within each group the order of the steps matters, because the text spoken for a
 * question is gathered from the sign pictures visible at that moment.
 */
#include "exercises/sign_questions/sign_question_window.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/picture_box.h"
#include "common/text_language.h"
#include "common/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const ExerciseWindowDesign design {
    .name = "h10d4",
    .size = twipsSize(9225, 5880),
    .title = "    ",
    .backColour = 0x008080,
    .fontPoints = 8.25,
    .headerButtons = { { { HeaderButton::start, "Command1" }, { HeaderButton::help, "Command4" },
        { HeaderButton::exit, "Command3" }, { HeaderButton::solution, "Command8" } } },
    .headerButtonWidth = 1215,
    .solutionCaption = QT_TRANSLATE_NOOP("ExerciseWindow", "So&lution"),
    .jumpLabel = twips(4920, 120, 1935, 375),
    .jumpButtons = { "Command5", "Command6", "Command7", "Command11" },
    .spareJumpButtons = { "Command10", "Command12", "Command13", "Command14" },
};

const KeyTableDesign keyTable {
    .buttonName = "Command9",
    .button = twips(120, 5400, 855, 495),
    .labelName = "Label5",
    .label = twips(960, 5520, 8175, 375),
    .face = ExerciseFace::serif,
    .points = 12,
    .text = 0x000000,
    .back = 0xFFFFFF,
};

const PlusOfferDesign plusOffer {
    .invitationName = "Label1",
    .invitation = twips(3120, 4920, 5055, 615),
    //: The invitation of exercises 2 and 3 beside their "Plus" button: a box of about 335 x 40 pixels.
    .invitationText = QT_TRANSLATE_NOOP("ExerciseWindow",
        "If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button."),
    .points = 9.75,
    .text = 0xFFFFC0,
    .back = 0x000040,
    .buttonName = "Plus",
    .button = twips(8160, 4920, 975, 495),
};

// One of the three boxes that form the sentence line under the prompt.
QLineEdit* sentenceBox(QWidget* parent, const char* name, const QRect& rect, Qt::Alignment alignment)
{
    auto* box = place(new QLineEdit(parent), name, rect);
    box->setFont(exerciseFont(ExerciseFace::serif, 12));
    box->setAlignment(alignment);
    setTextColour(box, Qt::black);
    setBackColour(box, Qt::white);
    setTextLanguage(box, QLocale::Hungarian);
    return box;
}

// The file is the bare name of an SVG under :/pictures/. The meaning is only marked for
// translation here and goes through tr() when the pictures are made, so its context must stay
// "SignQuestionWindow". A row's place in the table is its picture number, so new rows or a new
// order would have to match PersonSign and the two permission picture constants.
struct SignPicture {
    const char* file;
    const char* meaning;
};

// The sign pictures 0 to 7: the person signs, then the permission signs.
constexpr std::array<SignPicture, 8> signPictures { {
    { "person_1_singular", QT_TRANSLATE_NOOP("SignQuestionWindow", "first person singular (én)") },
    { "person_2_singular", QT_TRANSLATE_NOOP("SignQuestionWindow", "second person singular (te)") },
    { "person_3_polite_singular", QT_TRANSLATE_NOOP("SignQuestionWindow", "polite singular (Ön)") },
    { "person_1_plural", QT_TRANSLATE_NOOP("SignQuestionWindow", "first person plural (mi)") },
    { "person_2_plural", QT_TRANSLATE_NOOP("SignQuestionWindow", "second person plural (ti)") },
    { "person_3_polite_plural", QT_TRANSLATE_NOOP("SignQuestionWindow", "polite plural (Önök)") },
    { "permission_granted", QT_TRANSLATE_NOOP("SignQuestionWindow", "permission granted") },
    { "permission_refused", QT_TRANSLATE_NOOP("SignQuestionWindow", "permission refused") },
} };

}  // namespace

// The control pointers have no value until the body sets them, so no reaction may be shown before
// the controls exist.
SignQuestionWindow::SignQuestionWindow(
    SignQuestionState& state, ProgramState& program, Notifier& notifier, RandomSource& random)
    : ExerciseWindow(design, program, notifier), drill_(state, program, random)
{
    QWidget* form = client();
    const QFont arial12 = exerciseFont(ExerciseFace::arial, 12);

    addTaskLabel("Label2", twips(240, 600, 6615, 375), tr("2.  Answer the questions according to the signs."), arial12);
    logBox_ = makeTextBox(form, "Text4", twips(240, 960, 8775, 2175), exerciseFont(ExerciseFace::serif, 12));
    logBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logBox_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    setBackColour(logBox_, QColor(0xC0, 0xFF, 0xC0));
    logBox_->setAccessibleName(rightAnswersName());
    setTextLanguage(logBox_, QLocale::Hungarian);
    // The pictures of one group share a single spot: numbers 0 to 5 lie on top of each other at x
    // 1680, numbers 6 and 7 at x 840. The form therefore has room for one person sign and one
    // permission sign at a time. All start hidden, and only a reaction shows them.
    for (std::size_t i = 0; i < signPictures_.size(); ++i) {
        const bool permission = i >= std::size_t(permissionSignPicture);
        const QString name = QStringLiteral("Image1_%1").arg(i);
        signPictures_[i] = new PictureBox(form, qPrintable(name),
            permission ? twips(840, 3240, 630, 645) : twips(1680, 3240, 630, 645),
            loadPicture(QStringLiteral(":/pictures/%1.svg").arg(QLatin1StringView(signPictures[i].file))));
        signPictures_[i]->setSingleBorder(true);
        signPictures_[i]->setAccessibleName(tr(signPictures[i].meaning));
        signPictures_[i]->hide();
    }
    promptLabel_
        = addWhiteLabel("Label3", twips(3480, 3480, 3735, 375), QString(), exerciseFont(ExerciseFace::serif, 12));
    setLabelLanguage(promptLabel_, QLocale::Hungarian);
    // The three boxes read as one line: the head is right-aligned and the tail left-aligned, so
    // both texts lean against the answer. Neighbours overlap by 15 twips (0 + 2535 against 2520,
    // 2520 + 3975 against 6480), so a change to one width or position has to be carried to the
    // next box. The head box stays editable because its text goes to the drill together with the
    // answer; only the tail is read-only.
    sentenceHeadBox_ = sentenceBox(form, "Text2", twips(0, 3960, 2535, 405), Qt::AlignRight);
    sentenceHeadBox_->setAccessibleName(tr("Sentence beginning"));
    answerBox_ = sentenceBox(form, "Text1", twips(2520, 3960, 3975, 405), Qt::AlignHCenter);
    answerBox_->setAccessibleName(tr("Answer"));
    sentenceTailBox_ = sentenceBox(form, "Text3", twips(6480, 3960, 2655, 405), Qt::AlignLeft);
    sentenceTailBox_->setReadOnly(true);
    sentenceTailBox_->setAccessibleName(tr("Sentence end"));
    addNextButton("Command2", twips(4080, 4440, 1215, 495));
    addPlusInvitation(plusOffer);
    addPlusButton(plusOffer);
    addKeyTable(keyTable);

    // The chain is built from neighbouring pairs in order, since setTabOrder moves its second
    // widget to just behind the first. It needs every control to exist already, so it comes after
    // the last of the add calls.
    QWidget* tabOrder[] = { startButton(), sentenceHeadBox_, answerBox_, nextButton(), exitButton(), helpButton(),
        jumpButton(1), jumpButton(2), jumpButton(3), sentenceTailBox_, plusButton(), keyTableButton(), solutionButton(),
        logBox_, jumpButton(5) };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The filter is a child of the box it serves, so the two are destroyed together. The sentence
    // head box gets no such filter.
    answerBox_->installEventFilter(new HungarianKeyFilter(answerBox_));
    putCaretAtEndOnEntry(answerBox_);
    putCaretAtEndOnEntry(sentenceHeadBox_);
    followNewestEntry(logBox_);
    connect(jumpButton(2), &QPushButton::clicked, this, &SignQuestionWindow::switchToExercise2);
    connect(jumpButton(3), &QPushButton::clicked, this, &SignQuestionWindow::switchToExercise3);
    finishDesign();
}

void SignQuestionWindow::loadDrill()
{
    showReaction(drill_.load());
}

QString SignQuestionWindow::task(int exercise)
{
    // Any number other than 2 gets the text of exercise 3, here and in taskCaption.
    return exercise == 2 ? tr("Answer the questions according to the signs.")
                         : tr("Put in the missing word or suffix.");
}

QString SignQuestionWindow::taskCaption(int exercise)
{
    return exercise == 2 ? tr("2. Answer the questions according to the signs.")
                         : tr("3. Put in the missing word or suffix.");
}

QWidget* SignQuestionWindow::control(ControlRole role) const
{
    // A null result means that this window has no such control, so callers must be ready for it.
    // Roles served by the base class are listed one by one instead of under a default, which lets
    // the compiler warn when a new role is left out.
    switch (role) {
    case ControlRole::promptLabel:
        return promptLabel_;
    case ControlRole::answerBox:
        return answerBox_;
    case ControlRole::exerciseNumberLabel:
    case ControlRole::suffixLabel:
        return nullptr;
    case ControlRole::exercise1Button:
    case ControlRole::exercise2Button:
    case ControlRole::exercise3Button:
    case ControlRole::exercise5Button:
    case ControlRole::exitButton:
    case ControlRole::taskLabel:
        return ExerciseWindow::control(role);
    }
    // Reaching this point is undefined behaviour in a release build, so each ControlRole needs a
    // case above.
    Q_UNREACHABLE();
}

void SignQuestionWindow::startDrill()
{
    showReaction(drill_.start());
}

void SignQuestionWindow::acceptAnswer()
{
    // Both texts go over exactly as they stand in the boxes, including the leading space that
    // paddedPreFill puts before the answer. Nothing is trimmed on this side.
    showReaction(drill_.next(answerBox_->text(), sentenceHeadBox_->text()));
}

void SignQuestionWindow::showSolution()
{
    showReaction(drill_.solution());
}

void SignQuestionWindow::showHelp()
{
    showReaction(drill_.help());
}

void SignQuestionWindow::chooseExtendedSet()
{
    showReaction(drill_.chooseExtendedSet());
}

void SignQuestionWindow::switchToExercise2()
{
    showReaction(drill_.switchToExercise2());
}

void SignQuestionWindow::switchToExercise3()
{
    showReaction(drill_.switchToExercise3());
}

void SignQuestionWindow::showReaction(const SignQuestionReaction& reaction)
{
    // The base class must be named here, because the showReaction of this class hides the
    // inherited one. The parameter type of each lambda picks the matching showChanges overload.
    ExerciseWindow::showReaction(
        reaction, [this](const SignQuestionChanges& changes) { showChanges(changes); },
        [this](const SignQuestionChangesAfter& changes) { showChanges(changes); });
}

void SignQuestionWindow::showChanges(const SignQuestionChanges& changes)
{
    // The spoken task leaves out the exercise number, while the visible caption carries it.
    if (changes.chosenExercise) {
        setSpokenTask(*changes.chosenExercise, task(*changes.chosenExercise));
        taskLabel()->setText(taskCaption(*changes.chosenExercise));
    }
    if (changes.titledExercise)
        showExerciseTitle(*changes.titledExercise);
    if (changes.showPrompt)
        promptLabel_->show();
    // Clearing comes before appending, so a reaction that asks for both leaves just the new entry
    // in the log.
    if (changes.clearLog)
        logBox_->clear();
    if (!changes.logEntry.isEmpty())
        appendToEnd(logBox_, changes.logEntry);
    // All eight pictures go, whichever were showing, so that signs of an earlier question cannot
    // mix with those shown later by the other overload.
    if (changes.hidePictures) {
        for (PictureBox* picture : signPictures_)
            picture->hide();
    }
    if (changes.item)
        showItem(*changes.item);
}

void SignQuestionWindow::showChanges(const SignQuestionChangesAfter& changes)
{
    if (changes.caretToEnd)
        answerBox_->end(false);
    // The line is emptied before a new question is set below; the other way round, the empty
    // prompt would wipe out the question just shown.
    if (changes.clearSentence) {
        for (QLineEdit* box : { sentenceHeadBox_, answerBox_, sentenceTailBox_ })
            box->clear();
        showPrompt(promptLabel_, QString(), {});
    }
    // The numbers index signPictures_ without a range check, so they must lie between 0 and 7.
    // Pictures 3 and 6, for example, show "first person plural (mi)" with "permission granted".
    for (int picture : changes.shownPictures)
        signPictures_[std::size_t(picture)]->show();
    // This has to follow the loop above: questionWithSigns lists the pictures that are visible
    // now, and an earlier call would leave out the new signs.
    if (changes.question)
        showPrompt(promptLabel_, *changes.question, questionWithSigns(*changes.question));
}

// The pre-fill stands a space in from the left.
QString SignQuestionWindow::paddedPreFill(const SignQuestionChanges::Item& item)
{
    // An empty pre-fill still yields one space, not an empty box.
    return QLatin1Char(' ') + item.preFill;
}

// The sentence around the gap goes in first, so that the prompt is read with
// it; the caret follows the pre-fill. The tail and the hint stand a space and
// two spaces in from the left.
void SignQuestionWindow::showItem(const SignQuestionChanges::Item& item)
{
    // An item without a sentence changes only the answer box here; the head, the tail and the
    // prompt keep what they had.
    const std::optional<SignQuestionChanges::Sentence>& sentence = item.sentence;
    const QString tail = sentence ? QLatin1Char(' ') + sentence->tail : QString();
    if (sentence) {
        sentenceHeadBox_->setText(sentence->head);
        sentenceTailBox_->setText(tail);
    }
    answerBox_->setText(paddedPreFill(item));
    if (sentence) {
        // A hint "ab" appears as "  ab...". Without a hint the visible prompt is empty, yet the
        // sentence is still handed over to be spoken.
        const QString hint
            = sentence->hint ? QStringLiteral("  ") + *sentence->hint + QStringLiteral("...") : QString();
        // The answer completes the sentence around it.
        const QString spoken = sentence->head.trimmed() + QStringLiteral(" … ") + tail.trimmed();
        // The spoken form trims the padding again: the head "A " and the tail "b." are spoken as
        // "A … b.", with the ellipsis standing for the gap.
        showPrompt(promptLabel_, hint, SpokenText::hungarian(spoken));
    }
    // The caret is set explicitly as well, because setFocus sends no focus event when the box
    // already has the focus. The argument false moves the caret without selecting the text.
    answerBox_->setFocus();
    answerBox_->end(false);
}

// What a screen reader says at the answer box: the question and the signs on
// screen, which decide the answer.
SpokenText SignQuestionWindow::questionWithSigns(const QString& question) const
{
    QStringList signs;
    for (const PictureBox* picture : signPictures_) {
        // isVisibleTo asks whether the picture would show along with this window. isVisible would
        // be false for every sign while the window itself is hidden, and the signs would then be
        // missing from the spoken text.
        if (picture->isVisibleTo(this))
            signs << picture->accessibleName();
    }
    // No question, nothing to say: the signs left on screen after the last
    // answer belong to no question.
    const QString asked = question.trimmed();
    // The signs follow in picture order, the person sign before the permission sign, whatever
    // order they were shown in.
    SpokenText spoken = SpokenText::hungarian(asked);
    if (!asked.isEmpty() && !signs.isEmpty())
        //: Spoken to a screen reader after exercise 2's question. %1 lists the signs on screen, such as "second
        //: person singular (te); permission refused".
        spoken.add(tr("Signs: %1").arg(signs.join(QStringLiteral("; "))));
    return spoken;
}
