#include "app/translations.h"
#include "exercises/gap_text/gap_text_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The catalogues' sources, built into the test under this folder.
const QString catalogueFolder = QStringLiteral(":/catalogue_sources");

// One entry of a catalogue: its source text and its translation, or the
// translation's numerus forms.
struct CatalogueEntry {
    QString context;
    QString source;
    QString comment;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    QStringList translations;
};

CatalogueEntry readMessage(QXmlStreamReader& xml, const QString& context)
{
    CatalogueEntry entry { context, {}, {}, {}, {} };
    const bool numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!numerus) {
                entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QStringLiteral("numerusform"))
                    entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// The entries of a .ts file, or an empty list and what went wrong.
QList<CatalogueEntry> readCatalogue(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && xml.name() == QStringLiteral("TS")) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QStringLiteral("context")) {
                xml.skipCurrentElement();
                continue;
            }
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QStringLiteral("name"))
                    context = xml.readElementText();
                else if (xml.name() == QStringLiteral("message"))
                    entries << readMessage(xml, context);
                else
                    xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError() || entries.isEmpty()) {
        error = QStringLiteral("%1, line %2: %3")
                    .arg(path, QString::number(xml.lineNumber()),
                        xml.hasError() ? xml.errorString() : QStringLiteral("no entries"));
        return {};
    }
    return entries;
}

// The places QString::arg() fills in a text (%1 to %99, also as %L1) and the
// count of a numerus form (%n, %Ln), each once, sorted.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QStringList marks;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text))
        marks << QLatin1Char('%') + match.captured(1);
    marks.removeDuplicates();
    marks.sort();
    return marks;
}

QString listed(const QStringList& marks)
{
    return marks.isEmpty() ? QStringLiteral("none") : marks.join(QStringLiteral(" "));
}

// The text the program shows for an entry: its translation, or the source
// where the translation is empty.
QString shownText(const CatalogueEntry& entry)
{
    const QString translation = entry.translations.value(0);
    return translation.isEmpty() ? entry.source : translation;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void theLanguageFollowsTheDesktop_data();
    void theLanguageFollowsTheDesktop();
    void plainCAsksForNoLanguage_data();
    void plainCAsksForNoLanguage();
    void germanIsBuiltIn();
    void germanTranslatesTheProgramAndQt();
    void noLanguageLeavesTheSourceTexts();
    void theObjectsTellTheLanguageOfTheTexts_data();
    void theObjectsTellTheLanguageOfTheTexts();
    void aTranslationKeepsThePlaceholdersOfItsSource_data();
    void aTranslationKeepsThePlaceholdersOfItsSource();
    void namesToldApartStayApart_data();
    void namesToldApartStayApart();
};

void TestTranslations::theObjectsTellTheLanguageOfTheTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("told");
    QTest::addRow("German on a German desktop") << "de" << "de_DE" << "de_DE";
    QTest::addRow("German on an Austrian desktop") << "de" << "de_AT" << "de_AT";
    QTest::addRow("English on a British desktop") << "" << "en_GB" << "en_GB";
    // A screen reader given no language keeps the voice it spoke in last,
    // Hungarian after a box's text.
    QTest::addRow("English under C") << "" << "C" << "en_US";
    QTest::addRow("English on a French desktop, which has no translation") << "" << "fr_FR" << "en_US";
    QTest::addRow("German asked for on a French desktop") << "de" << "fr_FR" << "de_DE";
}

// The locale the program's names and texts are told in is that of the texts
// the learner sees.
void TestTranslations::theObjectsTellTheLanguageOfTheTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, desktop);
    QFETCH(QString, told);
    QCOMPARE(interfaceLocale(language, QLocale(desktop)).name(), told);
}

void TestTranslations::theLanguageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("German") << QStringList { "de-DE" } << "de";
    QTest::addRow("German alone") << QStringList { "de" } << "de";
    // Region codes are ignored when no exact match exists: de-CH ends up as de, and so does de_AT
    // with its underscore.
    QTest::addRow("Swiss German falls back to German") << QStringList { "de-CH" } << "de";
    QTest::addRow("with an underscore") << QStringList { "de_AT" } << "de";
    QTest::addRow("unknown language") << QStringList { "fr-FR" } << "";
    QTest::addRow("unknown, then German") << QStringList { "fr-FR", "fr", "de" } << "de";
    // English ends the search with an empty result although de follows, whereas the unknown fr-FR
    // and fr above are skipped until de is reached.
    QTest::addRow("English first") << QStringList { "en-US", "de" } << "";
    QTest::addRow("English alone") << QStringList { "en" } << "";
    QTest::addRow("German first, then English") << QStringList { "de-DE", "en-US" } << "de";
    QTest::addRow("nothing") << QStringList {} << "";
}

// The program has German only: "de".
void TestTranslations::theLanguageFollowsTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // An empty and a null QString compare equal, so rows expecting "" accept either.
    QCOMPARE(interfaceLanguage(uiLanguages, false, { "de" }), chosen);
    // A message locale of C asks for no language, whatever the list says.
    QCOMPARE(interfaceLanguage(uiLanguages, true, { "de" }), QString());
}

void TestTranslations::plainCAsksForNoLanguage_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<UnsetLocale>("unset");
    QTest::addColumn<bool>("plainC");
    // Where none is set: the C locale on Linux, the desktop's languages on
    // Windows.
    QTest::addRow("nothing set, as on Linux") << ""
                                              << ""
                                              << "" << UnsetLocale::plainC << true;
    QTest::addRow("nothing set, as on Windows") << ""
                                                << ""
                                                << "" << UnsetLocale::desktopLanguages << false;
    // One that is set decides alike on both.
    QTest::addRow("LANG=C on Windows") << ""
                                       << ""
                                       << "C" << UnsetLocale::desktopLanguages << true;
    QTest::addRow("LC_MESSAGES=de_DE on Windows") << ""
                                                  << "de_DE"
                                                  << "" << UnsetLocale::desktopLanguages << false;
    QTest::addRow("LANG=C.UTF-8") << ""
                                  << ""
                                  << "C.UTF-8" << UnsetLocale::plainC << true;
    QTest::addRow("LANG=C") << ""
                            << ""
                            << "C" << UnsetLocale::plainC << true;
    QTest::addRow("LANG=POSIX") << ""
                                << ""
                                << "POSIX" << UnsetLocale::plainC << true;
    QTest::addRow("LANG=de_DE.UTF-8") << ""
                                      << ""
                                      << "de_DE.UTF-8" << UnsetLocale::plainC << false;
    QTest::addRow("LANG=en_US.UTF-8") << ""
                                      << ""
                                      << "en_US.UTF-8" << UnsetLocale::plainC << false;
    QTest::addRow("LC_MESSAGES=C over a German LANG") << ""
                                                      << "C"
                                                      << "de_DE.UTF-8" << UnsetLocale::plainC << true;
    QTest::addRow("LC_ALL over LC_MESSAGES") << "de_DE.UTF-8"
                                             << "C"
                                             << "C" << UnsetLocale::plainC << false;
    QTest::addRow("LC_ALL=C over all") << "C.UTF-8"
                                       << "de_DE.UTF-8"
                                       << "de_DE.UTF-8" << UnsetLocale::plainC << true;
    QTest::addRow("a modifier") << ""
                                << ""
                                << "de_DE@euro" << UnsetLocale::plainC << false;
}

void TestTranslations::plainCAsksForNoLanguage()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(UnsetLocale, unset);
    QFETCH(bool, plainC);
    QCOMPARE(isPlainCLocale(lcAll, lcMessages, lang, unset), plainC);
}

void TestTranslations::germanIsBuiltIn()
{
    // Compares the whole list, so adding a language to the program means extending this
    // expectation.
    QCOMPARE(translatedLanguages(), QStringList { "de" });
}

void TestTranslations::germanTranslatesTheProgramAndQt()
{
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it. The name is a writable array because argv holds char pointers.
    int argc = 1;
    char name[] = "tst_translations";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    QVERIFY(installTranslations(application, "de"));
    // This text is the same in both languages and would also match without a translation; the
    // &Help lookup after it shows that the catalogue is in use.
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Start"), "&Start");
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Help"), "&Hilfe");
    // The trailing space must survive translation.
    QCOMPARE(QCoreApplication::translate("DrillTexts", "The correct solution is: ").endsWith(": "), true);
    // Qt's own catalogue for the same language: a text box's context menu.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Rückgängig");
    const QList<QTranslator*> translators = application.findChildren<QTranslator*>();
    // One translator serves the program's texts and one Qt's own. Both are found as children of
    // the application, which therefore deletes them when it goes out of scope.
    QCOMPARE(translators.size(), 2);
}

void TestTranslations::noLanguageLeavesTheSourceTexts()
{
    int argc = 1;
    char name[] = "tst_translations";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    // Both an empty language and one without a catalogue return false and leave no translator
    // behind, so lookups return the source text.
    QVERIFY(!installTranslations(application, ""));
    QVERIFY(!installTranslations(application, "fr"));
    QVERIFY(application.findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Help"), "&Help");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

void TestTranslations::aTranslationKeepsThePlaceholdersOfItsSource_data()
{
    QTest::addColumn<QString>("catalogue");
    const QStringList names = QDir(catalogueFolder).entryList({ QStringLiteral("*.ts") });
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << catalogueFolder + QLatin1Char('/') + name;
}

// Each %1, %2... of a source text is where the program puts a number or a
// name: a translation without it loses what the learner is told ("Lücke" for
// each of the 24 gaps), one with a placeholder too many shows it as is. Each
// numerus form keeps the count. An empty translation is left to the check of
// unfinished entries: the program shows the source for it.
void TestTranslations::aTranslationKeepsThePlaceholdersOfItsSource()
{
    QFETCH(QString, catalogue);
    QString error;
    const QList<CatalogueEntry> entries = readCatalogue(catalogue, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const CatalogueEntry& entry : entries) {
        if (entry.type == QStringLiteral("vanished") || entry.type == QStringLiteral("obsolete"))
            continue;
        const QStringList wanted = placeholdersOf(entry.source);
        for (const QString& translation : entry.translations) {
            const QStringList found = placeholdersOf(translation);
            if (!translation.isEmpty() && found != wanted)
                faults << QStringLiteral("%1: \"%2\" has %3, its translation \"%4\" has %5")
                              .arg(entry.context, entry.source, listed(wanted), translation, listed(found));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::namesToldApartStayApart_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("sources");
    // For each source text in turn, how many numbers the program fills its %1
    // with, from 1 on; none for a text without.
    QTest::addColumn<QList<int>>("numbers");
    const struct {
        const char* what;
        const char* context;
        QStringList sources;
        QList<int> numbers;
    } groups[] = {
        // The accessible names of exercise 2's and 3's sign pictures, which a
        // screen reader also lists after a question.
        { "sign pictures", "SignQuestionWindow",
            { "first person singular (én)", "second person singular (te)", "polite singular (Ön)",
                "first person plural (mi)", "second person plural (ti)", "polite plural (Önök)", "permission granted",
                "permission refused" },
            {} },
        // The accessible names of exercise 5's gaps and fixed words, by number.
        { "parts of the gap text", "GapTextWindow", { "Gap %1", "Text part %1" },
            { int(gapCount), int(fixedWordCount) } },
    };
    const QStringList names = QDir(catalogueFolder).entryList({ QStringLiteral("*.ts") });
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        for (const auto& group : groups) {
            QTest::addRow("%s, %s", qPrintable(name), group.what)
                << catalogueFolder + QLatin1Char('/') + name << group.context << group.sources << group.numbers;
        }
    }
}

// Names a learner tells things apart by, by ear with a screen reader, stay
// apart in every language: no two of a group, with their numbers filled in,
// are the same text, whatever the case of their letters.
void TestTranslations::namesToldApartStayApart()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QStringList, sources);
    QFETCH(QList<int>, numbers);
    QString error;
    const QList<CatalogueEntry> entries = readCatalogue(catalogue, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, QString> shown;
    for (const CatalogueEntry& entry : entries) {
        if (entry.context == context && entry.comment.isEmpty())
            shown.insert(entry.source, shownText(entry));
    }

    QHash<QString, QString> namedBy;  // a name, as told, and where it comes from
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString& source = sources[i];
        QVERIFY2(shown.contains(source), qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(source, context)));
        const QString text = shown.value(source);
        const bool numbered = numbers.value(i) > 0;
        for (int number = 1; number <= std::max(numbers.value(i), 1); ++number) {
            const QString name = numbered && !placeholdersOf(text).isEmpty() ? text.arg(number) : text;
            const QString told = name.simplified().toCaseFolded();
            const QString from = numbered ? QStringLiteral("\"%1\" with %2").arg(source, QString::number(number))
                                          : QStringLiteral("\"%1\"").arg(source);
            QVERIFY2(!namedBy.contains(told),
                qPrintable(
                    QStringLiteral("%1: %2 and %3 are both \"%4\"").arg(context, namedBy.value(told), from, name)));
            namedBy.insert(told, from);
        }
    }
}

// This main creates no application object, which leaves the tests free to construct their own;
// only one may exist at a time.
QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
