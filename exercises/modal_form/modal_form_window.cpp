#include "exercises/modal_form/modal_form_window.h"

#include "common/answer_text.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/placement.h"
#include "common/program_state.h"
#include "common/random_draw.h"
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
const QString accomplished
    = QStringLiteral("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
const QString helpText
    = QStringLiteral("Click on the \"Start\" button and write your solution in the white text field. Then "
                     "press the \"Enter\" key or click on the \"Next\" button. Go on.")
    + crlf + crlf
    + QStringLiteral("If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
                     "keyboard, click the \"Char\" button. If you want that information to desappear, click again.");

QFont sansSerif(qreal points)
{
    return boldFont(QStringLiteral("MS Sans Serif"), points);
}

QFont msSerif(qreal points)
{
    return boldFont(QStringLiteral("MS Serif"), points);
}

QPushButton* systemButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, qreal points)
{
    QPushButton* button = makeButton(parent, name, rect, caption, sansSerif(points));
    setBackColour(button, QApplication::palette().color(QPalette::Base));
    return button;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption)
{
    QLabel* label = makeLabel(parent, name, rect, caption, boldFont(QStringLiteral("Arial"), 12));
    setTextColour(label, Qt::white);
    return label;
}

}  // namespace

ModalFormWindow::ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random)
    : Form("h10d1", twipsSize(9210, 5820)), state_(state), program_(program), notifier_(notifier), random_(random)
{
    setWindowTitle(QStringLiteral(" "));
    setBackColour(this, QColor(0x00, 0x80, 0x80));
    setFont(sansSerif(8.25));
    QWidget* form = client();
    const QColor darkGrey(0x40, 0x40, 0x40);

    Command1 = systemButton(form, "Command1", twips(0, 0, 1095, 495), QStringLiteral("&Start"), 9.75);
    Command4 = systemButton(form, "Command4", twips(1080, 0, 1095, 495), QStringLiteral("S&olution"), 9.75);
    Command3 = systemButton(form, "Command3", twips(2160, 0, 1095, 495), QStringLiteral("&Exit"), 9.75);
    Command12 = makeButton(form, "Command12", twips(3240, 0, 1095, 495), QStringLiteral("&Help"), sansSerif(9.75));
    Label4 = whiteLabel(form, "Label4", twips(4680, 120, 2055, 375), QStringLiteral("Go to exercise:"));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command10 = systemButton(form, "Command10", twips(6840, 0, 615, 495), QStringLiteral("&1"), 13.5);
    Command5 = systemButton(form, "Command5", twips(7440, 0, 615, 495), QStringLiteral("&2"), 13.5);
    Command6 = systemButton(form, "Command6", twips(8040, 0, 615, 495), QStringLiteral("&3"), 13.5);
    Command8 = systemButton(form, "Command8", twips(8640, 0, 615, 495), QStringLiteral("&5"), 13.5);
    Label7 = whiteLabel(form, "Label7", twips(120, 600, 495, 375), QString());
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2 = whiteLabel(form, "Label2", twips(720, 600, 5295, 375), exerciseCaption);
    Text3 = makeTextBox(form, "Text3", twips(240, 1080, 8655, 2535), msSerif(12));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setReadOnly(true);
    Text3->setAccessibleName(QStringLiteral("Right answers"));
    Label8
        = makeBoxedLabel(form, "Label8", twips(3000, 3720, 2655, 375), QString(), sansSerif(12), Qt::white, darkGrey);
    Label5 = makeBoxedLabel(
        form, "Label5", twips(6120, 3720, 3015, 1095), plusInvitation, sansSerif(9.75), Qt::white, darkGrey);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3
        = makeBoxedLabel(form, "Label3", twips(120, 4200, 2775, 495), QString(), sansSerif(12), Qt::black, Qt::white);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->hide();
    Text1 = makeTextBox(form, "Text1", twips(3000, 4200, 3015, 495), msSerif(13.5));
    setTextColour(Text1, Qt::black);
    Text1->setAccessibleName(QStringLiteral("Modal form"));
    Command2 = systemButton(form, "Command2", twips(3840, 4800, 1215, 495), QStringLiteral("&Next"), 9.75);
    Command9 = makeButton(form, "Command9", twips(7320, 4800, 735, 495), QStringLiteral("&Plus"), sansSerif(9.75));
    Command11 = makeButton(form, "Command11", twips(120, 5280, 735, 495), QStringLiteral("&Char"), sansSerif(9.75));
    Label6 = makeBoxedLabel(form, "Label6", twips(960, 5400, 8175, 375), hungarianKeyTable, sansSerif(12),
        QColor(0x80, 0x40, 0x00), Qt::white);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label6->hide();
    Picture1 = place(new QWidget(form), "Picture1", twips(2160, 3960, 735, 735));
    setBackColour(Picture1, Qt::white);
    Picture1->setAutoFillBackground(true);
    Picture1->hide();
    mnuOntop = addOnTopMenu(menuBar(), this);

    setDefaultButton(Command2);
    allowLineBreaks(Text1);
    Text1->installEventFilter(new HungarianKeyFilter(Text1));
    Text1->installEventFilter(this);
    followNewestEntry(Text3);
    connect(Command1, &QPushButton::clicked, this, &ModalFormWindow::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &ModalFormWindow::Command2Click);
    connect(Command4, &QPushButton::clicked, this, &ModalFormWindow::Command4Click);
    connect(Command9, &QPushButton::clicked, this, &ModalFormWindow::Command9Click);
    connect(Command10, &QPushButton::clicked, this, &ModalFormWindow::Command10Click);
    connect(Command11, &QPushButton::clicked, this, &ModalFormWindow::Command11Click);
    connect(Command12, &QPushButton::clicked, this, &ModalFormWindow::Command12Click);
    finishDesign();
}

void ModalFormWindow::load()
{
    centerForm(this);
    mnuOntop->trigger();
    setWindowTitle(program_.appTitle + QStringLiteral(": 1."));
    state_.doneCount = 0;
    state_.itemIndex = 0;
}

bool ModalFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the answer box puts the caret after its text, nothing selected.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1->moveCursor(QTextCursor::End);
    return Form::eventFilter(watched, event);
}

void ModalFormWindow::Command1Click()
{
    Command2->setEnabled(true);
    Text3->clear();
    Label3->show();
    Picture1->hide();
    hatlista();
    igelista();
    igeblista();
    Label3->setText(QStringLiteral("-hat/-het"));
    Label7->setText(QStringLiteral("1."));
    Label2->setText(exerciseCaption);
    if (state_.plusMode == 0) {
        state_.itemTotal = standardLastRow + 1;
        choose(0, standardLastRow);
    } else {
        state_.itemTotal = extendedLastRow + 1;
        choose(0, extendedLastRow);
    }
    focusAnswerBox();
    Command1->setEnabled(false);
}

void ModalFormWindow::choose(int low, int high)
{
    const std::optional<int> drawn = state_.doneCount < state_.itemTotal
        ? drawOpenIndex(random_, low, high, [this](int row) { return !state_.dictionaryForms[row].isEmpty(); })
        : std::nullopt;
    // With every row of the range done the run is over, even if the count
    // says otherwise (a run left unfinished when the window was closed).
    if (!drawn) {
        runComplete();
        return;
    }
    state_.itemIndex = *drawn;
    Text1->setPlainText(QLatin1Char(' ') + state_.dictionaryForms[state_.itemIndex]);
    setPrompt(Label8, Text1, QStringLiteral("  ") + state_.givenForms[state_.itemIndex]);
    state_.expectedAnswer = state_.modalForms[state_.itemIndex];
    Command12->setFocus();
    focusAnswerBox();
}

void ModalFormWindow::runComplete()
{
    notifier_.message(accomplished, MessageStyle::Stop, program_.appTitle);
    Command2->setEnabled(false);
    state_.doneCount = 0;
    state_.itemTotal = 0;
    Command1->setEnabled(true);
    setButtonCaption(Command1, QStringLiteral("&Restart"));
    Command1->setFocus();
}

void ModalFormWindow::Randi()
{
    if (state_.plusMode == 0)
        choose(0, standardLastRow);
    else
        choose(0, extendedLastRow);
}

void ModalFormWindow::Command2Click()
{
    if (program_.exerciseNo == 1)
        contr();
    focusAnswerBox();
}

void ModalFormWindow::contr()
{
    state_.typedAnswer = trimSpaces(Text1->toPlainText());
    if (sameAnswer(state_.typedAnswer, state_.expectedAnswer))
        right();
    else
        incorrect();
}

void ModalFormWindow::incorrect()
{
    state_.wrongFlag = 1;
    notifier_.beep();
    notifier_.message(program_.msgWrong, MessageStyle::Exclamation, program_.appTitle);
}

void ModalFormWindow::right()
{
    if (state_.wrongFlag == 0) {
        appendToLog(state_.typedAnswer + QStringLiteral("; "));
        state_.dictionaryForms[state_.itemIndex].clear();
        ++state_.doneCount;
    } else {
        appendToLog(state_.typedAnswer + QStringLiteral("*; "));
        state_.wrongFlag = 0;
    }
    Text1->clear();
    setPrompt(Label8, Text1, QString());
    focusAnswerBox();
    Randi();
}

void ModalFormWindow::appendToLog(const QString& entry)
{
    appendToEnd(Text3, entry);
}

void ModalFormWindow::focusAnswerBox()
{
    Text1->setFocus();
}

void ModalFormWindow::Command4Click()
{
    notifier_.message(QStringLiteral("The correct solution is: ") + state_.expectedAnswer, MessageStyle::Exclamation,
        program_.appTitle);
}

void ModalFormWindow::Command12Click()
{
    notifier_.message(helpText, MessageStyle::Information, program_.appTitle);
}

void ModalFormWindow::Command9Click()
{
    Change();
    state_.plusMode = 1;
    Label5->hide();
    Command9->hide();
    Command1->setFocus();
}

void ModalFormWindow::Change()
{
    Command1->setEnabled(true);
    setButtonCaption(Command1, QStringLiteral("&Start"));
    Label5->show();
    Command9->show();
    Text1->clear();
    setPrompt(Label8, Text1, QString());
    Text3->clear();
    state_.itemIndex = 0;
    state_.doneCount = 0;
    state_.itemTotal = 0;
    state_.plusMode = 0;
}

void ModalFormWindow::fals()
{
    for (QPushButton* button : { Command10, Command5, Command6, Command8 })
        button->setEnabled(true);
}

void ModalFormWindow::Command10Click()
{
    fals();
    Label3->show();
    Change();
    program_.exerciseNo = 1;
    Label7->setText(QStringLiteral("1."));
    Label3->show();
    Label3->setText(QStringLiteral("-hat/-het"));
    Command10->setEnabled(false);
}

void ModalFormWindow::Command11Click()
{
    if (Label6->isVisible()) {
        Label6->hide();
        return;
    }
    Label6->show();
    if (Text1->isVisible())
        focusAnswerBox();
}

void ModalFormWindow::igelista()
{
    for (std::size_t row = 0; row < verbRowCount; ++row)
        state_.dictionaryForms[row] = QString::fromUtf16(verbTable[row].dictionaryForm);
}

void ModalFormWindow::igeblista()
{
    for (std::size_t row = 0; row < verbRowCount; ++row)
        state_.givenForms[row] = QString::fromUtf16(verbTable[row].givenForm);
}

void ModalFormWindow::hatlista()
{
    for (std::size_t row = 0; row < verbRowCount; ++row)
        state_.modalForms[row] = QString::fromUtf16(verbTable[row].modalForm);
}
