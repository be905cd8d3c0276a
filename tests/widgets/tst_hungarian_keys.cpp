/*
 * Checks which input to exercise 1's answer box turns into Hungarian letters: single typed
 * characters do, while pasted text, text set by code and longer input method commits stay as they
 * are. The tests share one program and one box, found before the first test and emptied before
 * each data row, so no row sees another's text. The character tables are tried twice, on the
 * mapping function alone and then through key events to the box.
 */
#include "common/animated_button.h"
#include "common/hungarian_keys.h"
#include "exercises/modal_form/modal_form_window.h"
#include "program_fixture.h"
#include "window_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>

using Role = ControlRole;

namespace {

// Types one character as a key press; letters beyond ASCII come as the text of
// a key the test library does not know, as from a Hungarian keyboard layout.
void typeCharacter(QWidget* box, const QString& character)
{
    // Only the first character decides, so the text must hold exactly one: "a" (0x61) goes through
    // keyClicks, "ő" (0x151) as an unknown key that carries its text.
    if (character.front().unicode() < 0x80)
        QTest::keyClicks(box, character);
    else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
}

}  // namespace

// The answer box of exercise 1 as the learner types into it.
class TestHungarianKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void mappedCharacters_data();
    void mappedCharacters();
    void charactersThatPass_data();
    void charactersThatPass();
    void aWordTypedWithTheKeys();
    void pasteKeepsItsPunctuation();
    void textWrittenByTheProgramIsNotMapped();
    void inputMethodCommits_data();
    void inputMethodCommits();

private:
    ProgramFixture f;
    // Not owned: it points into a window of the fixture's program, so that program must stay in
    // place for the whole run.
    QPlainTextEdit* box = nullptr;
};

void TestHungarianKeys::initTestCase()
{
    QTest::mouseClick(f.openMenu()->exerciseButton(1), Qt::LeftButton);
    box = controlOf<QPlainTextEdit>(f.program->window<ModalFormWindow>(), Role::answerBox);
    // The box gets the keyboard focus from setFocus() in init() only while its window is active.
    QVERIFY(activate(box->window()));
}

void TestHungarianKeys::init()
{
    box->clear();
    box->setFocus();
}

void TestHungarianKeys::mappedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // Keys and letters pair by position, nine small letters and then the nine capitals: index 5
    // makes "[" into "ő", index 14 makes "{" into "Ő".
    const char* keys = "';`=0[]-\\\":~+){}_|";
    const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    for (int i = 0; i < 18; ++i)
        QTest::addRow("%c", keys[i]) << QString(QLatin1Char(keys[i])) << QString(letters[i]);
}

void TestHungarianKeys::mappedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QChar character = typed.front();
    mapHungarianKey(character);
    QCOMPARE(QString(character), written);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->toPlainText(), written);
}

void TestHungarianKeys::charactersThatPass_data()
{
    QTest::addColumn<QString>("typed");
    for (const char* text : { "a", "Z", "1", "9", " ", ".", "?", "!", ",", "/", "(", "*" })
        QTest::addRow("%s", text) << QString::fromLatin1(text);
    // These literals are UTF-8; read as Latin-1, "á" would become two characters.
    for (const char* text : { "á", "ő", "Ű", "ß" })
        QTest::addRow("%s", text) << QString::fromUtf8(text);
}

void TestHungarianKeys::charactersThatPass()
{
    QFETCH(QString, typed);
    QChar character = typed.front();
    mapHungarianKey(character);
    QCOMPARE(QString(character), typed);
    typeCharacter(box, typed);
    QCOMPARE(box->toPlainText(), typed);
}

void TestHungarianKeys::aWordTypedWithTheKeys()
{
    // Four of the eight keys change: ) to Ö, " to Á, - to ü, while k, t, s and the spaces pass.
    QTest::keyClicks(box, "k)t\"s - ");
    QCOMPARE(box->toPlainText(), "kÖtÁs ü ");
}

void TestHungarianKeys::pasteKeepsItsPunctuation()
{
    QGuiApplication::clipboard()->setText("a'b;0-+");
    box->paste();
    QCOMPARE(box->toPlainText(), "a'b;0-+");
}

void TestHungarianKeys::textWrittenByTheProgramIsNotMapped()
{
    // setPlainText() leaves the caret at the start, so the inserted "-" lands before the "0".
    box->setPlainText("0;'");
    box->insertPlainText("-");
    QCOMPARE(box->toPlainText(), "-0;'");
}

void TestHungarianKeys::inputMethodCommits_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("written");
    QTest::addRow("a composed letter passes") << "á"
                                              << "á";
    QTest::addRow("a mapped key") << "'"
                                  << "á";
    QTest::addRow("several characters pass") << "a'"
                                             << "a'";
}

void TestHungarianKeys::inputMethodCommits()
{
    QFETCH(QString, commit);
    QFETCH(QString, written);
    QInputMethodEvent event;
    event.setCommitString(commit);
    QCoreApplication::sendEvent(box, &event);
    QCOMPARE(box->toPlainText(), written);
}

QTEST_MAIN(TestHungarianKeys)
#include "tst_hungarian_keys.moc"
