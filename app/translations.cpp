/*
 * Picks the language of the interface from the environment and the system's languages, and loads
 * the matching catalogues. desktopLanguage() gathers the inputs and leaves the choice to
 * interfaceLanguage(), which reads no environment itself. The resulting code, empty for the
 * English source texts, is what installTranslations() and interfaceLocale() take. No state is kept
 * between calls.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");
const QString cataloguePrefix = QStringLiteral("vemsa_");

// A POSIX locale's name without its codeset and modifier: "de_DE.UTF-8" to "de_DE".
QString localeName(const QString& locale)
{
    return locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

bool isPlainC(const QString& locale)
{
    const QString name = localeName(locale);
    // "C.UTF-8" counts too, since its codeset is cut off before the comparison.
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The locale that messages follow: LC_ALL, else LC_MESSAGES, else LANG; empty
// where none is set.
QString messageLocale(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    // An empty variable counts as unset, so LC_ALL="" lets LC_MESSAGES decide.
    for (const QString& locale : { lcAll, lcMessages, lang }) {
        if (!locale.isEmpty())
            return locale;
    }
    return {};
}

}  // namespace

QString interfaceLanguage(const QStringList& uiLanguages, bool messagesInPlainC, const QStringList& translated)
{
    if (messagesInPlainC)
        return {};
    for (const QString& entry : uiLanguages) {
        // Catalogue names use an underscore, so "de-CH" is looked up as "de_CH" and then as "de".
        const QString regional = QString(entry).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = regional.section(QLatin1Char('_'), 0, 0);
        // Tested before the catalogues, so "en-US" followed by "de" gives the source texts, not
        // German.
        if (language == QLatin1String("en"))
            return {};
        for (const QString& candidate : { regional, language }) {
            if (translated.contains(candidate))
                return candidate;
        }
    }
    return {};
}

bool isPlainCLocale(const QString& lcAll, const QString& lcMessages, const QString& lang, UnsetLocale unset)
{
    const QString locale = messageLocale(lcAll, lcMessages, lang);
    return locale.isEmpty() ? unset == UnsetLocale::plainC : isPlainC(locale);
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(catalogueFolder).entryList({ cataloguePrefix + QStringLiteral("*.qm") });
    // "vemsa_de.qm" loses its prefix and the three characters of ".qm", leaving "de".
    for (const QString& file : files)
        languages << file.mid(cataloguePrefix.size()).chopped(3);
    return languages;
}

QString desktopLanguage()
{
    const QString lcAll = qEnvironmentVariable("LC_ALL");
    const QString lcMessages = qEnvironmentVariable("LC_MESSAGES");
    const QString lang = qEnvironmentVariable("LANG");
    const bool plainC = isPlainCLocale(lcAll, lcMessages, lang, unsetLocaleHere);
#ifdef Q_OS_WIN
    // Qt's system locale on Windows reads LANG alone and adds the user's
    // display languages after it, where on Linux it follows glibc's rule: a
    // variable that is set decides by itself, as it does there.
    const QString messages = messageLocale(lcAll, lcMessages, lang);
    // A variable that is set yields a list of one, so no display language can step in when its
    // language has no catalogue.
    const QStringList languages
        = messages.isEmpty() ? QLocale::system().uiLanguages() : QStringList { localeName(messages) };
#else
    const QStringList languages = QLocale::system().uiLanguages();
#endif
    return interfaceLanguage(languages, plainC, translatedLanguages());
}

bool installTranslations(QCoreApplication& application, const QString& language)
{
    if (language.isEmpty())
        return false;
    auto* program = new QTranslator(&application);
    // Loaded before it is installed, so a failure leaves the application's translators as they
    // were.
    if (!program->load(cataloguePrefix + language, catalogueFolder)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(&application);
    // Qt's catalogue is optional: without it the result is still true, as the program's own texts
    // are translated.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QLocale interfaceLocale(const QString& language, const QLocale& desktop)
{
    const QLocale wanted(language.isEmpty() ? QStringLiteral("en") : language);
    // Only the language is compared, so "de" on a de_CH desktop keeps the Swiss locale, while on
    // fr_FR it gives German's own.
    return desktop.language() == wanted.language() ? desktop : wanted;
}
