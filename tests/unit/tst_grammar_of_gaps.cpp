#include "exercises/gap_text/gap_text_tables.h"
#include "exercises/sign_questions/sign_tables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <optional>
#include <utility>

// The gap answers of exercises 3 and 5 follow from Hungarian grammar, not
// from the program's tables: a misspelt answer in a table is caught here.
namespace {

enum class Person { first, second, third };

// Vowel harmony by a word's last vowel, so that a compound such as
// "buszjegy" goes by its "jegy". (The neutral "i", "í" and "é" after a
// back vowel, as in "papír" or "kávé", would need more; the lesson's words
// do not have them.)
enum class Harmony { back, front, roundedFront };

Harmony harmonyOf(const QString& word)
{
    for (auto c = word.rbegin(); c != word.rend(); ++c) {
        const QChar vowel = c->toLower();
        if (QStringLiteral("aáoóuú").contains(vowel))
            return Harmony::back;
        if (QStringLiteral("öőüű").contains(vowel))
            return Harmony::roundedFront;
        if (QStringLiteral("eéií").contains(vowel))
            return Harmony::front;
    }
    return Harmony::front;
}

// The ending's vowel for each harmony: back, front, rounded front.
QString byHarmony(const QString& word, const QString& back, const QString& front, const QString& rounded)
{
    switch (harmonyOf(word)) {
    case Harmony::back:
        return back;
    case Harmony::front:
        return front;
    case Harmony::roundedFront:
        return rounded;
    }
    Q_UNREACHABLE();
}

bool endsInVowel(const QString& word)
{
    return !word.isEmpty() && QStringLiteral("aáeéiíoóöőuúüű").contains(word.back().toLower());
}

// A final "a" or "e" lengthens before an ending: "szoba" - "szobában".
QString lengthened(const QString& word)
{
    if (word.endsWith(u'a'))
        return word.chopped(1) + u'á';
    if (word.endsWith(u'e'))
        return word.chopped(1) + u'é';
    return word;
}

// Nouns that take "-ja/-je" after a consonant, where most take "-a/-e".
const QStringList jaAfterConsonant { "telefon", "család" };

// Back nouns whose linking vowel is "a", not "o": "lázam", "étvágyad".
const QStringList aLinkingVowel { "láz", "étvágy" };

// Nouns that lose their last vowel before an ending that begins with a
// vowel: "gyomor" - "gyomra".
const QMap<QString, QString> droppedVowelStems { { "gyomor", "gyomr" } };

// "X-nek van ...": the possessive of one noun for one person. After a vowel
// "-m", "-d" and "-ja/-je"; after a consonant "-om/-em/-öm", "-od/-ed/-öd"
// and "-a/-e".
QString possessive(const QString& noun, Person person)
{
    const QString lower = noun.toLower();
    if (endsInVowel(noun)) {
        const QString stem = lengthened(noun);
        switch (person) {
        case Person::first:
            return stem + "m";
        case Person::second:
            return stem + "d";
        case Person::third:
            return stem + byHarmony(noun, "ja", "je", "je");
        }
        Q_UNREACHABLE();
    }
    const QString stem = droppedVowelStems.contains(lower) ? noun.left(1) + droppedVowelStems[lower].mid(1) : noun;
    const QString linking = aLinkingVowel.contains(lower) ? QStringLiteral("a") : byHarmony(stem, "o", "e", "ö");
    switch (person) {
    case Person::first:
        return stem + linking + "m";
    case Person::second:
        return stem + linking + "d";
    case Person::third:
        return stem + (jaAfterConsonant.contains(lower) ? "j" : "") + byHarmony(stem, "a", "e", "e");
    }
    Q_UNREACHABLE();
}

// Second persons that the rule below does not give.
const QMap<QString, QString> irregularSecondPersons { { "megy", "mész" } };

// The present tense, indefinite. The dictionary form is the third person;
// the first person takes "-ok/-ek/-ök", or "-om/-em/-öm" for an "-ik" verb;
// the second "-sz", or "-ol/-el/-öl" after a stem ending in "s" or "z".
QString present(const QString& verb, Person person)
{
    const QString stem = verb.endsWith("ik") ? verb.chopped(2) : verb;
    switch (person) {
    case Person::third:
        return verb;
    case Person::first:
        return stem + byHarmony(stem, "o", "e", "ö") + (verb.endsWith("ik") ? "m" : "k");
    case Person::second:
        if (irregularSecondPersons.contains(verb))
            return irregularSecondPersons[verb];
        if (stem.endsWith(u's') || stem.endsWith(u'z'))
            return stem + byHarmony(stem, "o", "e", "ö") + "l";
        return stem + "sz";
    }
    Q_UNREACHABLE();
}

// Infinitives that the rule below does not give.
const QMap<QString, QString> irregularInfinitives { { "eszik", "enni" } };

// The infinitive: the stem without "-ik" and "-ni". (A stem that ends in
// two consonants or "-ít" takes a linking vowel; the lesson has none.)
QString infinitive(const QString& verb)
{
    if (irregularInfinitives.contains(verb))
        return irregularInfinitives[verb];
    return (verb.endsWith("ik") ? verb.chopped(2) : verb) + "ni";
}

// The case endings the text asks for, the same whoever is ill: "-hoz/-hez/
// -höz", "-tól/-től", "-ig", "-ban/-ben", and "-t" after a vowel (after a
// consonant it may need a linking vowel, which the text does not ask for).
QStringList caseForms(const QString& word)
{
    const QString stem = lengthened(word);
    QStringList forms { stem + byHarmony(word, "hoz", "hez", "höz"), stem + byHarmony(word, "tól", "től", "től"),
        stem + "ig", stem + byHarmony(word, "ban", "ben", "ben") };
    if (endsInVowel(word))
        forms << stem + "t";
    return forms;
}

// A gap's forms for "Mari", "én" and "te".
struct Forms {
    QString third;
    QString first;
    QString second;
    bool operator==(const Forms&) const = default;
};

Forms alike(const QString& form)
{
    return { form, form, form };
}

// Gaps whose forms no rule gives, by their base form: "nincs" is the
// negated "van" of the third person, "nem vagyok" and "nem vagy" of the
// others; "jól" is the irregular adverb of "jó"; "mert" and "lenni" stand
// where Start leaves the gap empty.
const QList<std::pair<QString, Forms>> gapsNoRuleGives {
    { "nem", { "nincs", "nem vagyok", "nem vagy" } },
    { "jó", alike("jól") },
    { "", alike("mert") },
    { "", alike("lenni") },
};

// The readings of a base form: the forms each rule gives it. The ending goes
// on the base's last word; the words before it ("a", "nem") stay.
QList<Forms> readings(const QString& base)
{
    QList<Forms> named;
    for (const auto& [known, forms] : gapsNoRuleGives) {
        if (known == base)
            named << forms;
    }
    if (!named.isEmpty())
        return named;

    const qsizetype space = base.lastIndexOf(u' ');
    const QString before = base.left(space + 1);
    const QString word = base.mid(space + 1);
    QList<Forms> forms {
        { before + possessive(word, Person::third), before + possessive(word, Person::first),
            before + possessive(word, Person::second) },
        { before + present(word, Person::third), before + present(word, Person::first),
            before + present(word, Person::second) },
        alike(before + infinitive(word)),
    };
    for (const QString& form : caseForms(word))
        forms << alike(before + form);
    return forms;
}

QString shown(const Forms& forms)
{
    return forms.third + " / " + forms.first + " / " + forms.second;
}

// The person of exercise 3's head by its dative: "Nekem", "Neked", or the
// third person of "Neki" and of any dative in "-nak/-nek" ("Önnek",
// "Kinek", "Évának", "A városnak").
std::optional<Person> personOfDative(const QString& head)
{
    for (const QString& word : head.split(u' ')) {
        if (word == "Nekem")
            return Person::first;
        if (word == "Neked")
            return Person::second;
        if (word == "Neki" || word.endsWith("nak") || word.endsWith("nek"))
            return Person::third;
    }
    return std::nullopt;
}

// Words of exercise 3's sentences that end as a possessive does but are
// none: "ma" is "today".
const QStringList lookLikePossessives { "ma" };

// The person of the possessed word in a sentence by its ending: "-m",
// "-d", or the "-a/-e" of the third person. Nothing where the sentence has
// no such word or more than one.
std::optional<Person> personOfPossessed(const QString& text)
{
    std::optional<Person> person;
    int possessed = 0;
    for (QString word : text.split(u' ')) {
        word.remove(u'?').remove(u'.');
        if (word.isEmpty() || lookLikePossessives.contains(word))
            continue;
        const QChar last = word.back();
        if (last == u'm')
            person = Person::first;
        else if (last == u'd')
            person = Person::second;
        else if (last == u'a' || last == u'e')
            person = Person::third;
        else
            continue;
        ++possessed;
    }
    return possessed == 1 ? person : std::nullopt;
}

enum class Rule { possessive, present, caseEndings };

QStringList formsBy(Rule rule, const QString& word)
{
    switch (rule) {
    case Rule::possessive:
        return { possessive(word, Person::third), possessive(word, Person::first), possessive(word, Person::second) };
    case Rule::present:
        return { present(word, Person::third), present(word, Person::first), present(word, Person::second) };
    case Rule::caseEndings:
        return caseForms(word);
    }
    Q_UNREACHABLE();
}

QString text(const char16_t* literal)
{
    return QString::fromUtf16(literal);
}

}  // namespace

class TestGrammarOfGaps : public QObject {
    Q_OBJECT
private slots:
    void theRulesHoldForWordsOutsideTheLesson_data();
    void theRulesHoldForWordsOutsideTheLesson();
    void theGivenWordIsPossessedByThePersonOfTheDative_data();
    void theGivenWordIsPossessedByThePersonOfTheDative();
    void theDativeIsThatOfThePossessor_data();
    void theDativeIsThatOfThePossessor();
    void everyGapOfTheTextFollowsFromItsBaseForm_data();
    void everyGapOfTheTextFollowsFromItsBaseForm();
};

// Textbook forms, so that the rules do not bend to the lesson's words; the
// lists are third, first and second person, or the case forms in order.
void TestGrammarOfGaps::theRulesHoldForWordsOutsideTheLesson_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("possessive: kert") << Rule::possessive << "kert" << QStringList { "kerte", "kertem", "kerted" };
    QTest::newRow("possessive: asztal") << Rule::possessive << "asztal"
                                        << QStringList { "asztala", "asztalom", "asztalod" };
    QTest::newRow("possessive: gyümölcs")
        << Rule::possessive << "gyümölcs" << QStringList { "gyümölcse", "gyümölcsöm", "gyümölcsöd" };
    QTest::newRow("possessive: alma") << Rule::possessive << "alma" << QStringList { "almája", "almám", "almád" };
    QTest::newRow("possessive: kefe") << Rule::possessive << "kefe" << QStringList { "keféje", "kefém", "keféd" };
    QTest::newRow("present: ül") << Rule::present << "ül" << QStringList { "ül", "ülök", "ülsz" };
    QTest::newRow("present: néz") << Rule::present << "néz" << QStringList { "néz", "nézek", "nézel" };
    QTest::newRow("present: főz") << Rule::present << "főz" << QStringList { "főz", "főzök", "főzöl" };
    QTest::newRow("present: dolgozik") << Rule::present << "dolgozik"
                                       << QStringList { "dolgozik", "dolgozom", "dolgozol" };
    QTest::newRow("case: ház") << Rule::caseEndings << "ház" << QStringList { "házhoz", "háztól", "házig", "házban" };
    QTest::newRow("case: bőrönd") << Rule::caseEndings << "bőrönd"
                                  << QStringList { "bőröndhöz", "bőröndtől", "bőröndig", "bőröndben" };
    QTest::newRow("case: kefe") << Rule::caseEndings << "kefe"
                                << QStringList { "keféhez", "kefétől", "keféig", "kefében", "kefét" };
}

void TestGrammarOfGaps::theRulesHoldForWordsOutsideTheLesson()
{
    QFETCH(Rule, rule);
    QFETCH(QString, word);
    QFETCH(QStringList, forms);
    QCOMPARE(formsBy(rule, word), forms);
}

void TestGrammarOfGaps::theGivenWordIsPossessedByThePersonOfTheDative_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");
    for (int i = 0; i < int(gapSentenceCount); ++i) {
        const GapSentence& sentence = gapSentences[i];
        if (sentence.stem[0] == u'\0')
            continue;
        QTest::addRow("%d: %s %s", i, qPrintable(text(sentence.head)), qPrintable(text(sentence.stem)))
            << text(sentence.head) << text(sentence.stem) << text(sentence.answer);
    }
}

// "Neked van (erkély)?" - "erkélyed".
void TestGrammarOfGaps::theGivenWordIsPossessedByThePersonOfTheDative()
{
    QFETCH(QString, head);
    QFETCH(QString, word);
    QFETCH(QString, answer);
    const auto person = personOfDative(head);
    QVERIFY2(person, qPrintable(head));
    QCOMPARE(answer, possessive(word, *person));
}

void TestGrammarOfGaps::theDativeIsThatOfThePossessor_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("tail");
    for (int i = 0; i < int(gapSentenceCount); ++i) {
        const GapSentence& sentence = gapSentences[i];
        if (sentence.stem[0] != u'\0')
            continue;
        QTest::addRow("%d: %s", i, qPrintable(text(sentence.tail)))
            << i << text(sentence.answer) << text(sentence.tail);
    }
}

// "(...) van kamrád?" - "Neked"; the third person is "Neki" or, politely,
// "Önnek", and the drill takes either.
void TestGrammarOfGaps::theDativeIsThatOfThePossessor()
{
    QFETCH(int, item);
    QFETCH(QString, answer);
    QFETCH(QString, tail);
    const auto person = personOfPossessed(tail);
    QVERIFY2(person, qPrintable(tail));
    switch (*person) {
    case Person::first:
        QCOMPARE(answer, "Nekem");
        break;
    case Person::second:
        QCOMPARE(answer, "Neked");
        break;
    case Person::third:
        QVERIFY2(answer == "Neki" || answer == "Önnek", qPrintable(answer));
        break;
    }
    QCOMPARE(takesEitherThirdPerson(item), *person == Person::third);
}

void TestGrammarOfGaps::everyGapOfTheTextFollowsFromItsBaseForm_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (int i = 0; i < int(gapCount); ++i) {
        const GapForms& gap = gapForms[i];
        QTest::addRow("%d: %s", i, qPrintable(text(gap.base)))
            << text(gap.base) << text(gap.third) << text(gap.first) << text(gap.second);
    }
}

// Each gap's three forms are what one rule gives its base form, or what the
// list of gaps no rule gives holds for it.
void TestGrammarOfGaps::everyGapOfTheTextFollowsFromItsBaseForm()
{
    QFETCH(QString, base);
    QFETCH(QString, third);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Forms forms { third, first, second };
    const QList<Forms> byRule = readings(base);
    QStringList given;
    for (const Forms& reading : byRule)
        given << shown(reading);
    QVERIFY2(byRule.contains(forms), qPrintable(shown(forms) + "; the rules give: " + given.join("; ")));
}

QTEST_APPLESS_MAIN(TestGrammarOfGaps)
#include "tst_grammar_of_gaps.moc"
