#include "exercises/sign_questions/sign_question_window.h"

#include "common/answer_box.h"
#include "common/answer_text.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/hungarian_keys.h"
#include "common/notifier.h"
#include "common/picture_box.h"
#include "common/placement.h"
#include "common/program_state.h"
#include "common/random_draw.h"
#include "common/random_source.h"
#include "common/twips.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const QString exercise2Caption = QStringLiteral("2. Answer the questions according to the signs.");
const QString exercise3Caption = QStringLiteral("3. Put in the missing word or suffix.");
const QString accomplished
    = QStringLiteral("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
// The end of an exercise-3 drill words it without the space before the quote.
const QString accomplishedByVege
    = QStringLiteral("The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");
const QString helpText
    = QStringLiteral("Click the on \"Start\" button and write your solution in the white text field.. Then press "
                     "the \"Enter\" key or click on the \"Next\" button. Go on.")
    + crlf + crlf
    + QStringLiteral("If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
                     "keyboard, click the \"Char\" button. If you want that information to desappear, click again.");

const QColor teal(0x00, 0x80, 0x80);

QFont sansSerif(qreal points)
{
    return boldFont(QStringLiteral("MS Sans Serif"), points);
}

QFont msSerif12()
{
    return boldFont(QStringLiteral("MS Serif"), 12);
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    QLabel* label = makeLabel(parent, name, rect, caption, font);
    setTextColour(label, Qt::white);
    return label;
}

// One of the three boxes that form the sentence line under the prompt.
QLineEdit* sentenceBox(QWidget* parent, const char* name, const QRect& rect, Qt::Alignment alignment)
{
    auto* box = place(new QLineEdit(parent), name, rect);
    box->setFont(msSerif12());
    box->setAlignment(alignment);
    setTextColour(box, Qt::black);
    setBackColour(box, Qt::white);
    return box;
}

struct SignPicture {
    const char* file;
    const char* meaning;
};

// The pictures of Image1(0) to Image1(7): person signs, then the permission signs.
constexpr std::array<SignPicture, 8> signPictures { {
    { "person_1_singular", "first person singular (én)" },
    { "person_2_singular", "second person singular (te)" },
    { "person_3_polite_singular", "polite singular (Ön)" },
    { "person_1_plural", "first person plural (mi)" },
    { "person_2_plural", "second person plural (ti)" },
    { "person_3_polite_plural", "polite plural (Önök)" },
    { "permission_granted", "permission granted" },
    { "permission_refused", "permission refused" },
} };

template <std::size_t size, class Item>
void fill(std::array<QString, size>& list, const std::array<Item, size>& table, const char16_t* Item::*field)
{
    for (std::size_t i = 0; i < size; ++i)
        list[i] = QString::fromUtf16(table[i].*field);
}

}  // namespace

SignQuestionWindow::SignQuestionWindow(
    SignQuestionState& state, ProgramState& program, Notifier& notifier, RandomSource& random)
    : Form("h10d4", twipsSize(9225, 5880)), state_(state), program_(program), notifier_(notifier), random_(random)
{
    setWindowTitle(QStringLiteral("    "));
    setBackColour(this, teal);
    setFont(sansSerif(8.25));
    QWidget* form = client();
    const QFont arial12 = boldFont(QStringLiteral("Arial"), 12);

    Command1 = makeButton(form, "Command1", twips(0, 0, 1215, 495), QStringLiteral("&Start"), sansSerif(9.75));
    Command4 = makeButton(form, "Command4", twips(1200, 0, 1215, 495), QStringLiteral("&Help"), sansSerif(9.75));
    Command3 = makeButton(form, "Command3", twips(2400, 0, 1215, 495), QStringLiteral("&Exit"), sansSerif(9.75));
    Command8 = makeButton(form, "Command8", twips(3600, 0, 1215, 495), QStringLiteral("So&lution"), sansSerif(9.75));
    Label4 = whiteLabel(form, "Label4", twips(4920, 120, 1935, 375), QStringLiteral("Go to exercise:"), arial12);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command5 = makeButton(form, "Command5", twips(6840, 0, 615, 495), QStringLiteral("&1"), sansSerif(13.5));
    Command6 = makeButton(form, "Command6", twips(7440, 0, 615, 495), QStringLiteral("&2"), sansSerif(13.5));
    Command7 = makeButton(form, "Command7", twips(8040, 0, 615, 495), QStringLiteral("&3"), sansSerif(13.5));
    Command11 = makeButton(form, "Command11", twips(8640, 0, 615, 495), QStringLiteral("&5"), sansSerif(13.5));
    Command10 = makeButton(form, "Command10", twips(6840, 480, 615, 495), QString(), sansSerif(13.5));
    Command12 = makeButton(form, "Command12", twips(7440, 480, 615, 495), QString(), sansSerif(13.5));
    Command13 = makeButton(form, "Command13", twips(8040, 480, 615, 495), QString(), sansSerif(13.5));
    Command14 = makeButton(form, "Command14", twips(8640, 480, 615, 495), QString(), sansSerif(13.5));
    for (QPushButton* unused : { Command10, Command12, Command13, Command14 })
        unused->hide();
    Label2 = whiteLabel(form, "Label2", twips(240, 600, 6615, 375),
        QStringLiteral("2.  Answer the questions according to the signs."), arial12);
    Text4 = makeTextBox(form, "Text4", twips(240, 960, 8775, 2175), msSerif12());
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    setBackColour(Text4, QColor(0xC0, 0xFF, 0xC0));
    Text4->setAccessibleName(QStringLiteral("Right answers"));
    for (std::size_t i = 0; i < Image1.size(); ++i) {
        const bool permission = i >= std::size_t(permissionSignPicture);
        const QString name = QStringLiteral("Image1_%1").arg(i);
        Image1[i] = new PictureBox(form, qPrintable(name),
            permission ? twips(840, 3240, 630, 645) : twips(1680, 3240, 630, 645),
            loadPicture(QStringLiteral(":/pictures/%1.svg").arg(signPictures[i].file)));
        Image1[i]->setSingleBorder(true);
        Image1[i]->setAccessibleName(QString::fromUtf8(signPictures[i].meaning));
        Image1[i]->hide();
    }
    Label3 = whiteLabel(form, "Label3", twips(3480, 3480, 3735, 375), QString(), msSerif12());
    Text2 = sentenceBox(form, "Text2", twips(0, 3960, 2535, 405), Qt::AlignRight);
    Text2->setAccessibleName(QStringLiteral("Sentence beginning"));
    Text1 = sentenceBox(form, "Text1", twips(2520, 3960, 3975, 405), Qt::AlignHCenter);
    Text1->setAccessibleName(QStringLiteral("Answer"));
    Text3 = sentenceBox(form, "Text3", twips(6480, 3960, 2655, 405), Qt::AlignLeft);
    Text3->setReadOnly(true);
    Text3->setAccessibleName(QStringLiteral("Sentence end"));
    Command2 = makeButton(form, "Command2", twips(4080, 4440, 1215, 495), QStringLiteral("&Next"), sansSerif(9.75));
    Label1 = makeBoxedLabel(form, "Label1", twips(3120, 4920, 5055, 615),
        QStringLiteral("If you want to practise with an extended variant of the selected "
                       "exercise, click the \"Plus\" button."),
        sansSerif(9.75), QColor(0xFF, 0xFF, 0xC0), QColor(0x00, 0x00, 0x40));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Plus = makeButton(form, "Plus", twips(8160, 4920, 975, 495), QStringLiteral("&Plus"), sansSerif(9.75));
    Command9 = makeButton(form, "Command9", twips(120, 5400, 855, 495), QStringLiteral("&Char"), sansSerif(9.75));
    Label5 = makeBoxedLabel(
        form, "Label5", twips(960, 5520, 8175, 375), hungarianKeyTable, msSerif12(), Qt::black, Qt::white);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5->hide();
    mnuOntop = addOnTopMenu(menuBar(), this);

    QWidget* tabOrder[] = { Command1, Text2, Text1, Command2, Command3, Command4, Command5, Command6, Command7, Text3,
        Plus, Command9, Command8, Text4, Command11 };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    setDefaultButton(Command2);
    Text1->installEventFilter(new HungarianKeyFilter(Text1));
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    followNewestEntry(Text4);
    connect(Command1, &QPushButton::clicked, this, &SignQuestionWindow::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &SignQuestionWindow::Command2Click);
    connect(Command4, &QPushButton::clicked, this, &SignQuestionWindow::Command4Click);
    connect(Command6, &QPushButton::clicked, this, &SignQuestionWindow::Command6Click);
    connect(Command7, &QPushButton::clicked, this, &SignQuestionWindow::Command7Click);
    connect(Command8, &QPushButton::clicked, this, &SignQuestionWindow::Command8Click);
    connect(Command9, &QPushButton::clicked, this, &SignQuestionWindow::Command9Click);
    connect(Plus, &QPushButton::clicked, this, &SignQuestionWindow::PlusClick);
    finishDesign();
}

void SignQuestionWindow::load()
{
    centerForm(this);
    mnuOntop->trigger();
    if (exercise2()) {
        Label2->setText(exercise2Caption);
        setWindowTitle(program_.appTitle + QStringLiteral(": 2."));
    } else if (exercise3()) {
        Label2->setText(exercise3Caption);
        setWindowTitle(program_.appTitle + QStringLiteral(": 3."));
    }
    program_.msgWrong = QStringLiteral("It's wrong. Try again. Pay attention to the spelling too.");
    Command1->setFocus();
}

bool SignQuestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the answer box or the sentence head puts the caret at the end.
    if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == Text2))
        static_cast<QLineEdit*>(watched)->end(false);
    return Form::eventFilter(watched, event);
}

bool SignQuestionWindow::exercise2() const
{
    return program_.exerciseNo == 2;
}

bool SignQuestionWindow::exercise3() const
{
    return program_.exerciseNo == 3;
}

void SignQuestionWindow::Command1Click()
{
    Command2->setEnabled(true);
    setDefaultButton(Command2);
    state_.doneCount = 0;
    if (exercise2()) {
        kerdlista();
        kulcslista();
        kulcs2lista();
        if (state_.plusMode == 0) {
            state_.itemTotal = permissionStandardLast + 1;
            kepek();
            sorsol(0, permissionStandardLast);
            Label1->show();
            Plus->show();
        } else {
            state_.itemTotal = int(permissionItemCount);
            sorsol(0, int(permissionItemCount) - 1);
            randa(0, 1);
            kepek();
            showSignChoice();
        }
        szemely();
        setPrompt(Label3, Text1, state_.questions[state_.itemIndex], spokenQuestion());
    } else if (exercise3()) {
        elolista();
        utolista();
        kerd1lista();
        kerd2lista();
        if (state_.plusMode == 0) {
            state_.itemTotal = gapStandardLast + 1;
            sorsol(0, gapStandardLast);
            Label1->show();
            Plus->show();
        } else {
            Text4->clear();
            state_.itemTotal = int(gapSentenceCount);
            sorsol(0, int(gapSentenceCount) - 1);
        }
    }
    Text1->setFocus();
    Command1->setEnabled(false);
}

void SignQuestionWindow::sorsol(int low, int high)
{
    if (state_.doneCount >= state_.itemTotal) {
        drillAccomplished();
        return;
    }
    const bool gaps = exercise3();
    const std::optional<int> drawn = drawOpenIndex(random_, low, high, [this, gaps](int item) {
        return gaps ? !state_.sentenceTails[item].isEmpty() : !state_.questions[item].isEmpty();
    });
    // No item left to draw (the lists of this exercise unfilled, or counters
    // left by the other one): the drill is over.
    if (!drawn) {
        drillAccomplished();
        return;
    }
    state_.itemIndex = *drawn;
    if (gaps) {
        const int item = state_.itemIndex;
        Text2->setText(state_.sentenceHeads[item]);
        Text3->setText(QLatin1Char(' ') + state_.sentenceTails[item]);
        Text1->setText(QLatin1Char(' ') + state_.stems[item]);
        const bool hint = gapSentences[item].stem[0] != u'\0';
        // The answer completes the sentence around it.
        const QString sentence
            = state_.sentenceHeads[item].trimmed() + QStringLiteral(" … ") + state_.sentenceTails[item].trimmed();
        setPrompt(Label3, Text1,
            hint ? QStringLiteral("  ") + state_.stems[item] + QStringLiteral("...") : state_.stems[item], sentence);
        ++state_.doneCount;
    } else {
        Text1->setText(QStringLiteral(" "));
    }
    Text1->setFocus();
    Text1->end(false);
}

void SignQuestionWindow::drillAccomplished()
{
    notifier_.message(accomplished, MessageStyle::Stop, program_.appTitle);
    Command2->setEnabled(false);
    state_.doneCount = 0;
    state_.itemTotal = 0;
    Command1->setEnabled(true);
    setButtonCaption(Command1, QStringLiteral("&Restart"));
    Command1->setFocus();
}

void SignQuestionWindow::randa(int low, int high)
{
    state_.signChoice = static_cast<std::int16_t>((high - low + 1) * random_.uniform() + low);
}

void SignQuestionWindow::showSignChoice()
{
    Image1[state_.signChoice == 0 ? permissionSignPicture : prohibitionSignPicture]->show();
}

void SignQuestionWindow::szemely()
{
    if (state_.itemIndex >= 0 && state_.itemIndex < int(permissionItemCount))
        Image1[static_cast<std::size_t>(permissionItems[state_.itemIndex].sign)]->show();
}

void SignQuestionWindow::kepek()
{
    for (PictureBox* picture : Image1)
        picture->hide();
}

void SignQuestionWindow::Command2Click()
{
    if (exercise2())
        nextInExercise2();
    else if (exercise3())
        nextInExercise3();
}

void SignQuestionWindow::nextInExercise2()
{
    removeDoubleSpaces(Text1);
    checkCapital(Text1, notifier_, program_);
    checkFullStop(Text1, notifier_, program_);
    // An item left by exercise 3 lies beyond this exercise's lists.
    if (state_.itemIndex >= int(permissionItemCount))
        return;
    if (sameAnswer(trimSpaces(Text1->text()), expectedAnswer()))
        helyes();
    else
        rossz();
}

void SignQuestionWindow::nextInExercise3()
{
    if (Text2->text().isEmpty())
        checkCapital(Text1, notifier_, program_);
    const QString typed = trimSpaces(Text1->text());
    const int item = state_.itemIndex;
    const bool right = takesEitherThirdPerson(item)
        ? sameAnswer(typed, QStringLiteral("Neki")) || sameAnswer(typed, QStringLiteral("Önnek"))
        : sameAnswer(typed, state_.gapAnswers[item]);
    if (right)
        helyes();
    else
        rossz();
}

QString SignQuestionWindow::expectedAnswer() const
{
    const auto item = static_cast<std::size_t>(state_.itemIndex);
    if (exercise2() && item < permissionItemCount)
        return state_.plusMode == 1 && state_.signChoice == 1 ? state_.noAnswers[item] : state_.yesAnswers[item];
    if (exercise3() && item < gapSentenceCount)
        return state_.gapAnswers[item];
    return {};
}

void SignQuestionWindow::helyes()
{
    const QString typed = trimSpaces(Text1->text());
    if (exercise2()) {
        if (state_.itemIndex < state_.itemTotal) {
            appendToLog(typed);
            ++state_.doneCount;
            uj();
        } else {
            vege();
        }
        return;
    }
    const int item = state_.itemIndex;
    const QString& tail = state_.sentenceTails[item];
    const QString logTail = tail == QStringLiteral("?") || tail == QStringLiteral(".") ? tail : QLatin1Char(' ') + tail;
    appendToLog(state_.sentenceHeads[item] + QLatin1Char(' ') + typed + logTail);
    state_.sentenceTails[item].clear();
    if (state_.doneCount < state_.itemTotal)
        sorsol(0, state_.plusMode == 0 ? gapStandardLast : int(gapSentenceCount) - 1);
    else
        vege();
}

void SignQuestionWindow::uj()
{
    state_.questions[state_.itemIndex].clear();
    kepek();
    if (state_.plusMode == 0) {
        sorsol(0, permissionStandardLast);
    } else {
        sorsol(0, int(permissionItemCount) - 1);
        randa(0, 1);
        showSignChoice();
    }
    szemely();
    setPrompt(Label3, Text1, state_.questions[state_.itemIndex], spokenQuestion());
}

// What a screen reader says at the answer box: the question and the signs on
// screen, which decide the answer.
QString SignQuestionWindow::spokenQuestion() const
{
    QStringList signs;
    for (const PictureBox* picture : Image1) {
        if (picture->isVisibleTo(this))
            signs << picture->accessibleName();
    }
    const QString question = state_.questions[state_.itemIndex].trimmed();
    return signs.isEmpty() ? question : question + QStringLiteral(" Signs: ") + signs.join(QStringLiteral("; "));
}

void SignQuestionWindow::rossz()
{
    notifier_.beep();
    notifier_.message(program_.msgWrong, MessageStyle::Exclamation, program_.appTitle);
    Text1->end(false);
}

void SignQuestionWindow::vege()
{
    notifier_.beep();
    setDefaultButton(nullptr);
    Command2->setEnabled(false);
    notifier_.message(accomplishedByVege, MessageStyle::Stop, program_.appTitle);
    Command1->setEnabled(true);
    setButtonCaption(Command1, QStringLiteral("&Restart"));
    for (QLineEdit* box : { Text2, Text1, Text3 })
        box->clear();
    setPrompt(Label3, Text1, QString());
    Command1->setFocus();
}

// Each log entry is a line of its own.
void SignQuestionWindow::appendToLog(const QString& line)
{
    appendToEnd(Text4, line + QLatin1Char('\n'));
}

void SignQuestionWindow::PlusClick()
{
    state_.plusMode = 1;
    state_.itemTotal = 0;
    state_.doneCount = 0;
    Text4->clear();
    for (QLineEdit* box : { Text1, Text2, Text3 })
        box->clear();
    setPrompt(Label3, Text1, QString());
    Label1->hide();
    kepek();
    Command1->setEnabled(true);
    Plus->hide();
}

void SignQuestionWindow::Command8Click()
{
    notifier_.message(
        QStringLiteral("The correct solution is: ") + expectedAnswer(), MessageStyle::Information, program_.appTitle);
    Text1->setFocus();
}

void SignQuestionWindow::Command4Click()
{
    notifier_.message(helpText, MessageStyle::Information, program_.appTitle);
    Text1->setFocus();
}

void SignQuestionWindow::Command9Click()
{
    Label5->setVisible(!Label5->isVisible());
}

void SignQuestionWindow::Command6Click()
{
    program_.exerciseNo = 2;
    Enabl();
    Command6->setEnabled(false);
    Label3->show();
    Change();
    Label2->setText(exercise2Caption);
}

// The signs of exercise 2 have no place in exercise 3: the switch hides them.
void SignQuestionWindow::Command7Click()
{
    program_.exerciseNo = 3;
    Label2->setText(exercise3Caption);
    Label3->show();
    Enabl();
    Command7->setEnabled(false);
    Change();
    kepek();
}

void SignQuestionWindow::Change()
{
    Text4->clear();
    for (QLineEdit* box : { Text1, Text2, Text3 })
        box->clear();
    setPrompt(Label3, Text1, QString());
    setButtonCaption(Command1, QStringLiteral("&Start&"));
    Command1->setEnabled(true);
    state_.plusMode = 0;
}

void SignQuestionWindow::Enabl()
{
    for (QPushButton* button : { Command10, Command5, Command6, Command7, Command11, Command12, Command13, Command14 })
        button->setEnabled(true);
}

void SignQuestionWindow::kerdlista()
{
    fill(state_.questions, permissionItems, &PermissionItem::question);
}

void SignQuestionWindow::kulcslista()
{
    fill(state_.yesAnswers, permissionItems, &PermissionItem::yesAnswer);
}

void SignQuestionWindow::kulcs2lista()
{
    fill(state_.noAnswers, permissionItems, &PermissionItem::noAnswer);
}

void SignQuestionWindow::elolista()
{
    fill(state_.sentenceHeads, gapSentences, &GapSentence::head);
}

void SignQuestionWindow::utolista()
{
    fill(state_.sentenceTails, gapSentences, &GapSentence::tail);
}

void SignQuestionWindow::kerd1lista()
{
    fill(state_.stems, gapSentences, &GapSentence::stem);
}

void SignQuestionWindow::kerd2lista()
{
    fill(state_.gapAnswers, gapSentences, &GapSentence::answer);
}
