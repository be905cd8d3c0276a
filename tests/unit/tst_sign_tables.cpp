/*
 * Pins the contents of two constant exercise tables, the permission questions and the gap
 * sentences, to hand-written lists of item indexes. For gap sentences the checks pass a condition
 * to a shared helper that returns the matching indexes in table order, and then compare that list
 * with the expected one. Since items are identified by position, inserting or reordering a table
 * entry means updating the lists here as well.
 */
#include "exercises/sign_questions/sign_tables.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTest>

namespace {

QString text(const char16_t* literal)
{
    return QString::fromUtf16(literal);
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything. Indexes come
// back ascending, which is the order the expected lists must use.
QList<int> gapItemsWhere(bool (*wanted)(const GapSentence&))
{
    QList<int> items;
    for (int i = 0; i < int(gapSentenceCount); ++i) {
        if (wanted(gapSentences[i]))
            items << i;
    }
    return items;
}

}  // namespace

class TestSignTables : public QObject {
    Q_OBJECT
private slots:
    void sizesAndSets();
    void permissionAnswersAreSentences();
    void personSigns_data();
    void personSigns();
    void hintItemsAreThoseWithAStem();
    void personWordItemsHaveNoHead();
    void eitherThirdPersonItems();
    void repeatedTails();
    void everyTailIsAMarker();
};

void TestSignTables::sizesAndSets()
{
    QCOMPARE(permissionItems.size(), std::size_t(21));
    QCOMPARE(gapSentences.size(), std::size_t(33));
    // The two constants are last indexes, not counts: 6 ends the standard permission items and 13
    // the standard gap items.
    QCOMPARE(permissionStandardLast + 1, 7);
    QCOMPARE(gapStandardLast + 1, 14);
}

void TestSignTables::permissionAnswersAreSentences()
{
    QSet<QString> questions;
    for (const PermissionItem& item : permissionItems) {
        questions.insert(text(item.question));
        QVERIFY(text(item.question).endsWith('?'));
        // The check for the full stop comes first because front() must not be called on an empty
        // string; && stops before it.
        QVERIFY(text(item.yesAnswer).endsWith('.') && text(item.yesAnswer).front().isUpper());
        QVERIFY2(text(item.noAnswer).startsWith("Nem ") && text(item.noAnswer).endsWith('.'),
            qPrintable(text(item.noAnswer)));
    }
    // A set drops duplicates, so a repeated question would bring the size below 21.
    QCOMPARE(questions.size(), 21);
    QCOMPARE(text(permissionItems[0].noAnswer), "Nem mehetsz el.");
}

void TestSignTables::personSigns_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QList<int>>("items");
    // The four rows together hold each index from 0 to 20 once, so a changed sign makes two rows
    // fail.
    QTest::addRow("te") << int(PersonSign::secondSingular) << QList<int> { 0, 2, 3, 8, 15, 20 };
    QTest::addRow("Ön") << int(PersonSign::politeSingular) << QList<int> { 1, 9, 12, 14, 18 };
    QTest::addRow("ti") << int(PersonSign::secondPlural) << QList<int> { 4, 6, 10, 11, 16 };
    QTest::addRow("Önök") << int(PersonSign::politePlural) << QList<int> { 5, 7, 13, 17, 19 };
}

void TestSignTables::personSigns()
{
    QFETCH(int, sign);
    QFETCH(QList<int>, items);
    QList<int> found;
    for (int i = 0; i < int(permissionItemCount); ++i) {
        if (int(permissionItems[i].sign) == sign)
            found << i;
    }
    QCOMPARE(found, items);
}

void TestSignTables::hintItemsAreThoseWithAStem()
{
    // These 19 indexes and the 14 in personWordItemsHaveNoHead cover all 33 sentences without
    // overlap.
    const QList<int> hints { 0, 1, 2, 3, 4, 5, 6, 14, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29 };
    QCOMPARE(gapItemsWhere([](const GapSentence& s) { return s.stem[0] != u'\0'; }), hints);
    // Only the first two letters are compared, so the rest of the stem may differ from the answer.
    for (int i : hints)
        QVERIFY(text(gapSentences[i].answer).startsWith(text(gapSentences[i].stem).left(2)));
}

void TestSignTables::personWordItemsHaveNoHead()
{
    const QList<int> personWords { 7, 8, 9, 10, 11, 12, 13, 15, 16, 23, 24, 30, 31, 32 };
    QCOMPARE(gapItemsWhere([](const GapSentence& s) { return s.head[0] == u'\0'; }), personWords);
    for (int i : personWords)
        QVERIFY(text(gapSentences[i].answer).startsWith("Nek"));
}

void TestSignTables::eitherThirdPersonItems()
{
    for (int i = 0; i < int(gapSentenceCount); ++i)
        QCOMPARE(takesEitherThirdPerson(i), i == 10 || i == 16);
    QCOMPARE(text(gapSentences[10].answer), "Neki");
    QCOMPARE(text(gapSentences[16].answer), "Neki");
}

void TestSignTables::repeatedTails()
{
    QCOMPARE(gapItemsWhere([](const GapSentence& s) { return text(s.tail) == "van."; }),
        (QList<int> { 3, 14, 18, 20, 26, 27, 28 }));
    QCOMPARE(
        gapItemsWhere([](const GapSentence& s) { return text(s.tail) == "."; }), (QList<int> { 0, 17, 19, 25, 29 }));
}

void TestSignTables::everyTailIsAMarker()
{
    QVERIFY(gapItemsWhere([](const GapSentence& s) { return s.tail[0] == u'\0'; }).isEmpty());
}

QTEST_APPLESS_MAIN(TestSignTables)
#include "tst_sign_tables.moc"
