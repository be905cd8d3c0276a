// The boxes of exercise 5's text are multi-line boxes one line high, built on
// a single-line box. Each check holds one up against the program's own
// multi-line box (a QPlainTextEdit) of the same size, font and text.

#include "app/application_setup.h"
#include "common/accessibility.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/one_line_text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int boxHeight = 29;  // 435 twips, the height of every box of the text

QFont textFont()
{
    return exerciseFont(ExerciseFace::serif, 12);
}

// A multi-line box one line high, with the margin of the document: the box
// whose look, keys and reading exercise 5's boxes keep.
std::unique_ptr<QPlainTextEdit> multiLineBox(
    int width, Qt::Alignment alignment, const QString& text, QWidget* parent = nullptr)
{
    std::unique_ptr<QPlainTextEdit> box(makeTextBox(parent, "multiLine", QRect(0, 0, width, boxHeight), textFont()));
    box->document()->setDefaultTextOption(QTextOption(alignment));
    box->document()->setDocumentMargin(2);
    box->setPlainText(text);
    return box;
}

std::unique_ptr<OneLineTextBox> oneLineBox(
    int width, Qt::Alignment alignment, const QString& text, QWidget* parent = nullptr)
{
    auto box = std::make_unique<OneLineTextBox>(parent);
    box->setGeometry(0, 0, width, boxHeight);
    box->setFont(textFont());
    box->setAlignment(alignment | Qt::AlignTop);
    box->setPlainText(text);
    return box;
}

// Where the dark pixels inside a box's frame lie, weighted by how dark they
// are; in the box's own pixels, whatever the scale it is drawn at.
struct Ink {
    double amount = 0;
    double x = 0;
    double y = 0;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            const double darkness = 255 - qGray(image.pixel(x, y));
            ink.amount += darkness;
            ink.x += x * darkness;
            ink.y += y * darkness;
        }
    }
    if (ink.amount > 0) {
        ink.x /= ink.amount * image.devicePixelRatio();
        ink.y /= ink.amount * image.devicePixelRatio();
    }
    return ink;
}

// A box as it is drawn on exercise 5's grey window, which shows through where
// the box draws nothing.
QImage onTheWindow(std::unique_ptr<QWidget> box)
{
    QWidget window;
    window.resize(box->size());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QWidget* shown = box.release();  // the window owns it now
    shown->setParent(&window);
    shown->show();
    return window.grab().toImage();
}

// The pixels of a box's frame, and of the logical pixel inside it, that
// differ between two drawings.
int frameDifferences(const QImage& a, const QImage& b)
{
    const int ring = int(std::ceil(2 * a.devicePixelRatio()));
    int differences = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool onFrame = x < ring || y < ring || x >= a.width() - ring || y >= a.height() - ring;
            differences += onFrame && a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return differences;
}

// What a key did to a box: where the caret and selection went, the text, and
// whether the box kept the key from the window.
struct KeyOutcome {
    int caret;
    QString selected;
    QString text;
    bool accepted;
    bool operator==(const KeyOutcome&) const = default;
};

char* toString(const KeyOutcome& outcome)
{
    return QTest::toString(QStringLiteral("caret %1, selected \"%2\", text \"%3\", %4")
            .arg(outcome.caret)
            .arg(outcome.selected, outcome.text,
                outcome.accepted ? QStringLiteral("kept") : QStringLiteral("passed on")));
}

int caretIn(const QWidget* box)
{
    if (auto* multiLine = qobject_cast<const QPlainTextEdit*>(box))
        return multiLine->textCursor().position();
    return static_cast<const OneLineTextBox*>(box)->cursorPosition();
}

QString selectedIn(const QWidget* box)
{
    if (auto* multiLine = qobject_cast<const QPlainTextEdit*>(box))
        return multiLine->textCursor().selectedText();
    return static_cast<const OneLineTextBox*>(box)->selectedText();
}

KeyOutcome press(QWidget* box, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &event);
    return { caretIn(box), selectedIn(box), boxText(box), event.isAccepted() };
}

void putCaret(QWidget* box, int position)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor cursor = multiLine->textCursor();
        cursor.setPosition(position);
        multiLine->setTextCursor(cursor);
    } else {
        static_cast<OneLineTextBox*>(box)->setCursorPosition(position);
    }
}

// What the focus does to a box's caret and selection: the text is written,
// the keyboard brings the focus (Tab from a button), the learner selects two
// letters and Tab takes the focus on to the next button.
struct FocusOutcome {
    int caretOnArrival;
    QString selectedOnArrival;
    QString selectedAfterLeaving;
    bool operator==(const FocusOutcome&) const = default;
};

char* toString(const FocusOutcome& outcome)
{
    return QTest::toString(QStringLiteral("caret %1 and \"%2\" selected on arrival, \"%3\" after leaving")
            .arg(outcome.caretOnArrival)
            .arg(outcome.selectedOnArrival, outcome.selectedAfterLeaving));
}

// The outcome, or nothing if the test's window never became active.
std::optional<FocusOutcome> focusOutcome(QWidget* box)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"));
    auto* after = new QPushButton(QStringLiteral("After"));
    layout->addWidget(before);
    layout->addWidget(box);
    layout->addWidget(after);
    setBoxText(box, QStringLiteral("fej fáj"));
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return std::nullopt;
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    FocusOutcome outcome;
    outcome.caretOnArrival = caretIn(box);
    outcome.selectedOnArrival = selectedIn(box);
    putCaret(box, 1);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Tab);
    outcome.selectedAfterLeaving = after->hasFocus() ? selectedIn(box) : QStringLiteral("(the focus stayed)");
    layout->removeWidget(box);
    box->setParent(nullptr);
    return outcome;
}

}  // namespace

class TestOneLineTextBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void looksLikeTheMultiLineBox_data();
    void looksLikeTheMultiLineBox();
    void keysMoveAsInTheMultiLineBox_data();
    void keysMoveAsInTheMultiLineBox();
    void theFocusLeavesCaretAndSelectionAsInTheMultiLineBox();
    void aScreenReaderFindsTheMultiLineBox();
};

void TestOneLineTextBox::initTestCase()
{
    setUpApplication();
    installWindowAccessibility();
}

void TestOneLineTextBox::looksLikeTheMultiLineBox_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sideways");  // how far aside the text may stand, in pixels
    const double halfPixel = 0.75;  // half a pixel, and the blur of a glyph drawn on it
    QTest::addRow("a gap with its answer") << 113 << Qt::Alignment(Qt::AlignHCenter) << QString("fekszik") << halfPixel;
    // A pixel narrower, what is left beside the text is odd where it was even.
    QTest::addRow("a gap a pixel narrower")
        << 112 << Qt::Alignment(Qt::AlignHCenter) << QString("fekszik") << halfPixel;
    QTest::addRow("the widest fixed word")
        << 121 << Qt::Alignment(Qt::AlignHCenter) << QString("is van. Délután") << halfPixel;
    QTest::addRow("the left-aligned full stop") << 25 << Qt::Alignment(Qt::AlignLeft) << QString(".") << 0.1;
    QTest::addRow("an empty gap") << 81 << Qt::Alignment(Qt::AlignHCenter) << QString() << 0.0;
}

// The single-line box draws its text on whole pixels where the multi-line box
// may put it half a pixel aside; the frame and the rest are the same.
void TestOneLineTextBox::looksLikeTheMultiLineBox()
{
    QFETCH(int, width);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, text);
    QFETCH(double, sideways);
    const QImage expected = onTheWindow(multiLineBox(width, alignment, text));
    const QImage drawn = onTheWindow(oneLineBox(width, alignment, text));
    QCOMPARE(drawn.size(), expected.size());
    QCOMPARE(frameDifferences(drawn, expected), 0);
    const Ink expectedInk = inkOf(expected);
    const Ink ink = inkOf(drawn);
    QVERIFY2(std::abs(ink.amount - expectedInk.amount) <= 0.03 * expectedInk.amount,
        qPrintable(QStringLiteral("ink %1, expected %2").arg(ink.amount).arg(expectedInk.amount)));
    QVERIFY2(std::abs(ink.x - expectedInk.x) <= sideways && std::abs(ink.y - expectedInk.y) <= 0.15,
        qPrintable(QStringLiteral("text drawn at (%1, %2), expected at (%3, %4)")
                .arg(ink.x)
                .arg(ink.y)
                .arg(expectedInk.x)
                .arg(expectedInk.y)));
}

void TestOneLineTextBox::keysMoveAsInTheMultiLineBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        { "Up", Qt::Key_Up, {} },
        { "Down", Qt::Key_Down, {} },
        { "Page Up", Qt::Key_PageUp, {} },
        { "Page Down", Qt::Key_PageDown, {} },
        { "Shift+Up", Qt::Key_Up, Qt::ShiftModifier },
        { "Shift+Down", Qt::Key_Down, Qt::ShiftModifier },
        { "Shift+Page Up", Qt::Key_PageUp, Qt::ShiftModifier },
        { "Shift+Page Down", Qt::Key_PageDown, Qt::ShiftModifier },
        { "Ctrl+Home", Qt::Key_Home, Qt::ControlModifier },
        { "Ctrl+End", Qt::Key_End, Qt::ControlModifier },
        { "Ctrl+Shift+Home", Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier },
        { "Ctrl+Shift+End", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier },
        { "Ctrl+Up", Qt::Key_Up, Qt::ControlModifier },
        { "Ctrl+Down", Qt::Key_Down, Qt::ControlModifier },
        { "Home", Qt::Key_Home, {} },
        { "Shift+End", Qt::Key_End, Qt::ShiftModifier },
        { "Ctrl+Left", Qt::Key_Left, Qt::ControlModifier },
        { "Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier },
        { "Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier },
    };
    for (const auto& key : keys)
        QTest::addRow("%s", key.name) << key.key << key.modifiers;
}

void TestOneLineTextBox::keysMoveAsInTheMultiLineBox()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const QString text = QStringLiteral("fej fáj ma");
    for (int caret : { 0, 5, int(text.size()) }) {
        const auto multiLine = multiLineBox(300, Qt::AlignHCenter, text);
        const auto oneLine = oneLineBox(300, Qt::AlignHCenter, text);
        putCaret(multiLine.get(), caret);
        putCaret(oneLine.get(), caret);
        const KeyOutcome expected = press(multiLine.get(), key, modifiers);
        QCOMPARE(press(oneLine.get(), key, modifiers), expected);
    }
}

void TestOneLineTextBox::theFocusLeavesCaretAndSelectionAsInTheMultiLineBox()
{
    const auto multiLine = multiLineBox(200, Qt::AlignHCenter, {});
    const std::optional<FocusOutcome> expected = focusOutcome(multiLine.get());
    QVERIFY2(expected, "the window never became active");
    QCOMPARE(expected->selectedAfterLeaving, QStringLiteral("ej"));
    const auto oneLine = oneLineBox(200, Qt::AlignHCenter, {});
    const std::optional<FocusOutcome> outcome = focusOutcome(oneLine.get());
    QVERIFY2(outcome, "the window never became active");
    QCOMPARE(*outcome, *expected);
}

void TestOneLineTextBox::aScreenReaderFindsTheMultiLineBox()
{
    QWidget window;
    const auto multiLine = multiLineBox(200, Qt::AlignHCenter, QStringLiteral("a fej"), &window);
    const auto oneLine = oneLineBox(200, Qt::AlignHCenter, QStringLiteral("a fej"), &window);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(multiLine.get());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(oneLine.get());
    QVERIFY(expected && read);
    QCOMPARE(read->role(), expected->role());
    QCOMPARE(read->state().multiLine, expected->state().multiLine);
    QCOMPARE(read->state().editable, expected->state().editable);
    QCOMPARE(read->state().selectableText, expected->state().selectableText);
    QCOMPARE(read->state().focusable, expected->state().focusable);
    QCOMPARE(read->text(QAccessible::Value), expected->text(QAccessible::Value));
    QVERIFY(read->textInterface() && read->editableTextInterface());
}

QTEST_MAIN(TestOneLineTextBox)
#include "tst_one_line_text_box.moc"
