#include "common/answer_text.h"

#include <QList>
#include <algorithm>

QString trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool sameAnswer(const QString& typed, const QString& expected)
{
    return typed.normalized(QString::NormalizationForm_C) == expected.normalized(QString::NormalizationForm_C);
}

CapitalCheck capitalisedAnswer(const QString& boxText)
{
    const QString trimmed = trimSpaces(boxText);
    if (trimmed.isEmpty())
        return { boxText, false, false };
    // The first letter may lie outside the basic plane: take it whole.
    const qsizetype length = trimmed.front().isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    const char32_t first = trimmed.left(length).toUcs4().front();
    const char32_t upper = QChar::toUpper(first);
    return { QString::fromUcs4(&upper, 1) + trimmed.mid(length), true, upper != first };
}

QString withoutDoubleSpaces(const QString& boxText)
{
    return replaceRepeatedly(boxText, QStringLiteral("  "), QStringLiteral(" "));
}

namespace {

bool isSentenceEnd(QChar character)
{
    return character == QLatin1Char('.') || character == QLatin1Char('?') || character == QLatin1Char('!');
}

}  // namespace

FullStopCheck withFullStop(const QString& boxText)
{
    QString text = trimSpaces(boxText);
    if (text.size() >= 2 && text[text.size() - 2] == QLatin1Char(' ') && isSentenceEnd(text.back()))
        text.remove(text.size() - 2, 1);
    if (!text.isEmpty() && isSentenceEnd(text.back()))
        return { text, false };
    return { text + QLatin1Char('.'), true };
}

QString replaceRepeatedly(const QString& text, const QString& run, const QString& replacement)
{
    if (run.isEmpty() || replacement.size() >= run.size() || replacement.contains(run))
        return text;
    // One pass: whenever what has been written so far ends in run, it is
    // replaced at once. Each replacement shortens the result, so even a huge
    // text takes linear time.
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        result.append(character);
        while (result.endsWith(run))
            result.replace(result.size() - run.size(), run.size(), replacement);
    }
    return result;
}
