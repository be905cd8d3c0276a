#include "exercises/modal_form/verb_table.h"
#include "exercises/sign_questions/sign_tables.h"

#include <QMap>
#include <QString>
#include <QTest>
#include <algorithm>
#include <optional>

// The answers of the lesson follow from Hungarian grammar, not from the
// program's tables: a misspelt answer in a table is caught here.
namespace {

enum class Person { firstSingular, secondSingular, thirdSingular, firstPlural, secondPlural, thirdPlural };

// The preverbs of the lesson's verbs, which stand before the verb and come
// away from it in a refusal.
const QStringList preverbs { "vissza", "fel", "el", "be", "ki", "le" };

// The verbs whose "-hat/-het" stem the rule below does not give: each
// with its stem before the personal ending.
const QMap<QString, QString> irregularModalStems {
    { "van", "lehet" },
    { "eszik", "ehet" },
    { "iszik", "ihat" },
    { "vesz", "vehet" },
    { "tesz", "tehet" },
    { "visz", "vihet" },
    { "megy", "mehet" },
    { "alszik", "alhat" },
    { "fekszik", "fekhet" },
    { "jön", "jöhet" },
    // A verb of only front "i", which still takes back endings.
    { "nyit", "nyithat" },
};

bool hasBackVowel(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return QStringLiteral("aáoóuú").contains(c); });
}

// The verb without a preverb in front, and the preverb ("" where none).
std::pair<QString, QString> splitPreverb(const QString& verb, const QMap<QString, QString>& known)
{
    for (const QString& preverb : preverbs) {
        if (verb.startsWith(preverb) && known.contains(verb.mid(preverb.size())))
            return { preverb, verb.mid(preverb.size()) };
    }
    return { QString(), verb };
}

// The stem of the "-hat/-het" form before its personal ending, which is
// also the third person singular: the dictionary form without "-ik", with
// "-hat" after a stem with a back vowel and "-het" after any other.
QString modalStem(const QString& dictionaryForm)
{
    const auto [preverb, verb] = splitPreverb(dictionaryForm, irregularModalStems);
    if (irregularModalStems.contains(verb))
        return preverb + irregularModalStems[verb];
    const QString stem = verb.endsWith("ik") ? verb.chopped(2) : verb;
    return preverb + stem + (hasBackVowel(stem) ? "hat" : "het");
}

// The person of a present-tense form of the verb, by its personal ending:
// what follows the stem, or for a verb that changes its stem ("vagyok",
// "elmész", "jövünk") the end of the form.
Person personOfPresentForm(const QString& form, const QString& dictionaryForm)
{
    const QString stem = dictionaryForm.endsWith("ik") ? dictionaryForm.chopped(2) : dictionaryForm;
    const QString ending = form.startsWith(stem) ? form.mid(stem.size()) : form;
    const auto endsWithAny = [&ending](const QStringList& endings) {
        return std::any_of(endings.begin(), endings.end(), [&ending](const QString& e) { return ending.endsWith(e); });
    };
    if (ending.isEmpty())
        return Person::thirdSingular;
    if (endsWithAny({ "unk", "ünk" }))
        return Person::firstPlural;
    if (endsWithAny({ "tok", "tek", "tök" }))
        return Person::secondPlural;
    if (endsWithAny({ "nak", "nek" }))
        return Person::thirdPlural;
    if (endsWithAny({ "ok", "ek", "ök", "om", "em", "öm" }))
        return Person::firstSingular;
    if (endsWithAny({ "sz", "ol", "el", "öl" }))
        return Person::secondSingular;
    return Person::thirdSingular;
}

// The personal ending after "-hat" (back) or "-het" (front).
QString modalEnding(Person person, bool back)
{
    switch (person) {
    case Person::firstSingular:
        return back ? "ok" : "ek";
    case Person::secondSingular:
        return "sz";
    case Person::thirdSingular:
        return QString();
    case Person::firstPlural:
        return back ? "unk" : "ünk";
    case Person::secondPlural:
        return back ? "tok" : "tek";
    case Person::thirdPlural:
        return back ? "nak" : "nek";
    }
    Q_UNREACHABLE();
}

QString modalForm(const QString& stem, Person person)
{
    return stem + modalEnding(person, stem.endsWith("hat"));
}

// Whom the answer to a request addresses: "te", "Ön", "ti" or "Önök".
Person addressed(PersonSign sign)
{
    switch (sign) {
    case PersonSign::secondSingular:
        return Person::secondSingular;
    case PersonSign::politeSingular:
        return Person::thirdSingular;
    case PersonSign::secondPlural:
        return Person::secondPlural;
    case PersonSign::politePlural:
        return Person::thirdPlural;
    case PersonSign::firstSingular:
    case PersonSign::firstPlural:
        break;
    }
    return Person::firstSingular;
}

// The "-hat/-het" stem of a request in the first person ("Elmehetek",
// "Kimehetünk"), and whether the request is in the plural.
std::optional<std::pair<QString, bool>> requestedStem(const QString& verb)
{
    for (const auto& [ending, plural] :
        { std::pair { "hatunk", true }, { "hetünk", true }, { "hatok", false }, { "hetek", false } }) {
        const QString suffix = QString::fromUtf8(ending);
        if (verb.endsWith(suffix))
            return std::pair { verb.chopped(suffix.size() - 3), plural };
    }
    return std::nullopt;
}

QString capitalised(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1);
}

}  // namespace

class TestGrammarOfAnswers : public QObject {
    Q_OBJECT
private slots:
    void theModalFormFollowsFromTheVerbAndThePrompt_data();
    void theModalFormFollowsFromTheVerbAndThePrompt();
    void aPermissionAnswersTheRequestInThePersonOfItsSign_data();
    void aPermissionAnswersTheRequestInThePersonOfItsSign();
};

void TestGrammarOfAnswers::theModalFormFollowsFromTheVerbAndThePrompt_data()
{
    QTest::addColumn<QString>("dictionaryForm");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    for (const VerbRow& row : verbTable) {
        const QString prompt = QString::fromUtf16(row.givenForm);
        QTest::addRow("%s", qPrintable(prompt))
            << QString::fromUtf16(row.dictionaryForm) << prompt << QString::fromUtf16(row.modalForm);
    }
}

void TestGrammarOfAnswers::theModalFormFollowsFromTheVerbAndThePrompt()
{
    QFETCH(QString, dictionaryForm);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QCOMPARE(answer, modalForm(modalStem(dictionaryForm), personOfPresentForm(prompt, dictionaryForm)));
}

void TestGrammarOfAnswers::aPermissionAnswersTheRequestInThePersonOfItsSign_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<PersonSign>("sign");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<QString>("refusal");
    for (const PermissionItem& item : permissionItems) {
        const QString question = QString::fromUtf16(item.question);
        QTest::addRow("%s", qPrintable(question))
            << question << item.sign << QString::fromUtf16(item.yesAnswer) << QString::fromUtf16(item.noAnswer);
    }
}

// "Elmehetek moziba?" asked of "te": "Elmehetsz."; refused: "Nem" and the
// verb, its preverb behind it: "Nem mehetsz el."
void TestGrammarOfAnswers::aPermissionAnswersTheRequestInThePersonOfItsSign()
{
    QFETCH(QString, question);
    QFETCH(PersonSign, sign);
    QFETCH(QString, permission);
    QFETCH(QString, refusal);
    const QString requested = question.section(' ', 0, 0).remove('?').toLower();
    const auto stem = requestedStem(requested);
    QVERIFY2(stem, qPrintable(requested));
    const Person person = addressed(sign);
    const bool pluralSign = person == Person::secondPlural || person == Person::thirdPlural;
    QCOMPARE(pluralSign, stem->second);
    const QString verb = modalForm(stem->first, person);
    QCOMPARE(permission, capitalised(verb) + ".");

    const auto preverb = std::find_if(
        preverbs.begin(), preverbs.end(), [&verb](const QString& candidate) { return verb.startsWith(candidate); });
    const QString moved = preverb == preverbs.end() ? verb : verb.mid(preverb->size()) + " " + *preverb;
    QCOMPARE(refusal, "Nem " + moved + ".");
}

QTEST_APPLESS_MAIN(TestGrammarOfAnswers)
#include "tst_grammar_of_answers.moc"
