/*
 * Stores the language of a box's text as a dynamic property on the widget itself and reads it back
 * as a text attribute; a label carries its language in its locale.
 */
#include "common/text_language.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char languageProperty[] = "vemsaTextLanguage";

}  // namespace

void setTextLanguage(QWidget* box, QLocale::Language language)
{
    box->setProperty(languageProperty, QLocale(language).bcp47Name());
}

QString textLanguageAttributes(const QWidget* box)
{
    // A box without the property gives an empty string here.
    const QString language = box->property(languageProperty).toString();
    return language.isEmpty() ? QString() : QStringLiteral("language:%1;").arg(language);
}

void setLabelLanguage(QWidget* label, QLocale::Language language)
{
    label->setLocale(QLocale(language));
}
