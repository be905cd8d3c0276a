#include "exercises/exercise_window.h"

#include "common/controls.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/twips.h"
#include "drills/program_state.h"
#include "exercises/exercise_voice.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

QString spokenReturnKeySentence()
{
    //: Spoken to a screen reader after the key table.
    return ExerciseWindow::tr("Escape goes back to where you type.");
}

QString startCaption(StartCaption caption)
{
    switch (caption) {
    case StartCaption::start:
        return ExerciseWindow::tr("&Start");
    case StartCaption::restart:
        return ExerciseWindow::tr("&Restart");
    case StartCaption::startAfterSwitch:
        //: Start's caption after a switch between exercises 2 and 3: the trailing "&" marks no key, as in the program's
        //: own caption. Keep the key of "&Start".
        return ExerciseWindow::tr("&Start&");
    }
    Q_UNREACHABLE();
}

QString headerCaption(HeaderButton role, const ExerciseWindowDesign& design)
{
    switch (role) {
    case HeaderButton::start:
        return startCaption(StartCaption::start);
    case HeaderButton::solution:
        return ExerciseWindow::tr(design.solutionCaption);
    case HeaderButton::help:
        return ExerciseWindow::tr("&Help");
    case HeaderButton::exit:
        return ExerciseWindow::tr("&Exit");
    }
    Q_UNREACHABLE();
}

bool enteredByKey(const QFocusEvent& focus)
{
    const Qt::FocusReason reason = focus.reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void putCaretAtEnd(QObject* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->end(false);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->moveCursor(QTextCursor::End);
}

// The header bar's buttons and the jump buttons stand on the top edge, the
// spare buttons below them.
QRect jumpButtonPlace(std::size_t index, int top)
{
    return twips(6840 + 600 * int(index), top, 615, 495);
}

}  // namespace

ExerciseWindow::ExerciseWindow(const ExerciseWindowDesign& design, const ProgramState& program, Notifier& notifier)
    : Form(design.name, design.size), program_(program), notifier_(notifier)
{
    voice_ = new ExerciseVoice(this, [this] {
        return std::vector<const QPushButton*> { startButton_, solutionButton_, helpButton_, nextButton_,
            keyTableButton_, exitButton_ };
    });
    if (design.title)
        setWindowTitle(QString::fromLatin1(design.title));
    setBackColour(this, QColor(design.backColour));
    setFont(exerciseFont(ExerciseFace::sansSerif, design.fontPoints));
    addHeaderBar(design);
    onTopAction_ = addOnTopMenu(menuBar(), this);
    // The window shown anew reads as it did; what changed is told. Opening
    // keeps the window on top unasked, with the window not yet shown.
    connect(onTopAction_, &QAction::triggered, this, [this](bool onTop) {
        if (!isVisible())
            return;
        //: Spoken to a screen reader after the menu item "On Top" has put its check mark.
        const QString kept = tr("Kept on top of other windows.");
        //: Spoken to a screen reader after the menu item "On Top" has taken its check mark away.
        const QString notKept = tr("No longer kept on top.");
        announce(onTop ? kept : notKept);
    });
    connect(startButton_, &QPushButton::clicked, this, &ExerciseWindow::startDrill);
    connect(solutionButton_, &QPushButton::clicked, this, &ExerciseWindow::showSolution);
    connect(helpButton_, &QPushButton::clicked, this, &ExerciseWindow::showHelp);
    connect(
        new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &ExerciseWindow::tellSpokenTask);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
        &ExerciseWindow::returnToTyping);
}

void ExerciseWindow::addHeaderBar(const ExerciseWindowDesign& design)
{
    for (std::size_t i = 0; i < design.headerButtons.size(); ++i) {
        const auto [role, name] = design.headerButtons[i];
        const int width = design.headerButtonWidth;
        const ButtonColour colour = role == HeaderButton::help ? ButtonColour::button : design.headerColour;
        QPushButton* button
            = addButton(name, twips(int(i) * (width - 15), 0, width, 495), headerCaption(role, design), 9.75, colour);
        switch (role) {
        case HeaderButton::start:
            startButton_ = button;
            break;
        case HeaderButton::solution:
            solutionButton_ = button;
            break;
        case HeaderButton::help:
            helpButton_ = button;
            break;
        case HeaderButton::exit:
            exitButton_ = button;
            break;
        }
    }
    jumpLabel_
        = addWhiteLabel("Label4", design.jumpLabel, tr("Go to exercise:"), exerciseFont(ExerciseFace::arial, 12));
    jumpLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPushButton** jumps[] = { &exercise1Button_, &exercise2Button_, &exercise3Button_, &exercise5Button_ };
    for (std::size_t i = 0; i < exerciseNumbers.size(); ++i) {
        *jumps[i] = addButton(design.jumpButtons[i], jumpButtonPlace(i, 0),
            QStringLiteral("&%1").arg(exerciseNumbers[i]), 13.5, design.headerColour);
    }
    for (std::size_t i = 0; i < design.spareJumpButtons.size(); ++i) {
        if (!design.spareJumpButtons[i])
            continue;
        QPushButton* spare
            = addButton(design.spareJumpButtons[i], jumpButtonPlace(i, 480), QString(), 13.5, design.headerColour);
        spare->hide();
        spareJumpButtons_.push_back(spare);
    }
}

void ExerciseWindow::addTaskLabel(const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    taskLabel_ = addWhiteLabel(name, rect, caption, font);
}

QPushButton* ExerciseWindow::addButton(
    const char* name, const QRect& rect, const QString& caption, qreal points, ButtonColour colour)
{
    QPushButton* button = makeButton(client(), name, rect, caption, exerciseFont(ExerciseFace::sansSerif, points));
    if (colour == ButtonColour::systemWindow)
        setBackColour(button, QApplication::palette().color(QPalette::Base));
    return button;
}

QLabel* ExerciseWindow::addWhiteLabel(const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    QLabel* label = makeLabel(client(), name, rect, caption, font);
    setTextColour(label, Qt::white);
    return label;
}

void ExerciseWindow::addNextButton(const char* name, const QRect& rect, ButtonColour colour)
{
    nextButton_ = addButton(name, rect, tr("&Next"), 9.75, colour);
    setDefaultButton(nextButton_);
    connect(nextButton_, &QPushButton::clicked, this, &ExerciseWindow::acceptAnswer);
}

QString ExerciseWindow::rightAnswersName()
{
    //: What a screen reader calls the log of right answers.
    return tr("Right answers");
}

void ExerciseWindow::addPlusInvitation(const PlusOfferDesign& design)
{
    plusInvitationLabel_ = makeBoxedLabel(client(), design.invitationName, design.invitation, tr(design.invitationText),
        exerciseFont(ExerciseFace::sansSerif, design.points), QColor(design.text), QColor(design.back));
    plusInvitationLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void ExerciseWindow::addPlusButton(const PlusOfferDesign& design)
{
    //: The button that chooses the extended variant: about 50 to 65 pixels wide.
    plusButton_ = addButton(design.buttonName, design.button, tr("&Plus"));
    connect(plusButton_, &QPushButton::clicked, this, [this] {
        chooseExtendedSet();
        //: Spoken to a screen reader after "Plus". %1 is the access key of Start, such as "Alt+S".
        announce(tr("The extended variant is chosen; %1 starts it.").arg(voice_->startKey()));
    });
}

void ExerciseWindow::addKeyTable(const KeyTableDesign& design)
{
    //: The button that shows the key table for the accented letters: about 50 to 57 pixels wide.
    keyTableButton_ = addButton(design.buttonName, design.button, tr("&Char"));
    keyTableLabel_ = makeBoxedLabel(client(), design.labelName, design.label, hungarianKeyTable,
        exerciseFont(design.face, design.points), QColor(design.text), QColor(design.back));
    keyTableLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    keyTableLabel_->hide();
    connect(keyTableButton_, &QPushButton::clicked, this, &ExerciseWindow::toggleKeyTable);
}

void ExerciseWindow::putCaretAtEndOnEntry(QWidget* box)
{
    caretAtEndBoxes_.insert(box);
    box->installEventFilter(this);
}

void ExerciseWindow::keepCaretOnEntry(QLineEdit* box)
{
    caretKeepingBoxes_.insert(box);
    box->installEventFilter(this);
}

void ExerciseWindow::load()
{
    centreForm(this);
    onTopAction_->trigger();
    loadDrill();
}

void ExerciseWindow::toggleKeyTable()
{
    if (keyTableLabel_->isVisible()) {
        keyTableLabel_->hide();
        return;
    }
    keyTableLabel_->show();
    keyTableShown();
    announce(spokenHungarianKeyTable() + QLatin1Char(' ') + spokenReturnKeySentence());
}

void ExerciseWindow::returnToTyping()
{
    if (QWidget* box = control(ControlRole::answerBox))
        box->setFocus(Qt::OtherFocusReason);
}

QPushButton* ExerciseWindow::jumpButton(int exercise) const
{
    return forExercise(exercise, std::array { exercise1Button_, exercise2Button_, exercise3Button_, exercise5Button_ });
}

// The window's own controls in these roles are the window's to answer for.
QWidget* ExerciseWindow::control(ControlRole role) const
{
    switch (role) {
    case ControlRole::exercise1Button:
        return exercise1Button_;
    case ControlRole::exercise2Button:
        return exercise2Button_;
    case ControlRole::exercise3Button:
        return exercise3Button_;
    case ControlRole::exercise5Button:
        return exercise5Button_;
    case ControlRole::exitButton:
        return exitButton_;
    case ControlRole::taskLabel:
        return taskLabel_;
    case ControlRole::promptLabel:
    case ControlRole::exerciseNumberLabel:
    case ControlRole::suffixLabel:
    case ControlRole::answerBox:
        return nullptr;
    }
    Q_UNREACHABLE();
}

void ExerciseWindow::offerPlus(bool offered)
{
    plusInvitationLabel_->setVisible(offered);
    plusButton_->setVisible(offered);
}

void ExerciseWindow::enableJumpsExcept(int ownExercise)
{
    for (int exercise : exerciseNumbers)
        jumpButton(exercise)->setEnabled(exercise != ownExercise);
    for (QPushButton* spare : spareJumpButtons_)
        spare->setEnabled(true);
}

void ExerciseWindow::showSharedChanges(const SharedChanges& changes)
{
    if (changes.nextEnabled)
        nextButton_->setEnabled(*changes.nextEnabled);
    if (changes.enterClicksNext)
        setDefaultButton(*changes.enterClicksNext ? nextButton_ : nullptr);
    if (changes.startEnabled)
        startButton_->setEnabled(*changes.startEnabled);
    if (changes.startCaption)
        setButtonCaption(startButton_, startCaption(*changes.startCaption));
    if (changes.plusOffered)
        offerPlus(*changes.plusOffered);
    if (changes.ownExercise)
        enableJumpsExcept(*changes.ownExercise);
    switch (changes.focus) {
    case FocusTarget::unchanged:
        break;
    case FocusTarget::startButton:
        startButton_->setFocus();
        break;
    case FocusTarget::answerBox:
        // Exercise 5 has none: its gaps take the focus by rules of their own.
        if (QWidget* box = control(ControlRole::answerBox))
            box->setFocus();
        break;
    }
}

void ExerciseWindow::showExerciseTitle(int exercise)
{
    setWindowTitle(program_.appTitle + QStringLiteral(": %1.").arg(exercise));
}

void ExerciseWindow::beep()
{
    notifier_.beep();
}

void ExerciseWindow::setSpokenTask(int exercise, const QString& task, const QString& howTo)
{
    voice_->setTask(exercise, task, howTo);
}

void ExerciseWindow::tellSpokenTask()
{
    voice_->say(voice_->task());
}

QString ExerciseWindow::spokenTask() const
{
    return voice_->task();
}

void ExerciseWindow::announce(const SpokenText& text)
{
    voice_->say(text);
}

void ExerciseWindow::showPrompt(QLabel* prompt, const QString& shown, const SpokenText& spoken)
{
    voice_->setItem(spoken.isEmpty() ? SpokenText(shown.trimmed()) : spoken);
    setPrompt(prompt, control(ControlRole::answerBox), shown, voice_->item().joined());
}

namespace {

bool isBox(Heard heard)
{
    return heard == Heard::warningBox || heard == Heard::messageBox;
}

}  // namespace

// The verdict on the answer is told before anything changes; the task once
// the window shows it; the item once it is in the answer box, and the restart
// key once Start has its caption. A box stops the telling: it is passed as it
// shows.
void ExerciseWindow::tellReady(HeardQueue& heard, ReactionStage stage)
{
    const auto readyAt = [](Heard what) {
        switch (what) {
        case Heard::rightAnswer:
        case Heard::rightAnswerComesAgain:
            return ReactionStage::started;
        case Heard::task:
            return ReactionStage::changesMade;
        case Heard::item:
        case Heard::restartKey:
        case Heard::warningBox:
        case Heard::messageBox:
            return ReactionStage::over;
        }
        Q_UNREACHABLE();
    };
    while (!heard.empty() && !isBox(heard.front().what) && readyAt(heard.front().what) <= stage) {
        const QWidget* box = control(ControlRole::answerBox);
        // Exercise 5 has no answer box, and no item that is told.
        if (heard.front().what != Heard::item || box)
            voice_->tell(heard.front().what, box ? boxText(box) : QString());
        heard.pop_front();
    }
}

void ExerciseWindow::showBox(const DrillMessage& message, HeardQueue& heard)
{
    Q_ASSERT(!heard.empty() && isBox(heard.front().what));
    if (!heard.empty())
        heard.pop_front();
    notifier_.message(message.text, message.style, message.title);
}

void ExerciseWindow::showTidyingStep(const TidyingStep& step, HeardQueue& heard)
{
    if (step.answerText)
        setBoxText(control(ControlRole::answerBox), *step.answerText);
    if (step.beep)
        beep();
    if (step.warning)
        showBox(*step.warning, heard);
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && caretKeepingBoxes_.contains(watched)
        && enteredByKey(*static_cast<QFocusEvent*>(event))) {
        // A single-line box selects all of its text as Tab enters it; the
        // same entry for any other reason keeps the caret.
        QFocusEvent keepingTheCaret(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &keepingTheCaret);
        return true;
    }
    if (event->type() == QEvent::FocusIn && caretAtEndBoxes_.contains(watched)) {
        putCaretAtEnd(watched);
        // The box itself places the caret once the focus has come: a click
        // where it was pressed, a single-line box entered by Tab selects all.
        // So the caret goes to the end again after that.
        QMetaObject::invokeMethod(watched, [watched] { putCaretAtEnd(watched); }, Qt::QueuedConnection);
    }
    return Form::eventFilter(watched, event);
}
