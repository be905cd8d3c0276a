/*
 * Runs three free functions on answer texts over tables of cases: trimming, comparing, and
 * replacing a run until none is left. Each test slot has a partner ending in _data, which Qt Test
 * calls first to fill the table; the slot then runs once per row and fetches the columns by name.
 * A fetched name and type must therefore match the column added. The rows share no state.
 */
#include "drills/answer_text.h"

#include <QTest>

class TestAnswerText : public QObject {
    Q_OBJECT
private slots:
    void trimSpacesRemovesSpacesOnly_data();
    void trimSpacesRemovesSpacesOnly();
    void sameAnswer_data();
    void sameAnswer();
    void replaceRepeatedly_data();
    void replaceRepeatedly();
};

void TestAnswerText::trimSpacesRemovesSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addRow("both ends") << "  sétálhatok   "
                               << "sétálhatok";
    QTest::addRow("inner spaces stay") << " két  szó "
                                       << "két  szó";
    QTest::addRow("only spaces") << "    "
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
    // This row and the next two hold to the plain space U+0020 as the one character removed.
    // QString::trimmed() would fail them, since it also strips line breaks, tabs and no-break
    // spaces.
    QTest::addRow("line break stays") << " sétálhatok\n"
                                      << "sétálhatok\n";
    QTest::addRow("tab stays") << "\tsétálhatok "
                               << "\tsétálhatok";
    QTest::addRow("no-break space stays") << "\u00A0ehetsz"
                                          << "\u00A0ehetsz";
}

void TestAnswerText::trimSpacesRemovesSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimSpaces(text), trimmed);
}

void TestAnswerText::sameAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("same");
    QTest::addRow("exact") << "sétálhatok"
                           << "sétálhatok" << true;
    // The two sides differ as stored, e plus U+0301 against the single é, so a plain == would fail
    // here. They are equal only once both are in the same normal form.
    QTest::addRow("combining acute equals precomposed") << "se\u0301ta\u0301lhatok"
                                                        << "sétálhatok" << true;
    QTest::addRow("combining double acute") << "levetko\u030Bzhetsz"
                                            << "levetkőzhetsz" << true;
    QTest::addRow("capital counts") << "Sétálhatok"
                                    << "sétálhatok" << false;
    QTest::addRow("accent counts") << "setalhatok"
                                   << "sétálhatok" << false;
    // õ and ő are separate letters with no canonical equivalence, so normalizing must not bring
    // them together.
    QTest::addRow("tilde is not double acute") << "levetkõzhetsz"
                                               << "levetkőzhetsz" << false;
    QTest::addRow("inner space counts") << "sétál hatok"
                                        << "sétálhatok" << false;
    QTest::addRow("both empty") << ""
                                << "" << true;
}

void TestAnswerText::sameAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, same);
    // The leading :: is needed: inside the class the bare name finds this slot, which takes no
    // arguments.
    QCOMPARE(::sameAnswer(typed, expected), same);
}

void TestAnswerText::replaceRepeatedly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("collapsed");
    // Replacing the run at index 2 gives "xaax", which now has the run at index 0; replacing that
    // gives "axx". One pass from left to right would stop at "xaax".
    QTest::addRow("a replacement completes an earlier run") << "xaxaa"
                                                            << "xaa"
                                                            << "ax"
                                                            << "axx";
    QTest::addRow("inner run") << "a   feje"
                               << "  "
                               << " "
                               << "a feje";
    QTest::addRow("outer runs shrink, stay") << "  a  feje   "
                                             << "  "
                                             << " "
                                             << " a feje ";
    QTest::addRow("nothing to do") << " a feje "
                                   << "  "
                                   << " "
                                   << " a feje ";
    // Six blanks take several passes: 6 to 3, 3 to 2, 2 to 1.
    QTest::addRow("only blanks") << "      "
                                 << "  "
                                 << " "
                                 << " ";
    QTest::addRow("empty") << ""
                           << "  "
                           << " "
                           << "";
    // The run does occur, at index 1, but the replacement is longer than the run, so the text is
    // returned as it came. Replacing would give "abba", which holds the run again and has grown.
    QTest::addRow("a longer replacement changes nothing") << "aab"
                                                          << "ab"
                                                          << "bba"
                                                          << "aab";
}

void TestAnswerText::replaceRepeatedly()
{
    QFETCH(QString, text);
    QFETCH(QString, run);
    QFETCH(QString, replacement);
    QFETCH(QString, collapsed);
    QCOMPARE(::replaceRepeatedly(text, run, replacement), collapsed);
}

QTEST_APPLESS_MAIN(TestAnswerText)
#include "tst_answer_text.moc"
