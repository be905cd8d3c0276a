/*
 * Checks that a fresh ProgramState is empty, that initMessages writes the two shared texts into
 * it, and that twips convert to pixels at 15 to the pixel. The text tests name a field by a
 * pointer to member, so one test body serves both fields. The conversion rows hold sizes on both
 * sides of the rounding edge.
 */
#include "common/twips.h"
#include "drills/drill_texts.h"
#include "drills/program_state.h"

#include <QTest>

class TestProgramState : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void initMessagesFillsTexts_data();
    void initMessagesFillsTexts();
    void initMessagesRestoresChangedTexts();
    void twipsToLogicalPixels_data();
    void twipsToLogicalPixels();
};

void TestProgramState::startsEmpty()
{
    const ProgramState state;
    QCOMPARE(state.exerciseNo, 0);
    QVERIFY(!state.aboutShown);
    QVERIFY(state.appTitle.isEmpty());
    QVERIFY(state.wrongMessageInForce.isEmpty());
}

void TestProgramState::initMessagesFillsTexts_data()
{
    QTest::addColumn<QString ProgramState::*>("field");
    QTest::addColumn<QString>("expected");
    QTest::addRow("wrongMessageInForce") << &ProgramState::wrongMessageInForce
                                         << "Sorry, it's wrong. Try again. Pay attention to the spelling too.";
    QTest::addRow("appTitle") << &ProgramState::appTitle << "  Vemsa!";
}

void TestProgramState::initMessagesFillsTexts()
{
    QFETCH(QString ProgramState::*, field);
    QFETCH(QString, expected);
    ProgramState state;
    initMessages(state);
    QCOMPARE(state.*field, expected);
}

// The second call must bring back the first texts after both were changed, so initMessages assigns
// rather than appends. The exercise number and the about flag are not its business and must
// survive it.
void TestProgramState::initMessagesRestoresChangedTexts()
{
    ProgramState state;
    state.exerciseNo = 3;
    state.aboutShown = true;
    initMessages(state);
    state.wrongMessageInForce = "It's wrong. Try again. Pay attention to the spelling too.";
    state.appTitle += " --- 10. lecke";
    initMessages(state);
    QCOMPARE(state.wrongMessageInForce, "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    QCOMPARE(state.appTitle, "  Vemsa!");
    QCOMPARE(state.exerciseNo, 3);
    QVERIFY(state.aboutShown);
}

void TestProgramState::twipsToLogicalPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::addRow("zero") << 0 << 0;
    // 7/15 is about 0.47 and goes down to 0, while 8/15 is about 0.53 and goes up to 1. The three
    // larger sizes divide by 15 exactly.
    QTest::addRow("just below half a pixel") << 7 << 0;
    QTest::addRow("half a pixel rounds up") << 8 << 1;
    QTest::addRow("whole pixels") << 5985 << 399;
    QTest::addRow("rounded") << 6915 << 461;
    QTest::addRow("odd size") << 1215 << 81;
}

void TestProgramState::twipsToLogicalPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
    // The leading :: is needed because the local variable twips hides the function of that name.
    QCOMPARE(::twips(twips, 0, twips, 15), QRect(pixels, 0, pixels, 1));
}

QTEST_APPLESS_MAIN(TestProgramState)
#include "tst_program_state.moc"
