/*
 * Pins the verb table down to exact rows: its size, the shape of its strings and the places where
 * a form repeats or behaves unusually. Three small readers turn a row's UTF-16 columns into
 * QStrings, and the tests walk rows 0 to verbRowCount - 1 with them. Row numbers are zero-based
 * literals, so moving a row can break these lists even when its words stay the same.
 */
#include "exercises/modal_form/verb_table.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QTest>

namespace {

// With no length given, fromUtf16() reads up to the terminating null, so the column must hold
// null-terminated text. The row is not checked here; callers keep it below verbRowCount.
QString dictionaryForm(int row)
{
    return QString::fromUtf16(verbTable[row].dictionaryForm);
}
QString givenForm(int row)
{
    return QString::fromUtf16(verbTable[row].givenForm);
}
QString modalForm(int row)
{
    return QString::fromUtf16(verbTable[row].modalForm);
}

}  // namespace

class TestVerbTable : public QObject {
    Q_OBJECT
private slots:
    void setsAndSize();
    void everyEntryIsLowerCaseText();
    void promptsAndAnswersAreDistinct();
    void repeatedDictionaryForms_data();
    void repeatedDictionaryForms();
    void promptsThatAreTheDictionaryForm();
    void answersThatChangeThePrefill();
    void everyAnswerCarriesTheModalSuffix();
};

void TestVerbTable::setsAndSize()
{
    QCOMPARE(verbTable.size(), std::size_t(78));
    // Both constants are last indices, not counts: 77 is the last of the 78 rows.
    QCOMPARE(standardLastRow, 18);
    QCOMPARE(extendedLastRow, 77);
}

void TestVerbTable::everyEntryIsLowerCaseText()
{
    for (int row = 0; row < int(verbRowCount); ++row) {
        for (const QString& entry : { dictionaryForm(row), givenForm(row), modalForm(row) }) {
            // An empty entry has nothing to print, so the message is its row number.
            QVERIFY2(!entry.isEmpty(), qPrintable(QString::number(row)));
            QVERIFY2(entry == entry.toLower() && !entry.contains(' '), qPrintable(entry));
        }
    }
}

void TestVerbTable::promptsAndAnswersAreDistinct()
{
    QSet<QString> prompts, answers;
    for (int row = 0; row < int(verbRowCount); ++row) {
        prompts.insert(givenForm(row));
        answers.insert(modalForm(row));
    }
    // A set drops duplicates, so a size of 78 means that no two rows share a prompt.
    QCOMPARE(prompts.size(), 78);
    QCOMPARE(answers.size(), 78);
}

void TestVerbTable::repeatedDictionaryForms_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QList<int>>("rows");
    // The rows must stand in ascending order, because the test collects them that way and compares
    // the lists position by position.
    QTest::addRow("eszik") << "eszik" << QList<int> { 3, 46, 54 };
    QTest::addRow("iszik") << "iszik" << QList<int> { 27, 30, 56 };
    QTest::addRow("vesz") << "vesz" << QList<int> { 16, 38, 47 };
    QTest::addRow("van") << "van" << QList<int> { 4, 10 };
    QTest::addRow("jön") << "jön" << QList<int> { 13, 44 };
    QTest::addRow("fekszik") << "fekszik" << QList<int> { 33, 62 };
}

void TestVerbTable::repeatedDictionaryForms()
{
    QFETCH(QString, verb);
    QFETCH(QList<int>, rows);
    QList<int> found;
    for (int row = 0; row < int(verbRowCount); ++row) {
        if (dictionaryForm(row) == verb)
            found << row;
    }
    QCOMPARE(found, rows);
}

void TestVerbTable::promptsThatAreTheDictionaryForm()
{
    QList<int> rows;
    for (int row = 0; row < int(verbRowCount); ++row) {
        if (givenForm(row) == dictionaryForm(row))
            rows << row;
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(rows, (QList<int> { 5, 13, 29, 41, 42, 48, 61, 65 }));
}

void TestVerbTable::answersThatChangeThePrefill()
{
    int changed = 0;
    for (int row = 0; row < int(verbRowCount); ++row) {
        // An answer counts as changed when it does not begin with the whole dictionary form: row 4
        // goes from "van" to "lehetnek".
        if (!modalForm(row).startsWith(dictionaryForm(row)))
            ++changed;
    }
    QCOMPARE(changed, 35);
    QCOMPARE(modalForm(4), "lehetnek");
    QCOMPARE(modalForm(10), "lehetek");
}

void TestVerbTable::everyAnswerCarriesTheModalSuffix()
{
    for (int row = 0; row < int(verbRowCount); ++row) {
        const QString answer = modalForm(row);
        // The suffix is searched for anywhere, since an ending may follow it: "lehetnek" is "het"
        // with "nek" after it.
        QVERIFY2(answer.contains("hat") || answer.contains("het"), qPrintable(answer));
    }
}

QTEST_APPLESS_MAIN(TestVerbTable)
#include "tst_verb_table.moc"
