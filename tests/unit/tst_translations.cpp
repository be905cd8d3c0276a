#include "app/translations.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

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
    QTest::addRow("Swiss German falls back to German") << QStringList { "de-CH" } << "de";
    QTest::addRow("with an underscore") << QStringList { "de_AT" } << "de";
    QTest::addRow("unknown language") << QStringList { "fr-FR" } << "";
    QTest::addRow("unknown, then German") << QStringList { "fr-FR", "fr", "de" } << "de";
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
    QCOMPARE(translatedLanguages(), QStringList { "de" });
}

void TestTranslations::germanTranslatesTheProgramAndQt()
{
    int argc = 1;
    char name[] = "tst_translations";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    QVERIFY(installTranslations(application, "de"));
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Start"), "&Start");
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Help"), "&Hilfe");
    QCOMPARE(QCoreApplication::translate("DrillTexts", "The correct solution is: ").endsWith(": "), true);
    // Qt's own catalogue for the same language: a text box's context menu.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Rückgängig");
    const QList<QTranslator*> translators = application.findChildren<QTranslator*>();
    QCOMPARE(translators.size(), 2);
}

void TestTranslations::noLanguageLeavesTheSourceTexts()
{
    int argc = 1;
    char name[] = "tst_translations";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    QVERIFY(!installTranslations(application, ""));
    QVERIFY(!installTranslations(application, "fr"));
    QVERIFY(application.findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Help"), "&Help");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

QTEST_APPLESS_MAIN(TestTranslations)
#include "tst_translations.moc"
