/*
 * Checks how shownCaption turns a button caption with & access key markers into the text the
 * button shows. A single & is dropped, a doubled one stays as one, and the result can be empty.
 */
#include "common/controls.h"

#include <QTest>

// Captions read by a screen reader must match what a button draws.
class TestShownCaption : public QObject {
    Q_OBJECT

private slots:
    void dropsAccessKeyMarkers_data();
    void dropsAccessKeyMarkers();
};

void TestShownCaption::dropsAccessKeyMarkers_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no marker") << "OK"
                               << "OK";
    QTest::newRow("leading marker") << "&Start"
                                    << "Start";
    QTest::newRow("inner marker") << "S&olution"
                                  << "Solution";
    // The closing & has no character to mark and still disappears.
    QTest::newRow("marker with nothing after it") << "&Start&"
                                                  << "Start";
    QTest::newRow("doubled marker draws one") << "Tom && Jerry"
                                              << "Tom & Jerry";
    // The pair is read as one shown &, not as a marker followed by a stray one, so "A&&" gives
    // "A&".
    QTest::newRow("doubled marker at the end") << "A&&"
                                               << "A&";
    QTest::newRow("only a marker") << "&"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestShownCaption::dropsAccessKeyMarkers()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(shownCaption(caption), shown);
}

QTEST_APPLESS_MAIN(TestShownCaption)
#include "tst_shown_caption.moc"
