#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");
const QString cataloguePrefix = QStringLiteral("vemsa_");

bool isPlainC(const QString& locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

}  // namespace

QString interfaceLanguage(const QStringList& uiLanguages, bool messagesInPlainC, const QStringList& translated)
{
    if (messagesInPlainC)
        return {};
    for (const QString& entry : uiLanguages) {
        const QString regional = QString(entry).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = regional.section(QLatin1Char('_'), 0, 0);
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
    for (const QString& locale : { lcAll, lcMessages, lang }) {
        if (!locale.isEmpty())
            return isPlainC(locale);
    }
    return unset == UnsetLocale::plainC;
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(catalogueFolder).entryList({ cataloguePrefix + QStringLiteral("*.qm") });
    for (const QString& file : files)
        languages << file.mid(cataloguePrefix.size()).chopped(3);
    return languages;
}

QString desktopLanguage()
{
    const bool plainC = isPlainCLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
        qEnvironmentVariable("LANG"), unsetLocaleHere);
    return interfaceLanguage(QLocale::system().uiLanguages(), plainC, translatedLanguages());
}

bool installTranslations(QCoreApplication& application, const QString& language)
{
    if (language.isEmpty())
        return false;
    auto* program = new QTranslator(&application);
    if (!program->load(cataloguePrefix + language, catalogueFolder)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}
