#include "exercises/gap_text/gap_text_window.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const QColor grey(0x80, 0x80, 0x80);
const QColor openGapText(0x00, 0x00, 0xFF);
const QColor doneGapBack(0x00, 0xFF, 0xFF);

QPushButton* systemButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, qreal points)
{
    QPushButton* button = makeButton(parent, name, rect, caption, exerciseFont(ExerciseFace::sansSerif, points));
    setBackColour(button, QApplication::palette().color(QPalette::Base));
    return button;
}

// A box of the text: one line high, its text centred unless told otherwise.
QPlainTextEdit* textBox(QWidget* parent, const QString& name, const TextPlace& place, Qt::Alignment alignment)
{
    QPlainTextEdit* box = makeTextBox(parent, qPrintable(name),
        twips(place.left, place.top, place.width, textBoxHeight), exerciseFont(ExerciseFace::serif, 12));
    box->document()->setDefaultTextOption(QTextOption(alignment));
    box->document()->setDocumentMargin(2);
    box->setPlainText(QString::fromUtf16(place.text));
    return box;
}

// A gap's colours hold in every state of the box, disabled included.
void setGapColours(QPlainTextEdit* gap, const QColor& text, const QColor& back)
{
    QPalette palette = gap->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, back);
    }
    gap->setPalette(palette);
}

void setGapLook(QPlainTextEdit* gap, GapTextReaction::Look look)
{
    switch (look) {
    case GapTextReaction::Look::designed:
        setGapColours(gap, Qt::black, Qt::white);
        break;
    case GapTextReaction::Look::open:
        setGapColours(gap, openGapText, Qt::white);
        break;
    case GapTextReaction::Look::done:
        setGapColours(gap, Qt::black, doneGapBack);
        break;
    }
}

// A move of the focus between the window's own controls; not its return from a
// message box, a menu or another window.
bool movedWithinTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

const QString personQuestion = QStringLiteral("Ki?");

}  // namespace

GapTextWindow::GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier)
    : Form("d5", twipsSize(9210, 5880)), drill_(state, program), notifier_(notifier)
{
    setBackColour(this, grey);
    setFont(exerciseFont(ExerciseFace::sansSerif, 12));
    QWidget* form = client();

    startButton_ = systemButton(form, "Command1", twips(0, 0, 1095, 495), QStringLiteral("&Start"), 9.75);
    solutionButton_ = systemButton(form, "Command4", twips(1080, 0, 1095, 495), QStringLiteral("S&olution"), 9.75);
    helpButton_ = makeButton(form, "Command9", twips(2160, 0, 1095, 495), QStringLiteral("&Help"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    exitButton_ = systemButton(form, "Command3", twips(3240, 0, 1095, 495), QStringLiteral("&Exit"), 9.75);
    jumpLabel_ = makeLabel(form, "Label4", twips(4800, 120, 1935, 375), QStringLiteral("Go to exercise:"),
        exerciseFont(ExerciseFace::arial, 12));
    jumpLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(jumpLabel_, Qt::white);
    exercise1Button_ = systemButton(form, "Command5", twips(6840, 0, 615, 495), QStringLiteral("&1"), 13.5);
    exercise2Button_ = systemButton(form, "Command6", twips(7440, 0, 615, 495), QStringLiteral("&2"), 13.5);
    exercise3Button_ = systemButton(form, "Command7", twips(8040, 0, 615, 495), QStringLiteral("&3"), 13.5);
    exercise5Button_ = systemButton(form, "Command11", twips(8640, 0, 615, 495), QStringLiteral("&5"), 13.5);
    spareJumpButtons_ = {
        systemButton(form, "Command8", twips(6840, 480, 615, 495), QString(), 13.5),
        systemButton(form, "Command12", twips(7440, 480, 615, 495), QString(), 13.5),
        systemButton(form, "Command13", twips(8040, 480, 615, 495), QString(), 13.5),
        systemButton(form, "Command14", twips(8640, 480, 615, 495), QString(), 13.5),
    };
    for (QPushButton* spare : spareJumpButtons_)
        spare->hide();
    taskLabel_ = makeLabel(form, "Label2", twips(240, 600, 5175, 375),
        QStringLiteral("5  Put in the missing words and suffexes."), exerciseFont(ExerciseFace::sansSerif, 12));
    setTextColour(taskLabel_, Qt::white);
    personBox_ = place(new QComboBox(form), "Combo1", twips(5280, 600, 1455, 420));
    personBox_->setEditable(true);
    personBox_->setInsertPolicy(QComboBox::NoInsert);
    // Only a pick from the list chooses a person. An editable QComboBox has
    // two ways of its own to match typed text to an item: its completer
    // completes the text to an item as it is typed, and when its line edit
    // finishes editing (on leaving it) it makes an item whose text matches the
    // typed text the current one and reports it as activated. Both are cut.
    // (Return never reaches the line edit: the window takes it as Enter.)
    personBox_->setCompleter(nullptr);
    QObject::disconnect(personBox_->lineEdit(), &QLineEdit::editingFinished, personBox_, nullptr);
    personBox_->setFont(exerciseFont(ExerciseFace::sansSerif, 12));
    setBackColour(personBox_, QColor(0x00, 0xC0, 0x00));
    setBackColour(personBox_->lineEdit(), QColor(0x00, 0xC0, 0x00));
    personBox_->setEditText(personQuestion);
    personBox_->setAccessibleName(QStringLiteral("Person"));
    personBox_->lineEdit()->setAccessibleName(QStringLiteral("Person"));

    for (const TextPlace& place : textLayout) {
        if (place.kind == TextBoxKind::gap) {
            QPlainTextEdit* gap = textBox(form, QStringLiteral("Text1_%1").arg(place.index), place, Qt::AlignHCenter);
            gap->setPlainText(QString::fromUtf16(gapForms[place.index].base));
            gap->setAccessibleName(QStringLiteral("Gap %1").arg(place.index + 1));
            setGapLook(gap, GapTextReaction::Look::designed);
            gapBoxes_[place.index] = gap;
        } else if (place.index == 9) {
            auto* word = ::place(new QLineEdit(QString::fromUtf16(place.text), form), "Text2_9",
                twips(place.left, place.top, place.width, textBoxHeight));
            word->setFont(exerciseFont(ExerciseFace::serif, 12));
            word->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            wordBoxes_[place.index] = word;
        } else {
            const Qt::Alignment alignment = place.index == 4 ? Qt::AlignLeft : Qt::AlignHCenter;
            wordBoxes_[place.index] = textBox(form, QStringLiteral("Text2_%1").arg(place.index), place, alignment);
        }
        if (place.kind == TextBoxKind::word)
            wordBoxes_[place.index]->setAccessibleName(QStringLiteral("Text part %1").arg(place.index + 1));
    }

    nextButton_ = makeButton(form, "Command2", twips(3840, 4800, 1095, 495), QStringLiteral("&Next"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    keyTableButton_ = makeButton(form, "Command10", twips(240, 4920, 735, 495), QStringLiteral("&Char"),
        exerciseFont(ExerciseFace::sansSerif, 9.75));
    keyTableLabel_ = makeBoxedLabel(form, "Label3", twips(240, 5400, 8895, 375), hungarianKeyTable,
        exerciseFont(ExerciseFace::serif, 13.5), QColor(0xFF, 0xFF, 0xC0), QColor(0x40, 0x40, 0x40));
    keyTableLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    keyTableLabel_->hide();
    onTopAction_ = addOnTopMenu(menuBar(), this);

    // The gaps are the first stops of the tab order, in their own order.
    std::vector<QWidget*> tabOrder(gapBoxes_.begin(), gapBoxes_.end());
    tabOrder.insert(tabOrder.end(),
        { startButton_, solutionButton_, exercise1Button_, exercise2Button_, exercise3Button_, spareJumpButtons_[0],
            exitButton_, nextButton_, helpButton_, keyTableButton_ });
    tabOrder.insert(tabOrder.end(), wordBoxes_.begin(), wordBoxes_.begin() + 14);
    tabOrder.insert(tabOrder.end(),
        { personBox_, exercise5Button_, spareJumpButtons_[1], spareJumpButtons_[2], spareJumpButtons_[3] });
    tabOrder.insert(tabOrder.end(), wordBoxes_.begin() + 14, wordBoxes_.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    setDefaultButton(nextButton_);
    for (QPlainTextEdit* gap : gapBoxes_) {
        gap->installEventFilter(new HungarianKeyFilter(gap));
        gap->installEventFilter(this);
    }
    connect(personBox_, &QComboBox::activated, this, [this](int index) { choosePerson(personBox_->itemText(index)); });
    connect(startButton_, &QPushButton::clicked, this, &GapTextWindow::startDrill);
    connect(nextButton_, &QPushButton::clicked, this, &GapTextWindow::acceptAnswer);
    connect(solutionButton_, &QPushButton::clicked, this, &GapTextWindow::showSolution);
    connect(helpButton_, &QPushButton::clicked, this, &GapTextWindow::showHelp);
    connect(keyTableButton_, &QPushButton::clicked, this, &GapTextWindow::toggleKeyTable);
    finishDesign();
}

void GapTextWindow::load()
{
    centerForm(this);
    onTopAction_->trigger();
    showReaction(drill_.load());
}

void GapTextWindow::choosePerson(const QString& picked)
{
    showReaction(drill_.choosePerson(picked));
}

void GapTextWindow::startDrill()
{
    showReaction(drill_.start());
}

void GapTextWindow::acceptAnswer()
{
    showReaction(drill_.next(gapBoxes_[drill_.currentGap()]->toPlainText()));
}

void GapTextWindow::showSolution()
{
    showReaction(drill_.solution());
}

void GapTextWindow::showHelp()
{
    showReaction(drill_.help());
}

void GapTextWindow::toggleKeyTable()
{
    keyTableLabel_->setVisible(!keyTableLabel_->isVisible());
}

bool GapTextWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (std::find(gapBoxes_.begin(), gapBoxes_.end(), watched) == gapBoxes_.end())
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!returningToWrongGap_ && movedWithinTheWindow(reason))
            queueGapFocus();
    } else if (event->type() == QEvent::KeyPress) {
        drill_.keyPressedInGap(static_cast<QKeyEvent*>(event)->key());
    }
    return Form::eventFilter(watched, event);
}

// The reaction to the focus arriving in a gap runs after the reaction that
// moved it there has finished, once however many ways the move was noticed.
void GapTextWindow::queueGapFocus()
{
    if (gapFocusQueued_)
        return;
    gapFocusQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            gapFocusQueued_ = false;
            settleGapFocus();
        },
        Qt::QueuedConnection);
}

// The test of the gap left may move the focus again; the gap that has it once
// the test is over becomes the current one.
void GapTextWindow::settleGapFocus()
{
    showReaction(drill_.gapEntered(gapBoxes_[drill_.currentGap()]->toPlainText()));
    const auto focused = std::find(gapBoxes_.begin(), gapBoxes_.end(), QApplication::focusWidget());
    // Where the focus has left the gaps meanwhile, the current gap stays.
    if (focused == gapBoxes_.end())
        return;
    showReaction(drill_.focusSettledIn(int(focused - gapBoxes_.begin())));
}

void GapTextWindow::showReaction(const GapTextReaction& reaction)
{
    if (reaction.personList) {
        personBox_->addItems(*reaction.personList);
        personBox_->setCurrentIndex(-1);
        personBox_->setEditText(personQuestion);
    }
    for (const GapTextReaction::GapChange& change : reaction.gapChanges)
        showGapChange(change);
    // The drill writes only the words that are boxes like the gaps.
    for (const GapTextReaction::WordChange& change : reaction.wordChanges)
        static_cast<QPlainTextEdit*>(wordBoxes_[change.word])->setPlainText(change.text);
    if (!reaction.windowCaption.isEmpty())
        setWindowTitle(reaction.windowCaption);
    if (!reaction.taskCaption.isEmpty())
        taskLabel_->setText(reaction.taskCaption);
    if (reaction.beep)
        notifier_.beep();
    if (reaction.message)
        notifier_.message(reaction.message->text, reaction.message->style, reaction.message->title);
    if (!reaction.startCaption.isEmpty())
        setButtonCaption(startButton_, reaction.startCaption);
    if (reaction.focus)
        moveFocus(*reaction.focus);
    if (reaction.caretToEndOf)
        putCaretAtEnd(*reaction.caretToEndOf);
}

void GapTextWindow::showGapChange(const GapTextReaction::GapChange& change)
{
    QPlainTextEdit* gap = gapBoxes_[change.gap];
    if (change.look)
        setGapLook(gap, *change.look);
    if (change.enabled)
        gap->setEnabled(*change.enabled);
    if (change.text)
        gap->setPlainText(*change.text);
    if (change.caretToEnd)
        putCaretAtEnd(change.gap);
}

void GapTextWindow::moveFocus(const GapTextReaction::Focus& focus)
{
    QPlainTextEdit* gap = gapBoxes_[focus.gap];
    switch (focus.move) {
    case GapTextReaction::FocusMove::put:
        gap->setFocus();
        break;
    case GapTextReaction::FocusMove::enter:
        focusGap(focus.gap);
        break;
    case GapTextReaction::FocusMove::returnUntested:
        returningToWrongGap_ = true;
        gap->setFocus();
        returningToWrongGap_ = false;
        break;
    case GapTextReaction::FocusMove::returnTested:
        gap->setFocus();
        queueGapFocus();
        break;
    }
}

void GapTextWindow::putCaretAtEnd(int gap)
{
    gapBoxes_[gap]->moveCursor(QTextCursor::End);
}

// Puts the focus into a gap; the gap's focus reaction follows, also when the
// gap had the focus already.
void GapTextWindow::focusGap(int gap)
{
    if (gapBoxes_[gap]->hasFocus())
        QMetaObject::invokeMethod(this, &GapTextWindow::settleGapFocus, Qt::QueuedConnection);
    else
        gapBoxes_[gap]->setFocus();
}
