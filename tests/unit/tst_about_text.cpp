/*
 * Checks the text that aboutInformation builds from a web address and a mail address. The slots
 * share one constant text, split at carriage return line feed into blocks. Paragraphs stand at 0,
 * 2 and 4, empty lines at 1 and 3, the contact line at 5.
 */
#include "app/about_text.h"

#include <QTest>

class TestAboutText : public QObject {
    Q_OBJECT
private slots:
    void blocksAndBlankLines();
    void paragraphsIndentedByFiveSpaces_data();
    void paragraphsIndentedByFiveSpaces();
    void thirdParagraphEndsWithTwoSpaces();
    void contactLineIndentedBy49Spaces();
    void downloadPageInSecondParagraph();
    void linesBreakWithCarriageReturnLineFeed();

private:
    const QString text = aboutInformation("https://example.org/test/", "someone@example.org");
    QStringList blocks() const { return text.split("\r\n"); }
};

void TestAboutText::blocksAndBlankLines()
{
    const QStringList parts = blocks();
    // Five breaks give six parts. QCOMPARE leaves the slot on a mismatch, so the indexes below
    // stay in range.
    QCOMPARE(parts.size(), 6);
    QVERIFY(parts[1].isEmpty());
    QVERIFY(parts[3].isEmpty());
    for (int i : { 0, 2, 4, 5 })
        QVERIFY2(!parts[i].trimmed().isEmpty(), qPrintable(QString::number(i)));
}

void TestAboutText::paragraphsIndentedByFiveSpaces_data()
{
    QTest::addColumn<int>("block");
    QTest::addRow("first") << 0;
    QTest::addRow("second") << 2;
    QTest::addRow("third") << 4;
}

void TestAboutText::paragraphsIndentedByFiveSpaces()
{
    QFETCH(int, block);
    const QString paragraph = blocks()[block];
    QVERIFY(paragraph.startsWith("     "));
    // Position 5 is the first character after the indent, so a sixth space fails.
    QVERIFY(paragraph[5] != ' ');
}

void TestAboutText::thirdParagraphEndsWithTwoSpaces()
{
    const QString third = blocks()[4];
    QVERIFY(third.endsWith("  "));
    QVERIFY(third[third.size() - 3] != ' ');
}

void TestAboutText::contactLineIndentedBy49Spaces()
{
    QCOMPARE(blocks()[5], QString(49, ' ') + "someone@example.org");
}

void TestAboutText::downloadPageInSecondParagraph()
{
    QVERIFY(blocks()[2].contains("https://example.org/test/"));
    QVERIFY(!blocks()[0].contains("example.org"));
}

void TestAboutText::linesBreakWithCarriageReturnLineFeed()
{
    // With the five pairs that blocksAndBlankLines finds, these totals leave no lone carriage
    // return or line feed.
    QCOMPARE(text.count('\n'), 5);
    QCOMPARE(text.count('\r'), 5);
}

QTEST_APPLESS_MAIN(TestAboutText)
#include "tst_about_text.moc"
