/*
 * Puts input no exercise expects into the answer boxes of a running program and checks that the
 * drill still judges it. Before each data row `init` builds a program with its menu open, and the
 * helpers act on that one shared fixture. A test goes through `open`, which needs the menu on
 * show, fills boxes by paste or `setPlainText`, and then calls `pressNext`. The outcome is read
 * from the drill state, from the messages the notifier has collected, or from whether a gap is
 * still enabled.
 */
#include "common/animated_button.h"
#include "common/text_box.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "program_fixture.h"
#include "scripted_random_source.h"
#include "waiting_checks.h"
#include "window_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The box must be a QLineEdit or a QPlainTextEdit: whatever fails the first cast is taken for the
// second without a check.
QString text(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void paste(QWidget* box, const QString& clip)
{
    QGuiApplication::clipboard()->setText(clip);
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Selecting all first makes the clip replace a pre-filled word, so the box's text
        // afterwards starts with the clip.
        line->selectAll();
        line->paste();
    } else {
        auto* edit = static_cast<QPlainTextEdit*>(box);
        edit->selectAll();
        edit->paste();
    }
}

// Every box of a window that takes what the learner types.
QList<QWidget*> editableBoxes(QWidget* window)
{
    QList<QWidget*> boxes;
    for (QWidget* box : window->findChildren<QWidget*>()) {
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* edit = qobject_cast<QPlainTextEdit*>(box);
        // Visibility and enabled state are read at the moment of the call, so the list is only
        // right for a window whose drill has already been started.
        if ((line && !line->isReadOnly()) || (edit && !edit->isReadOnly()))
            if (box->isVisible() && box->isEnabled())
                boxes << box;
    }
    return boxes;
}

}  // namespace

// What a learner can paste or type that no drill expects.
class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hugePasteIntoEveryBox_data();
    void hugePasteIntoEveryBox();
    void unusualCharacters_data();
    void unusualCharacters();
    void combinedAccentsAreRight();

private:
    QWidget* open(int exercise);
    void pressNext(QWidget* window);
    int placeIn(int exercise);
    std::unique_ptr<ProgramFixture> f;
};

// Qt Test runs this before each data row, so no row sees the messages or drill position of
// another.
void TestHostileInput::init()
{
    f = std::make_unique<ProgramFixture>(
        std::make_unique<ScriptedRandomSource>(QList<double> { 0.0 }, ScriptedRandomSource::Afterwards::Seeded));
    f->openMenu();
}

void TestHostileInput::cleanup()
{
    // Runs after a failed check too, so the old program is gone before the next `init` builds one.
    f.reset();
}

// Opens an exercise and starts its drill.
QWidget* TestHostileInput::open(int exercise)
{
    MainMenu* menu = f->program->window<MainMenu>();
    QTest::mouseClick(menu->exerciseButton(exercise), Qt::LeftButton);
    // Exercises 2 and 3 share the last branch, as they do in `placeIn`; a new exercise number
    // would land there too.
    QWidget* window = f->program->window(exercise == 1 ? WindowId::modalForm
            : exercise == 5                            ? WindowId::gapText
                                                       : WindowId::signQuestions);
    activate(window);
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    return window;
}

// The learner's place: the item or gap on show.
int TestHostileInput::placeIn(int exercise)
{
    if (exercise == 1)
        return f->program->modalFormState().itemIndex;
    if (exercise == 5)
        return f->program->gapTextState().gapIndex;
    return f->program->signQuestionState().itemIndex;
}

void TestHostileInput::pressNext(QWidget* window)
{
    QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestHostileInput::hugePasteIntoEveryBox_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : { 1, 2, 3, 5 })
        QTest::addRow("exercise %d", exercise) << exercise;
}

// A paste of 1 MiB is cut to what a box holds; the drill answers at once and
// the learner keeps the item.
void TestHostileInput::hugePasteIntoEveryBox()
{
    QFETCH(int, exercise);
    QWidget* window = open(exercise);
    // 1 << 20 is 1,048,576 characters. Five x's give way to five others, so the length stays the
    // same and the text begins with "xxx", two spaces, a quote, a space and 0. The check on that
    // beginning shows that the cut keeps the front and leaves spaces and quote alone.
    const QString huge = QString(1 << 20, QLatin1Char('x')).replace(3, 5, "  ' 0");
    const QList<QWidget*> boxes = editableBoxes(window);
    QVERIFY(!boxes.isEmpty());
    for (QWidget* box : boxes) {
        paste(box, huge);
        QVERIFY2(text(box).size() <= TextBox::maxLength, qPrintable(box->objectName()));
        QVERIFY2(text(box).startsWith("xxx  ' 0"), qPrintable(box->objectName()));
    }
    QCoreApplication::processEvents();
    // Read after the pastes have settled, so the comparison below covers the press of Next alone.
    const int place = placeIn(exercise);
    pressNext(window);
    QCOMPARE(placeIn(exercise), place);
    QVERIFY(f->notifier.messages.last().text.contains("wrong"));
}

void TestHostileInput::unusualCharacters_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addRow("beyond the basic plane") << QString::fromUtf8("\xF0\x9D\x94\xB8\xF0\x9F\x98\x80");
    // Built from a QChar because a lone surrogate has no valid UTF-8 form for `fromUtf8` to read.
    QTest::addRow("lone high surrogate") << QString(QChar(0xD800)) + "ab";
    QTest::addRow("lone low surrogate") << "ab" + QString(QChar(0xDC00));
    QTest::addRow("stacked combining accents") << QString::fromUtf8("a\xCC\x81\xCC\x81\xCC\x8B");
    QTest::addRow("right to left") << QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    // The zero is appended separately because `fromUtf8` stops at the first zero byte of a C
    // string.
    QTest::addRow("control characters") << QString::fromUtf8("a\x01\x1B\x7F") + QChar(0) + "b";
    QTest::addRow("zero-width joiners") << QString::fromUtf8("e\xE2\x80\x8D\xE2\x80\x8C");
}

void TestHostileInput::unusualCharacters()
{
    QFETCH(QString, clip);
    for (int exercise : { 1, 2, 3, 5 }) {
        QWidget* window = open(exercise);
        // The messages pile up over all four exercises. Without this count, `last()` could return
        // the "wrong" of the exercise before.
        const qsizetype shown = f->notifier.messages.size();
        QWidget* answerBox = exercise == 5 ? gapBox(window, 0) : window->findChild<QWidget*>("Text1");
        paste(answerBox, clip);
        pressNext(window);
        QVERIFY2(f->notifier.messages.size() > shown, qPrintable(QString::number(exercise)));
        QVERIFY(f->notifier.messages.last().text.contains("wrong"));
        QTest::mouseClick(window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        // The next round's `open` clicks a button of the menu, so the menu has to be back first.
        WAIT_VERIFY(f->program->window<MainMenu>());
    }
}

// A letter typed as base letter and combining accent equals the precomposed
// letter the drill expects; a different letter or a missing accent does not.
void TestHostileInput::combinedAccentsAreRight()
{
    auto* gaps = static_cast<GapTextWindow*>(open(5));
    gapBox(gaps, 4)->setFocus();
    QCoreApplication::processEvents();
    // Against the accepted text below, the first lacks both accents, the second has one too many
    // on the last letter, and the third carries a different combining accent on the first "a".
    for (const char* typed : { "Etvagya", "Étvágyá", "E\xCC\x81tva\xCC\x80gya" }) {
        gapBox(gaps, 4)->setPlainText(QString::fromUtf8(typed));
        pressNext(gaps);
        // A gap that is still enabled was not accepted; the right answer disables it.
        QVERIFY2(gapBox(gaps, 4)->isEnabled(), typed);
    }
    gapBox(gaps, 4)->setPlainText(QString::fromUtf8("E\xCC\x81tva\xCC\x81gya"));
    pressNext(gaps);
    QVERIFY(!gapBox(gaps, 4)->isEnabled());
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
