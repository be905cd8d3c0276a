/*
 * Pins down how drawOpenIndex turns a random number into an index between low and high, both
 * included, that the given predicate calls open. Scripted numbers make the result exact, and the
 * source's draw count shows how many numbers were used.
 */
#include "drills/random_draw.h"
#include "scripted_random_source.h"

#include <QSet>
#include <QTest>

class TestRandomDraw : public QObject {
    Q_OBJECT
private slots:
    void drawnIndexFollowsTheFormula_data();
    void drawnIndexFollowsTheFormula();
    void drawsAgainWhileTheIndexIsDone();
    void nothingOpenEndsWithoutDrawing();
    void aSourceStuckOnDoneIndexesStillEnds();
    void aNumberOutOfRangeStaysInTheRange();
};

void TestRandomDraw::drawnIndexFollowsTheFormula_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("index");
    // The index is low plus the whole part of r times the number of indexes: 0.9999 * 19 gives 18,
    // 0.5 * 78 gives 39, and 5 + 0.41 * 5 = 7.05 gives 7.
    QTest::addRow("bottom") << 0 << 18 << 0.0 << 0;
    QTest::addRow("top") << 0 << 18 << 0.9999 << 18;
    QTest::addRow("whole part") << 0 << 77 << 0.5 << 39;
    QTest::addRow("offset range") << 5 << 9 << 0.41 << 7;
}

void TestRandomDraw::drawnIndexFollowsTheFormula()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(double, r);
    QFETCH(int, index);
    ScriptedRandomSource source({ r });
    QCOMPARE(drawOpenIndex(source, low, high, [](int) { return true; }), index);
    QCOMPARE(source.draws, 1);
}

void TestRandomDraw::drawsAgainWhileTheIndexIsDone()
{
    // Over ten indexes these give 0, 1 and 9; the first two are done, so the third draw decides.
    ScriptedRandomSource source({ 0.0, 0.1, 0.99 });
    const QSet<int> done { 0, 1 };
    QCOMPARE(drawOpenIndex(source, 0, 9, [&](int i) { return !done.contains(i); }), 9);
    QCOMPARE(source.draws, 3);
}

void TestRandomDraw::nothingOpenEndsWithoutDrawing()
{
    ScriptedRandomSource source({ 0.5 });
    QCOMPARE(drawOpenIndex(source, 0, 18, [](int) { return false; }), std::nullopt);
    QCOMPARE(source.draws, 0);
}

void TestRandomDraw::aSourceStuckOnDoneIndexesStillEnds()
{
    ScriptedRandomSource source({ 0.0 });
    QCOMPARE(drawOpenIndex(source, 0, 77, [](int i) { return i == 42; }), 42);
}

void TestRandomDraw::aNumberOutOfRangeStaysInTheRange()
{
    // 1.0 * 19 would be 19, one past the top, so the result has to be held at 18.
    ScriptedRandomSource source({ 1.0 });
    QCOMPARE(drawOpenIndex(source, 0, 18, [](int) { return true; }), 18);
}

QTEST_APPLESS_MAIN(TestRandomDraw)
#include "tst_random_draw.moc"
