#include "exercises/gap_text/gap_text_window.h"

#include "common/answer_text.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/program_state.h"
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

const QString completed
    = QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
const QString exerciseCaption = QStringLiteral("5. Put in the missing words and suffexes.");

struct Person {
    const char16_t* listEntry;  // as the person list shows it
    const char16_t* word;  // the first box of the text
    const char16_t* today;  // the second box, after Start
};
// By the person code: 0 "Mari", 1 "én", 2 "te".
constexpr std::array<Person, 3> persons { {
    { u"Mari", u"Mari", u"ma" },
    { u"én", u"(Én)", u"Ma" },
    { u"te", u"(Te)", u"Ma" },
} };

const QColor grey(0x80, 0x80, 0x80);
const QColor openGapText(0x00, 0x00, 0xFF);
const QColor doneGapBack(0x00, 0xFF, 0xFF);

QFont sansSerif(qreal points)
{
    return boldFont(QStringLiteral("MS Sans Serif"), points);
}

QFont textFont()
{
    return boldFont(QStringLiteral("MS Serif"), 12);
}

QPushButton* systemButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, qreal points)
{
    QPushButton* button = makeButton(parent, name, rect, caption, sansSerif(points));
    setBackColour(button, QApplication::palette().color(QPalette::Base));
    return button;
}

// A box of the text: one line high, its text centred unless told otherwise.
QPlainTextEdit* textBox(QWidget* parent, const QString& name, const TextPlace& place, Qt::Alignment alignment)
{
    QPlainTextEdit* box
        = makeTextBox(parent, qPrintable(name), twips(place.left, place.top, place.width, textBoxHeight), textFont());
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

template <std::size_t size> void fill(std::array<QString, size>& list, const char16_t* GapForms::*field)
{
    for (std::size_t i = 0; i < size; ++i)
        list[i] = QString::fromUtf16(gapForms[i].*field);
}

// A move of the focus between the window's own controls; not its return from a
// message box, a menu or another window.
bool movedWithinTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
        || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

// Keys that arrive as presses of their own but type nothing alone: pressing
// one in a gap is no typing there (Shift+Tab must still move back a gap).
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

}  // namespace

GapTextWindow::GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier)
    : Form("d5", twipsSize(9210, 5880)), state_(state), program_(program), notifier_(notifier)
{
    setBackColour(this, grey);
    setFont(sansSerif(12));
    QWidget* form = client();

    Command1 = systemButton(form, "Command1", twips(0, 0, 1095, 495), QStringLiteral("&Start"), 9.75);
    Command4 = systemButton(form, "Command4", twips(1080, 0, 1095, 495), QStringLiteral("S&olution"), 9.75);
    Command9 = makeButton(form, "Command9", twips(2160, 0, 1095, 495), QStringLiteral("&Help"), sansSerif(9.75));
    Command3 = systemButton(form, "Command3", twips(3240, 0, 1095, 495), QStringLiteral("&Exit"), 9.75);
    Label4 = makeLabel(form, "Label4", twips(4800, 120, 1935, 375), QStringLiteral("Go to exercise:"),
        boldFont(QStringLiteral("Arial"), 12));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(Label4, Qt::white);
    Command5 = systemButton(form, "Command5", twips(6840, 0, 615, 495), QStringLiteral("&1"), 13.5);
    Command6 = systemButton(form, "Command6", twips(7440, 0, 615, 495), QStringLiteral("&2"), 13.5);
    Command7 = systemButton(form, "Command7", twips(8040, 0, 615, 495), QStringLiteral("&3"), 13.5);
    Command11 = systemButton(form, "Command11", twips(8640, 0, 615, 495), QStringLiteral("&5"), 13.5);
    Command8 = systemButton(form, "Command8", twips(6840, 480, 615, 495), QString(), 13.5);
    Command12 = systemButton(form, "Command12", twips(7440, 480, 615, 495), QString(), 13.5);
    Command13 = systemButton(form, "Command13", twips(8040, 480, 615, 495), QString(), 13.5);
    Command14 = systemButton(form, "Command14", twips(8640, 480, 615, 495), QString(), 13.5);
    for (QPushButton* unused : { Command8, Command12, Command13, Command14 })
        unused->hide();
    Label2 = makeLabel(form, "Label2", twips(240, 600, 5175, 375),
        QStringLiteral("5  Put in the missing words and suffexes."), sansSerif(12));
    setTextColour(Label2, Qt::white);
    Combo1 = place(new QComboBox(form), "Combo1", twips(5280, 600, 1455, 420));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Only a pick from the list chooses a person. An editable QComboBox has
    // two ways of its own to match typed text to an item: its completer
    // completes the text to an item as it is typed, and when its line edit
    // finishes editing (on leaving it) it makes an item whose text matches the
    // typed text the current one and reports it as activated. Both are cut.
    // (Return never reaches the line edit: the window takes it as Enter.)
    Combo1->setCompleter(nullptr);
    QObject::disconnect(Combo1->lineEdit(), &QLineEdit::editingFinished, Combo1, nullptr);
    Combo1->setFont(sansSerif(12));
    setBackColour(Combo1, QColor(0x00, 0xC0, 0x00));
    setBackColour(Combo1->lineEdit(), QColor(0x00, 0xC0, 0x00));
    Combo1->setEditText(QStringLiteral("Ki?"));
    Combo1->setAccessibleName(QStringLiteral("Person"));
    Combo1->lineEdit()->setAccessibleName(QStringLiteral("Person"));

    for (const TextPlace& place : textLayout) {
        if (place.kind == TextBoxKind::gap) {
            QPlainTextEdit* gap = textBox(form, QStringLiteral("Text1_%1").arg(place.index), place, Qt::AlignHCenter);
            gap->setPlainText(QString::fromUtf16(gapForms[place.index].base));
            gap->setAccessibleName(QStringLiteral("Gap %1").arg(place.index + 1));
            setGapColours(gap, Qt::black, Qt::white);
            Text1[place.index] = gap;
        } else if (place.index == 9) {
            auto* word = ::place(new QLineEdit(QString::fromUtf16(place.text), form), "Text2_9",
                twips(place.left, place.top, place.width, textBoxHeight));
            word->setFont(textFont());
            word->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            Text2[place.index] = word;
        } else {
            const Qt::Alignment alignment = place.index == 4 ? Qt::AlignLeft : Qt::AlignHCenter;
            Text2[place.index] = textBox(form, QStringLiteral("Text2_%1").arg(place.index), place, alignment);
        }
        if (place.kind == TextBoxKind::word)
            Text2[place.index]->setAccessibleName(QStringLiteral("Text part %1").arg(place.index + 1));
    }

    Command2 = makeButton(form, "Command2", twips(3840, 4800, 1095, 495), QStringLiteral("&Next"), sansSerif(9.75));
    Command10 = makeButton(form, "Command10", twips(240, 4920, 735, 495), QStringLiteral("&Char"), sansSerif(9.75));
    Label3 = makeBoxedLabel(form, "Label3", twips(240, 5400, 8895, 375), hungarianKeyTable,
        boldFont(QStringLiteral("MS Serif"), 13.5), QColor(0xFF, 0xFF, 0xC0), QColor(0x40, 0x40, 0x40));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->hide();
    mnuOntop = addOnTopMenu(menuBar(), this);

    // The gaps are the first stops of the tab order, in their own order.
    std::vector<QWidget*> tabOrder(Text1.begin(), Text1.end());
    tabOrder.insert(tabOrder.end(),
        { Command1, Command4, Command5, Command6, Command7, Command8, Command3, Command2, Command9, Command10 });
    tabOrder.insert(tabOrder.end(), Text2.begin(), Text2.begin() + 14);
    tabOrder.insert(tabOrder.end(), { Combo1, Command11, Command12, Command13, Command14 });
    tabOrder.insert(tabOrder.end(), Text2.begin() + 14, Text2.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    setDefaultButton(Command2);
    for (QPlainTextEdit* gap : Text1) {
        gap->installEventFilter(new HungarianKeyFilter(gap));
        gap->installEventFilter(this);
    }
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1Pick(Combo1->itemText(index)); });
    connect(Command1, &QPushButton::clicked, this, &GapTextWindow::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &GapTextWindow::Command2Click);
    connect(Command4, &QPushButton::clicked, this, &GapTextWindow::Command4Click);
    connect(Command9, &QPushButton::clicked, this, &GapTextWindow::Command9Click);
    connect(Command10, &QPushButton::clicked, this, &GapTextWindow::Command10Click);
    finishDesign();
}

void GapTextWindow::load()
{
    centerForm(this);
    mnuOntop->trigger();
    for (const Person& person : persons)
        Combo1->addItem(QString::fromUtf16(person.listEntry));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Ki?"));
    state_.person = 0;
    setFixedWord(0, QString::fromUtf16(persons[0].word));
    setFixedWord(1, QString::fromUtf16(persons[0].today));
    ige3lista();
    setWindowTitle(program_.appTitle + QStringLiteral(": 5."));
    Label2->setText(exerciseCaption);
    // The window opens with gap 0 current. Its gaps are fresh from the design:
    // none is done, and nothing typed is waiting to be tested.
    state_.doneCount = 0;
    state_.typedFlag = 0;
    Text1[0]->setFocus();
    state_.gapIndex = 0;
    putCaretAtEnd(0);
}

void GapTextWindow::setFixedWord(int index, const QString& text)
{
    static_cast<QPlainTextEdit*>(Text2[index])->setPlainText(text);
}

void GapTextWindow::Combo1Pick(const QString& picked)
{
    for (int person = 0; person < int(persons.size()); ++person) {
        if (picked == QString::fromUtf16(persons[person].listEntry)) {
            state_.person = person;
            fillFormsOf(person);
            setFixedWord(0, QString::fromUtf16(persons[person].word));
            return;
        }
    }
}

// Each person's forms are filled when the person is chosen.
void GapTextWindow::fillFormsOf(int person)
{
    if (person == 1)
        ige1lista();
    else if (person == 2)
        ige2lista();
    else
        ige3lista();
}

const std::array<QString, gapCount>& GapTextWindow::formsOf(int person) const
{
    return person == 1 ? state_.firstPersonForms : person == 2 ? state_.secondPersonForms : state_.thirdPersonForms;
}

void GapTextWindow::Command1Click()
{
    alap1lista();
    ige3lista();
    for (std::size_t i = 0; i < gapCount; ++i) {
        setGapColours(Text1[i], openGapText, Qt::white);
        Text1[i]->setEnabled(true);
        Text1[i]->setPlainText(state_.baseForms[i]);
    }
    state_.doneCount = 0;
    // What was typed before is gone with the refill: it is not tested.
    state_.typedFlag = 0;
    focusGap(0);
    state_.answers = formsOf(state_.person);
    setFixedWord(0, QString::fromUtf16(persons[state_.person].word));
    setFixedWord(1, QString::fromUtf16(persons[state_.person].today));
}

bool GapTextWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (std::find(Text1.begin(), Text1.end(), watched) == Text1.end())
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!returningToWrongGap_ && movedWithinTheWindow(reason))
            queueGapFocus();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && !typesNothingAlone(key))
            state_.typedFlag = 1;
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
            gapFocus();
        },
        Qt::QueuedConnection);
}

void GapTextWindow::gapFocus()
{
    if (state_.typedFlag == 1)
        Command2Click();
    const auto focused = std::find(Text1.begin(), Text1.end(), QApplication::focusWidget());
    // Where the focus has left the gaps meanwhile, the current gap stays.
    if (focused == Text1.end())
        return;
    state_.gapIndex = int(focused - Text1.begin());
    putCaretAtEnd(state_.gapIndex);
}

void GapTextWindow::putCaretAtEnd(int gap)
{
    Text1[gap]->moveCursor(QTextCursor::End);
}

// Puts the focus into a gap; the gap's focus reaction follows, also when the
// gap had the focus already.
void GapTextWindow::focusGap(int gap)
{
    if (Text1[gap]->hasFocus())
        QMetaObject::invokeMethod(this, &GapTextWindow::gapFocus, Qt::QueuedConnection);
    else
        Text1[gap]->setFocus();
}

void GapTextWindow::Command2Click()
{
    QPlainTextEdit* gap = Text1[state_.gapIndex];
    // A done gap is not tested again (all gaps done: waiting for Restart).
    if (!gap->isEnabled())
        return;
    sp(QStringLiteral("  "));
    if (sameAnswer(trimSpaces(gap->toPlainText()), state_.answers[state_.gapIndex])) {
        Oke();
        state_.typedFlag = 0;
    } else {
        Hiba();
    }
}

void GapTextWindow::sp(const QString& run)
{
    QPlainTextEdit* gap = Text1[state_.gapIndex];
    const QString collapsed = replaceRepeatedly(gap->toPlainText(), run, QStringLiteral(" "));
    if (collapsed != gap->toPlainText()) {
        gap->setPlainText(collapsed);
        gap->moveCursor(QTextCursor::End);
    }
}

void GapTextWindow::Oke()
{
    QPlainTextEdit* gap = Text1[state_.gapIndex];
    setGapColours(gap, Qt::black, doneGapBack);
    gap->setEnabled(false);
    ++state_.doneCount;
    if (state_.doneCount == int(gapCount)) {
        notifier_.message(completed, MessageStyle::Stop, program_.appTitle);
        setButtonCaption(Command1, QStringLiteral("&Restart"));
        return;
    }
    dodo();
}

void GapTextWindow::dodo()
{
    for (std::size_t step = 0; step < gapCount; ++step) {
        state_.gapIndex = state_.gapIndex < int(gapCount) - 1 ? state_.gapIndex + 1 : 0;
        if (Text1[state_.gapIndex]->isEnabled()) {
            focusGap(state_.gapIndex);
            return;
        }
    }
}

void GapTextWindow::Hiba()
{
    notifier_.beep();
    notifier_.message(program_.msgWrong, MessageStyle::Exclamation, program_.appTitle);
    // Back to the gap just tested: its text is unchanged, so it is not tested again.
    returningToWrongGap_ = true;
    Text1[state_.gapIndex]->setFocus();
    returningToWrongGap_ = false;
}

void GapTextWindow::Command4Click()
{
    notifier_.message(QStringLiteral("The correct solution is: ") + state_.answers[state_.gapIndex],
        MessageStyle::Exclamation, program_.appTitle);
    if (!Text1[state_.gapIndex]->isEnabled())
        return;
    // Back into the gap: a move between the window's own controls, which tests
    // what was typed there. On a desktop the focus arrives only as the window
    // is activated again after the message, which would not count as a move.
    Text1[state_.gapIndex]->setFocus();
    queueGapFocus();
}

void GapTextWindow::Command9Click()
{
    program_.lineBreak = crlf;
    notifier_.message(QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then "
                                     "press the \"Enter\" key. Go on.")
            + program_.lineBreak + program_.lineBreak
            + QStringLiteral("If you want to see how to type the special Hungarian characters (á, é "
                             "etc.) on an English keyboard, click the \"Char\" button. If you want "
                             "that information to desappear, click again."),
        MessageStyle::Information, program_.appTitle);
}

void GapTextWindow::Command10Click()
{
    Label3->setVisible(!Label3->isVisible());
}

void GapTextWindow::alap1lista()
{
    fill(state_.baseForms, &GapForms::base);
}

void GapTextWindow::ige1lista()
{
    fill(state_.firstPersonForms, &GapForms::first);
}

void GapTextWindow::ige2lista()
{
    fill(state_.secondPersonForms, &GapForms::second);
}

void GapTextWindow::ige3lista()
{
    fill(state_.thirdPersonForms, &GapForms::third);
}
