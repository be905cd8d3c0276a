#include "drills/random_source.h"

#include <QSet>
#include <QTest>
#include <limits>

class TestRandomSource : public QObject {
    Q_OBJECT
private slots:
    void unitIntervalBounds();
    void clockSourceStaysInRange();
    void drawsWithinOneClockTickDiffer();
};

void TestRandomSource::unitIntervalBounds()
{
    QCOMPARE(unitInterval(0), 0.0);
    QVERIFY(unitInterval(std::numeric_limits<std::uint64_t>::max()) < 1.0);
}

void TestRandomSource::clockSourceStaysInRange()
{
    ClockRandomSource source;
    for (int i = 0; i < 10000; ++i) {
        const double r = source.uniform();
        QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r)));
    }
}

// Draws follow each other far faster than the clock ticks; reseeding from the
// clock alone would repeat the same number.
void TestRandomSource::drawsWithinOneClockTickDiffer()
{
    ClockRandomSource source;
    QSet<double> seen;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i)
        seen.insert(source.uniform());
    QCOMPARE(seen.size(), draws);
}

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
