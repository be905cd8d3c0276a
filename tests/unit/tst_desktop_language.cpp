#include "app/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

// Set in the process the test starts: it prints the language it chooses.
const char* const printLanguage = "VEMSA_TEST_PRINT_DESKTOP_LANGUAGE";

// The variables gettext reads, in the order the rule gives them.
const QStringList languageVariables { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

}  // namespace

// The language the program starts in, read from the environment as the README
// states it: LANGUAGE if set, else LC_ALL, LC_MESSAGES and LANG in that order;
// English where the message locale (LC_ALL, else LC_MESSAGES, else LANG) is C
// or POSIX or none is set. Qt reads the system locale once, so each case is a
// process of its own, started with exactly these variables. On Windows, where
// none set leaves the choice to the user's display languages, they are
// English here.
class TestDesktopLanguage : public QObject {
    Q_OBJECT
private slots:
    void theEnvironmentChoosesTheLanguage_data();
    void theEnvironmentChoosesTheLanguage();
};

void TestDesktopLanguage::theEnvironmentChoosesTheLanguage_data()
{
    QTest::addColumn<QStringList>("values");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; empty: unset
    QTest::addColumn<QString>("language");  // empty: English
    const QString de = "de_DE.UTF-8";
    QTest::addRow("LANG alone") << QStringList { "", "", "", de } << "de";
    QTest::addRow("a regional variant of German") << QStringList { "", "", "", "de_CH.UTF-8" } << "de";
    QTest::addRow("a language the program lacks") << QStringList { "", "", "", "fr_FR.UTF-8" } << "";
    QTest::addRow("nothing set") << QStringList { "", "", "", "" } << "";
    QTest::addRow("LC_ALL before a C LC_MESSAGES") << QStringList { "", de, "C", "" } << "de";
    QTest::addRow("LC_ALL C before LC_MESSAGES") << QStringList { "", "C", de, de } << "";
    QTest::addRow("LC_MESSAGES before LANG C") << QStringList { "", "", de, "C.UTF-8" } << "de";
    QTest::addRow("LC_MESSAGES C before LANG") << QStringList { "", "", "C", de } << "";
    QTest::addRow("LANG POSIX") << QStringList { "", "", "", "POSIX" } << "";
    QTest::addRow("LANGUAGE over an English LANG") << QStringList { "de", "", "", "en_US.UTF-8" } << "de";
    QTest::addRow("LANGUAGE, its first language the program has")
        << QStringList { "fr:de", "", "", "fr_FR.UTF-8" } << "de";
    QTest::addRow("LANGUAGE naming English first") << QStringList { "en_US:de", "", "", de } << "";
    QTest::addRow("LANGUAGE under a C locale") << QStringList { "de", "", "", "C.UTF-8" } << "";
    QTest::addRow("LANGUAGE with nothing else set") << QStringList { "de", "", "", "" } << "";
}

void TestDesktopLanguage::theEnvironmentChoosesTheLanguage()
{
    QFETCH(QStringList, values);
    QFETCH(QString, language);
#ifdef Q_OS_WIN
    if (!values[0].isEmpty())
        QSKIP("LANGUAGE is glibc's list of languages: Windows has no such variable, and the program reads none there");
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (qsizetype i = 0; i < languageVariables.size(); ++i) {
        environment.remove(languageVariables[i]);
        if (!values[i].isEmpty())
            environment.insert(languageVariables[i], values[i]);
    }
    environment.insert(QString::fromLatin1(printLanguage), "1");
    QProcess chooser;
    chooser.setProcessEnvironment(environment);
    chooser.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(chooser.waitForFinished(30000), "the language chooser did not end");
    QCOMPARE(chooser.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(chooser.readAllStandardOutput()), language);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(printLanguage)) {
        std::fputs(qPrintable(desktopLanguage()), stdout);
        return 0;
    }
    TestDesktopLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_language.moc"
