#include "exercises/gap_text/gap_text_window.h"

#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/one_line_text_box.h"
#include "common/text_language.h"
#include "common/twips.h"
#include "exercises/gap_text/gap_sentences.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

const QColor openGapText(0x00, 0x00, 0xFF);
const QColor doneGapBack(0x00, 0xFF, 0xFF);

const ExerciseWindowDesign design {
    .name = "d5",
    .size = twipsSize(9210, 5880),
    .backColour = 0x808080,
    .fontPoints = 12,
    .headerButtons = { { { HeaderButton::start, "Command1" }, { HeaderButton::solution, "Command4" },
        { HeaderButton::help, "Command9" }, { HeaderButton::exit, "Command3" } } },
    .headerButtonWidth = 1095,
    .solutionCaption = QT_TRANSLATE_NOOP("ExerciseWindow", "S&olution"),
    .jumpLabel = twips(4800, 120, 1935, 375),
    .jumpButtons = { "Command5", "Command6", "Command7", "Command11" },
    .spareJumpButtons = { "Command8", "Command12", "Command13", "Command14" },
    .headerColour = ButtonColour::systemWindow,
};

const KeyTableDesign keyTable {
    .buttonName = "Command10",
    .button = twips(240, 4920, 735, 495),
    .labelName = "Label3",
    .label = twips(240, 5400, 8895, 375),
    .face = ExerciseFace::serif,
    .points = 13.5,
    .text = 0xFFFFC0,
    .back = 0x404040,
};

// A box of the text: one line high, its text centred unless told otherwise.
OneLineTextBox* textBox(QWidget* parent, const QString& name, const TextPlace& place, Qt::Alignment alignment)
{
    auto* box = ::place(
        new OneLineTextBox(parent), qPrintable(name), twips(place.left, place.top, place.width, textBoxHeight));
    box->setFont(exerciseFont(ExerciseFace::serif, 12));
    box->setAlignment(alignment | Qt::AlignTop);
    box->setPlainText(QString::fromUtf16(place.text));
    setTextLanguage(box, QLocale::Hungarian);
    return box;
}

// A gap's colours hold in every state of the box, disabled included.
void setGapColours(OneLineTextBox* gap, const QColor& text, const QColor& back)
{
    QPalette palette = gap->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, back);
    }
    gap->setPalette(palette);
}

void setGapLook(OneLineTextBox* gap, GapTextChanges::Look look)
{
    switch (look) {
    case GapTextChanges::Look::designed:
        setGapColours(gap, Qt::black, Qt::white);
        break;
    case GapTextChanges::Look::open:
        setGapColours(gap, openGapText, Qt::white);
        break;
    case GapTextChanges::Look::done:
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

// The fixed words built unlike the others: one is a single-line box, one
// stands at the left of its box.
constexpr int singleLineWord = 9;
constexpr int leftAlignedWord = 4;
// The tab order passes the fixed words before this one ahead of the person
// list, the others after the spare jump buttons.
constexpr std::ptrdiff_t firstWordAfterPersonBox = 14;

// Keys that arrive as presses of their own but type nothing alone.
bool typesNothingAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// Whether a key pressed in a gap counts as typing there. Tab and Shift+Tab
// only leave the gap; an Alt chord types nothing.
bool typesInGap(const QKeyEvent& key)
{
    return !Form::isAltChord(key) && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab
        && !typesNothingAlone(key.key());
}

// What a screen reader hears besides what the window shows.
QString spokenExerciseTask()
{
    return GapTextWindow::tr("Put in the missing words and suffixes.");
}

// "%1" stands for Start's key.
QString spokenHowTo()
{
    //: Spoken to a screen reader after exercise 5's task. %1 is the access key of Start, such as "Alt+S".
    return GapTextWindow::tr("First choose the person in the list \"Ki?\": from the first gap, press Shift+Tab six "
                             "times, then pick with the arrow keys. %1 starts; fill each gap and press Enter.");
}

QString spokenPersonBox()
{
    return GapTextWindow::tr("Person");
}

QString spokenGapMarker()
{
    //: Spoken to a screen reader in the gap's sentence, where the gap stands.
    return GapTextWindow::tr("(gap)");
}

// What a gap holds, or that it is empty.
QString spokenGapContent(const QString& held)
{
    //: Spoken to a screen reader after a gap's sentence. %1 is what the gap holds: Hungarian.
    return held.isEmpty() ? GapTextWindow::tr("In the gap: nothing.") : GapTextWindow::tr("In the gap: %1.").arg(held);
}

}  // namespace

GapTextWindow::GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier)
    : ExerciseWindow(design, program, notifier), drill_(state, program)
{
    //: The heading of exercise 5 as its window opens: one line of 345 pixels, with the person list right after it.
    //: "suffexes" and the two spaces after "5" are the program's own, kept on purpose.
    addTaskLabel("Label2", twips(240, 600, 5175, 375), tr("5  Put in the missing words and suffexes."),
        exerciseFont(ExerciseFace::sansSerif, 12));
    addPersonBox();
    for (const TextPlace& place : textLayout) {
        if (place.kind == TextBoxKind::gap)
            addGap(place);
        else
            addFixedWord(place);
    }
    addNextButton("Command2", twips(3840, 4800, 1095, 495));
    addKeyTable(keyTable);
    orderTabStops();
    for (OneLineTextBox* gap : gapBoxes_) {
        gap->installEventFilter(new HungarianKeyFilter(gap));
        gap->installEventFilter(this);
    }
    connect(personBox_, &QComboBox::activated, this, [this](int index) { choosePerson(personBox_->itemText(index)); });
    finishDesign();
}

void GapTextWindow::addPersonBox()
{
    personBox_ = place(new QComboBox(client()), "Combo1", twips(5280, 600, 1455, 420));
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
    personBox_->setAccessibleName(spokenPersonBox());
    personBox_->lineEdit()->setAccessibleName(spokenPersonBox());
    setTextLanguage(personBox_->lineEdit(), QLocale::Hungarian);
    // Under Linux a combo box's accessible name is its text ("Ki?"); a
    // screen reader names the box after the label it is the buddy of.
    auto* personLabel = new QLabel(spokenPersonBox(), client());
    personLabel->setObjectName(QStringLiteral("personLabel"));
    personLabel->setBuddy(personBox_);
    personLabel->hide();
}

void GapTextWindow::addGap(const TextPlace& place)
{
    OneLineTextBox* gap = textBox(client(), QStringLiteral("Text1_%1").arg(place.index), place, Qt::AlignHCenter);
    gap->setPlainText(QString::fromUtf16(gapForms[place.index].base));
    //: What a screen reader calls a gap. %1 is its number, 1 to 24.
    gap->setAccessibleName(tr("Gap %1").arg(place.index + 1));
    setGapLook(gap, GapTextChanges::Look::designed);
    gapBoxes_[place.index] = gap;
}

void GapTextWindow::addFixedWord(const TextPlace& place)
{
    const QString name = QStringLiteral("Text2_%1").arg(place.index);
    QWidget* word = nullptr;
    if (place.index == singleLineWord) {
        auto* line = ::place(new QLineEdit(QString::fromUtf16(place.text), client()), qPrintable(name),
            twips(place.left, place.top, place.width, textBoxHeight));
        line->setFont(exerciseFont(ExerciseFace::serif, 12));
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextLanguage(line, QLocale::Hungarian);
        keepCaretOnEntry(line);
        word = line;
    } else {
        word = textBox(client(), name, place, place.index == leftAlignedWord ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    //: What a screen reader calls a fixed word of the text between the gaps. %1 is its number.
    word->setAccessibleName(tr("Text part %1").arg(place.index + 1));
    wordBoxes_[place.index] = word;
}

// The gaps are the first stops of the tab order, in their own order; the
// fixed words come after the buttons, in two runs around the person list.
void GapTextWindow::orderTabStops()
{
    const auto wordsAfterPersonBox = wordBoxes_.begin() + firstWordAfterPersonBox;
    std::vector<QWidget*> tabOrder(gapBoxes_.begin(), gapBoxes_.end());
    tabOrder.insert(tabOrder.end(),
        { startButton(), solutionButton(), jumpButton(1), jumpButton(2), jumpButton(3), spareJumpButtons()[0],
            exitButton(), nextButton(), helpButton(), keyTableButton() });
    tabOrder.insert(tabOrder.end(), wordBoxes_.begin(), wordsAfterPersonBox);
    tabOrder.insert(tabOrder.end(),
        { personBox_, jumpButton(5), spareJumpButtons()[1], spareJumpButtons()[2], spareJumpButtons()[3] });
    tabOrder.insert(tabOrder.end(), wordsAfterPersonBox, wordBoxes_.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void GapTextWindow::loadDrill()
{
    setSpokenTask(5, spokenExerciseTask(), spokenHowTo());
    tellSpokenTask();
    showReaction(drill_.load());
}

// The window has no answer box: its gaps take the focus by rules of their own.
QWidget* GapTextWindow::control(ControlRole role) const
{
    switch (role) {
    case ControlRole::promptLabel:
    case ControlRole::exerciseNumberLabel:
    case ControlRole::suffixLabel:
    case ControlRole::answerBox:
        return nullptr;
    case ControlRole::exercise1Button:
    case ControlRole::exercise2Button:
    case ControlRole::exercise3Button:
    case ControlRole::exercise5Button:
    case ControlRole::exitButton:
    case ControlRole::taskLabel:
        return ExerciseWindow::control(role);
    }
    Q_UNREACHABLE();
}

void GapTextWindow::returnToTyping()
{
    OneLineTextBox* gap = gapBoxes_[drill_.currentGap()];
    if (gap->hasFocus() || !gap->isEnabled())
        return;
    returningUntested_ = true;
    gap->setFocus(Qt::OtherFocusReason);
    returningUntested_ = false;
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

bool GapTextWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto gap = std::find(gapBoxes_.begin(), gapBoxes_.end(), watched);
    if (gap == gapBoxes_.end())
        return ExerciseWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!returningUntested_ && movedWithinTheWindow(reason)) {
            decideGapEntry();
            queueGapFocus();
        }
        describeGap(int(gap - gapBoxes_.begin()));
    } else if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason) {
        noteGapLeftForAccessKey(int(gap - gapBoxes_.begin()));
    } else if (event->type() == QEvent::KeyPress && typesInGap(*static_cast<QKeyEvent*>(event))) {
        drill_.typedInGap();
    }
    return ExerciseWindow::eventFilter(watched, event);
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

// The gap left by Tab or a click is tested as the focus arrives in another
// gap, which the screen reader reads at once. So a right answer there is told
// at once, before the screen reader hears of the move; the rest of the
// reaction is shown once the reaction that moved the focus is over. The test
// is made once, however many ways the move was noticed.
void GapTextWindow::decideGapEntry()
{
    if (gapEntry_)
        return;
    GapTextReaction reaction = drill_.gapEntered(gapBoxes_[drill_.currentGap()]->toPlainText());
    HeardQueue heard = heardQueueOf(reaction);
    tellAhead(heard);
    gapEntry_ = { std::move(reaction), std::move(heard) };
}

// The test of the gap left may move the focus again; the gap that has it once
// the test is over becomes the current one.
void GapTextWindow::settleGapFocus()
{
    decideGapEntry();
    auto [reaction, heard] = *std::exchange(gapEntry_, std::nullopt);
    showReaction(reaction, heard);
    const auto focused = std::find(gapBoxes_.begin(), gapBoxes_.end(), QApplication::focusWidget());
    // Where the focus has left the gaps meanwhile, the current gap stays.
    if (focused == gapBoxes_.end())
        return;
    showReaction(drill_.focusSettledIn(int(focused - gapBoxes_.begin())));
}

void GapTextWindow::showReaction(const GapTextReaction& reaction)
{
    HeardQueue heard = heardQueueOf(reaction);
    showReaction(reaction, heard);
}

void GapTextWindow::showReaction(const GapTextReaction& reaction, HeardQueue& heard)
{
    ExerciseWindow::showReaction(
        reaction, heard, [this](const GapTextChanges& changes) { showChanges(changes); },
        [this](const GapTextChangesAfter& changes) { showChanges(changes); });
}

void GapTextWindow::showChanges(const GapTextChanges& changes)
{
    if (changes.personList) {
        personBox_->addItems(*changes.personList);
        personBox_->setCurrentIndex(-1);
        personBox_->setEditText(personQuestion);
    }
    for (const GapTextChanges::GapChange& change : changes.gapChanges)
        showGapChange(change);
    for (const GapTextChanges::WordChange& change : changes.wordChanges)
        setBoxText(wordBoxes_[change.word], change.text);
    if (changes.showHeading) {
        showExerciseTitle(5);
        //: The heading of exercise 5 once started: one line of 345 pixels, with the person list right after it.
        //: "suffexes" is the program's own misspelling, kept on purpose.
        taskLabel()->setText(tr("5. Put in the missing words and suffexes."));
    }
}

// The gap with the focus is described anew, as what the reaction changed
// may be in its sentence.
void GapTextWindow::showChanges(const GapTextChangesAfter& changes)
{
    if (changes.focus)
        moveFocus(*changes.focus);
    if (changes.caretToEndOf)
        putCaretAtEnd(*changes.caretToEndOf);
    const auto focused = std::find(gapBoxes_.begin(), gapBoxes_.end(), QApplication::focusWidget());
    if (focused != gapBoxes_.end())
        describeGap(int(focused - gapBoxes_.begin()));
}

// A gap is heard with the sentence it stands in and what it holds. The
// description follows the texts each time the gap is entered, not as the
// learner types: a screen reader would read it out anew at each key.
void GapTextWindow::describeGap(int gap)
{
    const QString sentence = sentenceAroundGap(gap, spokenGapMarker(), [this](const TextPlace& place) {
        return place.kind == TextBoxKind::gap ? gapBoxes_[place.index]->toPlainText()
                                              : boxText(wordBoxes_[place.index]);
    });
    const QString description = sentence + QLatin1Char(' ') + spokenGapContent(gapBoxes_[gap]->toPlainText().trimmed());
    if (gapBoxes_[gap]->accessibleDescription() != description)
        gapBoxes_[gap]->setAccessibleDescription(description);
}

void GapTextWindow::showGapChange(const GapTextChanges::GapChange& change)
{
    OneLineTextBox* gap = gapBoxes_[change.gap];
    if (change.look)
        setGapLook(gap, *change.look);
    if (change.enabled)
        gap->setEnabled(*change.enabled);
    if (change.text)
        gap->setPlainText(*change.text);
    if (change.caretToEnd)
        putCaretAtEnd(change.gap);
}

void GapTextWindow::moveFocus(const GapTextChangesAfter::Focus& focus)
{
    OneLineTextBox* gap = gapBoxes_[focus.gap];
    switch (focus.move) {
    case GapTextChangesAfter::FocusMove::put:
        gap->setFocus();
        break;
    case GapTextChangesAfter::FocusMove::enter:
        focusGap(focus.gap);
        break;
    case GapTextChangesAfter::FocusMove::returnUntested:
        returningUntested_ = true;
        gap->setFocus();
        returningUntested_ = false;
        break;
    case GapTextChangesAfter::FocusMove::returnTested:
        gap->setFocus();
        queueGapFocus();
        break;
    }
}

void GapTextWindow::putCaretAtEnd(int gap)
{
    gapBoxes_[gap]->end(false);
}

// Puts the focus into a gap; the gap's focus reaction follows, also when the
// gap had the focus already. A screen reader reads a gap as the focus comes
// to it, but not one that the focus left for the button of an access key and
// came back to at once (Alt+S in Gap 1): such a gap is told, with what it now
// holds, once its focus reaction is over.
void GapTextWindow::focusGap(int gap)
{
    const bool heardAsFocused = gapLeftForAccessKey_ != gap;
    if (gapBoxes_[gap]->hasFocus())
        QMetaObject::invokeMethod(this, &GapTextWindow::settleGapFocus, Qt::QueuedConnection);
    else
        gapBoxes_[gap]->setFocus();
    if (!heardAsFocused)
        QMetaObject::invokeMethod(this, &GapTextWindow::announceFocusedGap, Qt::QueuedConnection);
}

// Only for the access key's own reaction, which runs at once.
void GapTextWindow::noteGapLeftForAccessKey(int gap)
{
    gapLeftForAccessKey_ = gap;
    QMetaObject::invokeMethod(this, [this] { gapLeftForAccessKey_.reset(); }, Qt::QueuedConnection);
}

void GapTextWindow::announceFocusedGap()
{
    const auto focused = std::find(gapBoxes_.begin(), gapBoxes_.end(), QApplication::focusWidget());
    if (focused == gapBoxes_.end())
        return;
    describeGap(int(focused - gapBoxes_.begin()));
    announce((*focused)->accessibleName() + QStringLiteral(". ") + (*focused)->accessibleDescription());
}
