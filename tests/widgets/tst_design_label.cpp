/*
 * Checks where a label breaks its caption into lines, and when it draws the caption in a narrower
 * font instead. The wrapping and narrowing tests size the label from its own font's metrics, so
 * they do not depend on which font is installed. They then read back wrappedLines() and
 * drawnFont() without painting anything themselves.
 */
#include "common/design_label.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>

class TestDesignLabel : public QObject {
    Q_OBJECT
private slots:
    void breaksAtSpacesOnly_data();
    void breaksAtSpacesOnly();
    void aCaptionTooWideIsDrawnNarrower();
    void aCaptionThatFitsKeepsItsFont();
};

void TestDesignLabel::breaksAtSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widestLine");  // the label is just wide enough for it
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("hyphens hold a word together")
        << "Answer the qustions according to the signs. (-hat/-het)"
        << "Answer the qustions according to the signs."
        << QStringList { "Answer the qustions according to the signs.", "(-hat/-het)" };
    // All five spaces at the break go: none ends the first line and none begins the second.
    QTest::addRow("spaces at a break vanish")
        << "(Magyar mint idegen nyelv     Hungarian as a foreign language)"
        << "Hungarian as a foreign language)"
        << QStringList { "(Magyar mint idegen nyelv", "Hungarian as a foreign language)" };
    QTest::addRow("leading indent kept") << "     Indented words"
                                         << "     Indented words" << QStringList { "     Indented words" };
    // The label is wide enough for both parts on one line, so the break can come only from the
    // newline.
    QTest::addRow("line breaks kept") << "Programmed in\nBudapest, 2026"
                                      << "Programmed in Budapest, 2026"
                                      << QStringList { "Programmed in", "Budapest, 2026" };
    // The long word is wider than the label, yet it is not cut at its hyphens and shares its line
    // with neither neighbour.
    QTest::addRow("a word wider than the label stands alone") << "a Fel-ad-hat-nék b"
                                                              << "a Fel" << QStringList { "a", "Fel-ad-hat-nék", "b" };
}

void TestDesignLabel::breaksAtSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, widestLine);
    QFETCH(QStringList, lines);
    DesignLabel label(text, nullptr);
    // Rounding up and adding a pixel keeps the widest line from failing to fit by a fraction:
    // 210.3 gives 212.
    label.resize(int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(widestLine))) + 1, 100);
    QCOMPARE(label.wrappedLines(), lines);
    QCOMPARE(label.text(), text);
}

// One line high and 6 % too narrow for its caption: drawn narrower on one line.
void TestDesignLabel::aCaptionTooWideIsDrawnNarrower()
{
    const QString caption = "á  ( ' );  é ( ; );  í ( ` );  ó ( = )";
    DesignLabel label(caption, nullptr);
    const QFontMetricsF metrics(label.font());
    // The height leaves no room for a second line. A caption 300 wide gets a label of 282.
    label.resize(int(metrics.horizontalAdvance(caption) * 0.94), int(metrics.height()) + 1);
    QVERIFY(label.drawnFont().stretch() < 100);
    // The lower bound also rules out 0, which Qt reports for a font with no stretch set.
    QVERIFY(label.drawnFont().stretch() >= 80);
    QCOMPARE(label.wrappedLines(), QStringList { caption });
    QCOMPARE(label.drawnFont().pointSizeF(), label.font().pointSizeF());
}

void TestDesignLabel::aCaptionThatFitsKeepsItsFont()
{
    DesignLabel label("Go to exercise:", nullptr);
    label.resize(200, 40);
    // Compared with the label's own font, not with 100, because an unset stretch reads as 0.
    QCOMPARE(label.drawnFont().stretch(), label.font().stretch());
}

QTEST_MAIN(TestDesignLabel)
#include "tst_design_label.moc"
