/*
 * Checks the three text helpers that tidy a typed answer: the capital at its start, runs of
 * spaces, and the closing stop. Qt Test runs each check once for every row of the slot with the
 * same name plus _data, so a column's name and type must match the QFETCH that reads it. Rows hold
 * the typed text first, then the result expected.
 */
#include "drills/answer_text.h"

#include <QTest>

class TestAnswerHelpers : public QObject {
    Q_OBJECT
private slots:
    void capitalised_data();
    void capitalised();
    void doubleSpaces_data();
    void doubleSpaces();
    void fullStop_data();
    void fullStop();
};

// Here warn is true just in the rows where the first letter changes; trimming alone leaves it
// false.
void TestAnswerHelpers::capitalised_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warn");
    QTest::addRow("small first letter, spaces around") << "  nem tudok  " << true << "Nem tudok" << true;
    QTest::addRow("capital already") << "Nem tudok" << true << "Nem tudok" << false;
    QTest::addRow("capital already, trimmed") << " Nem tudok " << true << "Nem tudok" << false;
    QTest::addRow("digit first") << " 3 perc " << true << "3 perc" << false;
    QTest::addRow("accented í") << "írhatsz." << true << "Írhatsz." << true;
    QTest::addRow("double acute ő") << "ő" << true << "Ő" << true;
    QTest::addRow("double acute ű") << "űr" << true << "Űr" << true;
    QTest::addRow("punctuation first") << ".nem" << true << ".nem" << false;
    // With nothing but spaces, write is false and the text comes back untrimmed, all three spaces
    // kept.
    QTest::addRow("only spaces") << "   " << false << "   " << false;
    QTest::addRow("empty") << "" << false << "" << false;
    // Past the first letter nothing changes: the capitals KI and the inner double space survive.
    QTest::addRow("rest kept as it is") << "neKI  is" << true << "NeKI  is" << true;
    // The full capital of ß is the two letters SS; a one-to-one mapping leaves it alone, so
    // nothing is warned about.
    QTest::addRow("sharp s has no simple capital") << "ß" << true << "ß" << false;
    // A surrogate without its partner is no letter, and the a behind it must not be capitalised in
    // its place.
    QTest::addRow("lone high surrogate first")
        << QString(QChar(0xD83D)) + "ab" << true << QString(QChar(0xD83D)) + "ab" << false;
    QTest::addRow("lone low surrogate first")
        << QString(QChar(0xDC00)) + "x" << true << QString(QChar(0xDC00)) + "x" << false;
    QTest::addRow("zero-width no-break space first")
        << QString(QChar(0xFEFF)) + "ab" << true << QString(QChar(0xFEFF)) + "ab" << false;
    // QString stores this letter as two code units, so capitalising the first QChar alone would
    // miss it.
    QTest::addRow("letter beyond the basic plane")
        << QString::fromUtf8("\xF0\x90\x90\xA8x") << true << QString::fromUtf8("\xF0\x90\x90\x80x") << true;
}

void TestAnswerHelpers::capitalised()
{
    QFETCH(QString, box);
    QFETCH(bool, write);
    QFETCH(QString, text);
    QFETCH(bool, warn);
    const CapitalCheck check = capitalisedAnswer(box);
    // QCOMPARE leaves the function at the first mismatch, so a wrong write hides the other two
    // results.
    QCOMPARE(check.write, write);
    QCOMPARE(check.text, text);
    QCOMPARE(check.warn, warn);
}

void TestAnswerHelpers::doubleSpaces_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addRow("three between words") << "Nem   mehetsz"
                                         << "Nem mehetsz";
    // Runs at the ends shrink to one space as well; they are not trimmed away.
    QTest::addRow("two leading, two trailing") << "  Ihatsz.  "
                                               << " Ihatsz. ";
    QTest::addRow("several runs") << "a  b   c    d"
                                  << "a b c d";
    QTest::addRow("single spaces stay") << " a b "
                                        << " a b ";
    QTest::addRow("only spaces") << "     "
                                 << " ";
    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("tabs are no spaces") << "a\t\tb"
                                        << "a\t\tb";
}

void TestAnswerHelpers::doubleSpaces()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QCOMPARE(withoutDoubleSpaces(box), text);
}

// Here warn is true just where a stop had to be added; removing spaces does not set it.
void TestAnswerHelpers::fullStop_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warn");
    QTest::addRow("space before the stop") << "Ihatsz ."
                                           << "Ihatsz." << false;
    QTest::addRow("ends in a letter") << "Ihatsz"
                                      << "Ihatsz." << true;
    QTest::addRow("question mark") << " Van? "
                                   << "Van?" << false;
    QTest::addRow("exclamation mark") << "Elmehetsz!"
                                      << "Elmehetsz!" << false;
    QTest::addRow("space before the question mark") << "Van ?"
                                                    << "Van?" << false;
    QTest::addRow("empty") << ""
                           << "." << true;
    QTest::addRow("only spaces") << "   "
                                 << "." << true;
    // One space before the stop is dropped, not the whole run: two leave one.
    QTest::addRow("two spaces before the stop") << "Ihatsz  ."
                                                << "Ihatsz ." << false;
    QTest::addRow("a lone stop") << "."
                                 << "." << false;
    QTest::addRow("a lone space and stop") << " ."
                                           << "." << false;
    // Only a stop, question mark or exclamation mark counts as an end in these rows; the comma
    // stays and the stop follows it.
    QTest::addRow("comma is no end") << "Igen,"
                                     << "Igen,." << true;
}

void TestAnswerHelpers::fullStop()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, warn);
    const FullStopCheck check = withFullStop(box);
    QCOMPARE(check.text, text);
    QCOMPARE(check.warn, warn);
}

QTEST_APPLESS_MAIN(TestAnswerHelpers)
#include "tst_answer_helpers.moc"
