#include "drills/spoken_text.h"

#include <QStringList>

SpokenText SpokenText::hungarian(const QString& text)
{
    SpokenText spoken;
    spoken.add(text, QLocale::Hungarian);
    return spoken;
}

// A run of nothing is no utterance; a run in the language of the one before
// is part of it.
SpokenText& SpokenText::add(const QString& text, QLocale::Language language)
{
    const QString said = text.trimmed();
    if (said.isEmpty())
        return *this;
    if (!runs_.isEmpty() && runs_.last().language == language)
        runs_.last().text += QLatin1Char(' ') + said;
    else
        runs_.append({ said, language });
    return *this;
}

SpokenText& SpokenText::add(const SpokenText& more)
{
    for (const Run& run : more.runs_)
        add(run.text, run.language);
    return *this;
}

QString SpokenText::joined() const
{
    QStringList texts;
    for (const Run& run : runs_)
        texts << run.text;
    return texts.join(QLatin1Char(' '));
}
