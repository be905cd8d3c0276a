#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the program's texts, chosen from the desktop's languages
// as GNU gettext chooses: the first of `uiLanguages` (as QLocale gives them,
// "de-CH") that the program has, a regional variant falling back to its
// language ("de-CH" to "de"). English, the language of the source texts,
// counts as had and ends the search; so does a message locale of C or POSIX,
// under which the desktop asks for no language at all. The answer is one of
// `translated` ("de"), or empty for the source texts.
QString interfaceLanguage(const QStringList& uiLanguages, bool messagesInPlainC, const QStringList& translated);

// What it means that none of LC_ALL, LC_MESSAGES and LANG is set: the C
// locale on a POSIX system; on Windows, which sets none of them, nothing, and
// the desktop's own languages decide.
enum class UnsetLocale { plainC, desktopLanguages };

// The way of the system the program is built for.
#ifdef Q_OS_WIN
inline constexpr UnsetLocale unsetLocaleHere = UnsetLocale::desktopLanguages;
#else
inline constexpr UnsetLocale unsetLocaleHere = UnsetLocale::plainC;
#endif

// Whether the locale that messages follow (LC_ALL, else LC_MESSAGES, else
// LANG; where none is set, as `unset` says) is C or POSIX, with or without a
// codeset.
bool isPlainCLocale(const QString& lcAll, const QString& lcMessages, const QString& lang, UnsetLocale unset);

// The languages the program has a translation of, built in under :/i18n.
QStringList translatedLanguages();

// The language the desktop asks for, by its environment: on Windows the
// locale that LC_ALL, LC_MESSAGES or LANG sets, else the user's display
// languages.
QString desktopLanguage();

// Installs the program's catalogue of `language` on the application, with
// Qt's own for the same language (the text boxes' context menus), which
// Debian's qt6-translations-l10n keeps in Qt's translations folder. Nothing
// for an empty language. Returns whether the program's catalogue loaded.
bool installTranslations(QCoreApplication& application, const QString& language);

// The locale of the program's texts, which every object of the program tells
// screen readers that switch voices by language: the desktop's where it is in
// the language of the texts (`language`, as interfaceLanguage() gives it:
// empty for English), else that language's own ("de" gives de_DE, English
// en_US, also for the C locale). Set as the program's default, before any
// window is made; the Hungarian boxes and labels tell their own.
QLocale interfaceLocale(const QString& language, const QLocale& desktop);
