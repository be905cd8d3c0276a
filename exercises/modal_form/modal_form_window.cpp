#include "exercises/modal_form/modal_form_window.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/twips.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString exerciseCaption = QStringLiteral("Write the \"-hat/-het\" modal form of the verbs.");
const QString plusInvitation
    = QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");

QPushButton* systemButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, qreal points)
{
    QPushButton* button = makeButton(parent, name, rect, caption, exerciseFont(ExerciseFace::sansSerif, points));
    setBackColour(button, QApplication::palette().color(QPalette::Base));
    return button;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption)
{
    QLabel* label = makeLabel(parent, name, rect, caption, exerciseFont(ExerciseFace::arial, 12));
    setTextColour(label, Qt::white);
    return label;
}

}  // namespace

ModalFormWindow::ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random)
    : Form("h10d1", twipsSize(9210, 5820)), drill_(state, program, random), notifier_(notifier)
{
    setWindowTitle(QStringLiteral(" "));
    setBackColour(this, QColor(0x00, 0x80, 0x80));
    setFont(exerciseFont(ExerciseFace::sansSerif, 8.25));
    QWidget* form = client();
    const QColor darkGrey(0x40, 0x40, 0x40);

    startButton_ = systemButton(form, "Command1", twips(0, 0, 1095, 495), QStringLiteral("&Start"), 9.75);
    solutionButton_ = systemButton(form, "Command4", twips(1080, 0, 1095, 495), QStringLiteral("S&olution"), 9.75);
    exitButton_ = systemButton(form, "Command3", twips(2160, 0, 1095, 495), QStringLiteral("&Exit"), 9.75);
    helpButton_ = makeButton(form, "Command12", twips(3240, 0, 1095, 495), QStringLiteral("&Help"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    jumpLabel_ = whiteLabel(form, "Label4", twips(4680, 120, 2055, 375), QStringLiteral("Go to exercise:"));
    jumpLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    exercise1Button_ = systemButton(form, "Command10", twips(6840, 0, 615, 495), QStringLiteral("&1"), 13.5);
    exercise2Button_ = systemButton(form, "Command5", twips(7440, 0, 615, 495), QStringLiteral("&2"), 13.5);
    exercise3Button_ = systemButton(form, "Command6", twips(8040, 0, 615, 495), QStringLiteral("&3"), 13.5);
    exercise5Button_ = systemButton(form, "Command8", twips(8640, 0, 615, 495), QStringLiteral("&5"), 13.5);
    exerciseNumberLabel_ = whiteLabel(form, "Label7", twips(120, 600, 495, 375), QString());
    exerciseNumberLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    taskLabel_ = whiteLabel(form, "Label2", twips(720, 600, 5295, 375), exerciseCaption);
    logBox_ = makeTextBox(form, "Text3", twips(240, 1080, 8655, 2535), exerciseFont(ExerciseFace::serif, 12));
    logBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logBox_->setReadOnly(true);
    logBox_->setAccessibleName(QStringLiteral("Right answers"));
    promptLabel_ = makeBoxedLabel(form, "Label8", twips(3000, 3720, 2655, 375), QString(),
        exerciseFont(ExerciseFace::sansSerif, 12), Qt::white, darkGrey);
    plusInvitationLabel_ = makeBoxedLabel(form, "Label5", twips(6120, 3720, 3015, 1095), plusInvitation,
        exerciseFont(ExerciseFace::sansSerif, 9.75), Qt::white, darkGrey);
    plusInvitationLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    suffixLabel_ = makeBoxedLabel(form, "Label3", twips(120, 4200, 2775, 495), QString(),
        exerciseFont(ExerciseFace::sansSerif, 12), Qt::black, Qt::white);
    suffixLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    suffixLabel_->hide();
    answerBox_ = makeTextBox(form, "Text1", twips(3000, 4200, 3015, 495), exerciseFont(ExerciseFace::serif, 13.5));
    setTextColour(answerBox_, Qt::black);
    answerBox_->setAccessibleName(QStringLiteral("Modal form"));
    nextButton_ = systemButton(form, "Command2", twips(3840, 4800, 1215, 495), QStringLiteral("&Next"), 9.75);
    plusButton_ = makeButton(form, "Command9", twips(7320, 4800, 735, 495), QStringLiteral("&Plus"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    keyTableButton_ = makeButton(form, "Command11", twips(120, 5280, 735, 495), QStringLiteral("&Char"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    keyTableLabel_ = makeBoxedLabel(form, "Label6", twips(960, 5400, 8175, 375), hungarianKeyTable,
        exerciseFont(ExerciseFace::sansSerif, 12), QColor(0x80, 0x40, 0x00), Qt::white);
    keyTableLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    keyTableLabel_->hide();
    pictureBox_ = place(new QWidget(form), "Picture1", twips(2160, 3960, 735, 735));
    setBackColour(pictureBox_, Qt::white);
    pictureBox_->setAutoFillBackground(true);
    pictureBox_->hide();
    onTopAction_ = addOnTopMenu(menuBar(), this);

    setDefaultButton(nextButton_);
    allowLineBreaks(answerBox_);
    answerBox_->installEventFilter(new HungarianKeyFilter(answerBox_));
    answerBox_->installEventFilter(this);
    followNewestEntry(logBox_);
    connect(startButton_, &QPushButton::clicked, this, &ModalFormWindow::startDrill);
    connect(nextButton_, &QPushButton::clicked, this, &ModalFormWindow::acceptAnswer);
    connect(solutionButton_, &QPushButton::clicked, this, &ModalFormWindow::showSolution);
    connect(plusButton_, &QPushButton::clicked, this, &ModalFormWindow::chooseExtendedSet);
    connect(exercise1Button_, &QPushButton::clicked, this, &ModalFormWindow::chooseExercise1);
    connect(keyTableButton_, &QPushButton::clicked, this, &ModalFormWindow::toggleKeyTable);
    connect(helpButton_, &QPushButton::clicked, this, &ModalFormWindow::showHelp);
    finishDesign();
}

void ModalFormWindow::load()
{
    centerForm(this);
    onTopAction_->trigger();
    setWindowTitle(drill_.windowCaption());
    drill_.load();
}

bool ModalFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the answer box puts the caret after its text, nothing selected.
    if (watched == answerBox_ && event->type() == QEvent::FocusIn)
        answerBox_->moveCursor(QTextCursor::End);
    return Form::eventFilter(watched, event);
}

void ModalFormWindow::startDrill()
{
    showReaction(drill_.start());
}

void ModalFormWindow::acceptAnswer()
{
    showReaction(drill_.next(answerBox_->toPlainText()));
}

void ModalFormWindow::showSolution()
{
    showReaction(drill_.solution());
}

void ModalFormWindow::showHelp()
{
    showReaction(drill_.help());
}

void ModalFormWindow::chooseExtendedSet()
{
    showReaction(drill_.chooseExtendedSet());
}

void ModalFormWindow::chooseExercise1()
{
    showReaction(drill_.chooseExercise1());
}

void ModalFormWindow::toggleKeyTable()
{
    if (keyTableLabel_->isVisible()) {
        keyTableLabel_->hide();
        return;
    }
    keyTableLabel_->show();
    if (answerBox_->isVisible())
        focusAnswerBox();
}

void ModalFormWindow::showReaction(const ModalFormReaction& reaction)
{
    if (reaction.clearLog)
        logBox_->clear();
    if (!reaction.logEntry.isEmpty())
        appendToEnd(logBox_, reaction.logEntry);
    if (reaction.showHeading) {
        suffixLabel_->show();
        pictureBox_->hide();
        suffixLabel_->setText(QStringLiteral("-hat/-het"));
        exerciseNumberLabel_->setText(QStringLiteral("1."));
        taskLabel_->setText(exerciseCaption);
    }
    if (reaction.clearItem) {
        answerBox_->clear();
        setPrompt(promptLabel_, answerBox_, QString());
    }
    if (reaction.focusAnswerBoxOnClear)
        focusAnswerBox();
    if (reaction.item) {
        answerBox_->setPlainText(reaction.item->answerText);
        setPrompt(promptLabel_, answerBox_, reaction.item->prompt);
        // Out of the answer box and in again: entering it puts the caret
        // after the pre-fill.
        helpButton_->setFocus();
        focusAnswerBox();
    }
    if (reaction.beep)
        notifier_.beep();
    if (reaction.message)
        notifier_.message(reaction.message->text, reaction.message->style, reaction.message->title);
    if (reaction.nextEnabled)
        nextButton_->setEnabled(*reaction.nextEnabled);
    if (reaction.startEnabled)
        startButton_->setEnabled(*reaction.startEnabled);
    if (!reaction.startCaption.isEmpty())
        setButtonCaption(startButton_, reaction.startCaption);
    if (reaction.plusInvitationVisible) {
        plusInvitationLabel_->setVisible(*reaction.plusInvitationVisible);
        plusButton_->setVisible(*reaction.plusInvitationVisible);
    }
    if (reaction.enableOtherExercises) {
        for (QPushButton* button : { exercise2Button_, exercise3Button_, exercise5Button_ })
            button->setEnabled(true);
        exercise1Button_->setEnabled(false);
    }
    if (reaction.focusStartButton)
        startButton_->setFocus();
    if (reaction.focusAnswerBox)
        focusAnswerBox();
}

void ModalFormWindow::focusAnswerBox()
{
    answerBox_->setFocus();
}
