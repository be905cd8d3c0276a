/*
 * Builds a text to be spoken as a list of runs, each in one language, so that Hungarian inside an
 * interface sentence stands apart from the words around it.
 */
#include "common/spoken_text.h"

#include <QStringList>
#include <algorithm>

SpokenText SpokenText::hungarian(const QString& text)
{
    SpokenText spoken;
    spoken.add(text, QLocale::Hungarian);
    return spoken;
}

SpokenText SpokenText::withHungarian(const QString& interfaceText, const QString& hungarianText)
{
    const qsizetype at = interfaceText.indexOf(QStringLiteral("%1"));
    if (at < 0)
        return SpokenText(interfaceText);
    const QString after = interfaceText.mid(at + 2).trimmed();
    // "Type %1." with "alma" leaves only ".", which joins the Hungarian: the runs are "Type" and
    // "alma."; "Type %1 now" gives three runs. An empty rest counts as punctuation too, and adds
    // nothing.
    const bool stopOnly = std::all_of(after.begin(), after.end(), [](QChar c) { return c.isPunct(); });
    SpokenText spoken;
    spoken.add(interfaceText.left(at));
    spoken.add(stopOnly ? hungarianText + after : hungarianText, QLocale::Hungarian);
    if (!stopOnly)
        spoken.add(after);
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
    // Going through the other add() lets the first run merge with a last run here in the same
    // language.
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
