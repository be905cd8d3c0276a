/*
 * Checks the tables behind exercise 5's text and the sentences cut from it. gapForms holds the
 * forms of each gap, textLayout the place of each box; a gap's index in the layout is also its
 * index in gapForms. The first slots pin down which gaps share a property, so that a changed form
 * shows up as a gap number. The layout slots check order and spacing, and the last one joins both
 * tables into the whole text.
 */
#include "exercises/gap_text/gap_sentences.h"
#include "exercises/gap_text/gap_text_tables.h"

#include <QList>
#include <QString>
#include <QTest>

namespace {

QString text(const char16_t* literal)
{
    // Without a length, fromUtf16 reads up to the terminating zero and copies what it finds.
    return QString::fromUtf16(literal);
}

// Gives the gap numbers in rising order, so they can be compared with a written list. The lambdas
// passed in must capture nothing, or they would not convert to a function pointer.
QList<int> gapsWhere(bool (*wanted)(const GapForms&))
{
    QList<int> gaps;
    for (int i = 0; i < int(gapCount); ++i) {
        if (wanted(gapForms[i]))
            gaps << i;
    }
    return gaps;
}

}  // namespace

class TestGapTables : public QObject {
    Q_OBJECT
private slots:
    void everyExpectedFormIsThere();
    void gapsRightForMariAsGiven();
    void gapsAlikeForEveryPerson();
    void emptyBaseForms();
    void sentenceOpeningGapsAreCapitalised();
    void layoutReadsInOrder();
    void boxesOfARowDoNotOverlap();
    void everyGapStandsInOneSentence();
};

void TestGapTables::everyExpectedFormIsThere()
{
    // The base form is left out here, as it may be empty.
    for (const GapForms& forms : gapForms) {
        for (const char16_t* form : { forms.first, forms.second, forms.third })
            QVERIFY(!text(form).isEmpty() && text(form) == text(form).trimmed());
    }
}

void TestGapTables::gapsRightForMariAsGiven()
{
    // In these gaps the given word is already the answer for the third form.
    QCOMPARE(gapsWhere([](const GapForms& f) { return text(f.base) == text(f.third); }),
        (QList<int> { 5, 9, 12, 14, 18, 20, 22 }));
    // For the first and second forms no gap is right as given.
    QVERIFY(gapsWhere([](const GapForms& f) { return text(f.base) == text(f.first); }).isEmpty());
    QVERIFY(gapsWhere([](const GapForms& f) { return text(f.base) == text(f.second); }).isEmpty());
}

void TestGapTables::gapsAlikeForEveryPerson()
{
    QCOMPARE(
        gapsWhere([](const GapForms& f) { return text(f.first) == text(f.second) && text(f.second) == text(f.third); }),
        (QList<int> { 1, 6, 8, 10, 11, 13, 15, 16, 19, 23 }));
}

void TestGapTables::emptyBaseForms()
{
    QCOMPARE(gapsWhere([](const GapForms& f) { return text(f.base).isEmpty(); }), (QList<int> { 16, 23 }));
}

void TestGapTables::sentenceOpeningGapsAreCapitalised()
{
    // front() needs a text that is not empty, which everyExpectedFormIsThere checks for this form.
    QCOMPARE(
        gapsWhere([](const GapForms& f) { return text(f.third).front().isUpper(); }), (QList<int> { 4, 7, 14, 22 }));
    QCOMPARE(text(gapForms[4].third), "Étvágya");
}

// Gaps and fixed words each come in index order, row by row, left to right.
void TestGapTables::layoutReadsInOrder()
{
    int nextGap = 0;
    int nextWord = 0;
    QList<int> rowTops;
    for (std::size_t i = 0; i < textBoxCount; ++i) {
        const TextPlace& place = textLayout[i];
        // Just the counter of the box's own kind moves on, so gaps and words may mix in a row
        // while each keeps its own numbering.
        QCOMPARE(place.index, place.kind == TextBoxKind::gap ? nextGap++ : nextWord++);
        // A top is noted when it differs from the one before. A box that went back to an earlier
        // row would add that top again and fail the comparison below.
        if (rowTops.isEmpty() || rowTops.last() != place.top)
            rowTops << place.top;
        if (i > 0 && textLayout[i - 1].top == place.top)
            QVERIFY(textLayout[i - 1].left < place.left);
    }
    QCOMPARE(nextGap, 24);
    QCOMPARE(nextWord, 19);
    QCOMPARE(rowTops, (QList<int> { 1200, 1800, 2400, 3000, 3600, 4200 }));
}

void TestGapTables::boxesOfARowDoNotOverlap()
{
    for (std::size_t i = 1; i < textBoxCount; ++i) {
        const TextPlace& before = textLayout[i - 1];
        const TextPlace& place = textLayout[i];
        // Neighbours may share up to 15 units: a box that ends at 1015 passes beside one that
        // starts at 1000.
        if (before.top == place.top)
            QVERIFY2(before.left + before.width <= place.left + 15, qPrintable(QString::number(i)));
        QVERIFY(place.left + place.width <= 9210);
    }
}

// Read with the expected forms for "Mari", the text falls into its eleven
// sentences; each gap lies in exactly one, which ends with its full stop and
// holds no other.
void TestGapTables::everyGapStandsInOneSentence()
{
    // Gives the text of any box as it reads for Mari. Fixed words 0 and 1 are filled in here, the
    // person and the day; the others come from the layout.
    const auto mari = [](const TextPlace& place) {
        if (place.kind == TextBoxKind::gap)
            return text(gapForms[place.index].third);
        return place.index == 0 ? QStringLiteral("Mari") : place.index == 1 ? QStringLiteral("ma") : text(place.text);
    };
    QStringList sentences;
    for (int gap = 0; gap < int(gapCount); ++gap) {
        // The asked gap is shown as an underscore, so counting underscores tells whether the
        // sentence holds that gap exactly once.
        const QString sentence = sentenceAroundGap(gap, QStringLiteral("_"), mari);
        QVERIFY2(sentence.count(u'_') == 1, qPrintable(sentence));
        QVERIFY2(sentence.endsWith(u'.') && sentence.count(u'.') == 1, qPrintable(sentence));
        QVERIFY2(!sentence.contains("  ") && !sentence.contains(" ."), qPrintable(sentence));
        // The gap's own form goes back in, on a copy because replace changes the string. Gaps of
        // one sentence then give the same text.
        sentences << QString(sentence).replace(u'_', text(gapForms[gap].third));
    }
    // Keeps the first of equal sentences and their order, so the 24 entries shrink to the running
    // text.
    sentences.removeDuplicates();
    QCOMPARE(sentences.join(u' '),
        QString::fromUtf8("Mari ma nincs jól. Fáj a feje és a gyomra. Étvágya sincs, nem tud enni. Láza is van. "
                          "Délután orvoshoz megy. Az orvos kettőtől hatig rendel. Most itthon pihen a szobában. "
                          "Nem tud olvasni sem, mert a szeme is fáj. Csak fekszik az ágyban, és rádiót hallgat. "
                          "Nincs jó kedve. Nem szeret beteg lenni."));
}

QTEST_APPLESS_MAIN(TestGapTables)
#include "tst_gap_tables.moc"
