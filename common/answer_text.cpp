#include "common/answer_text.h"

#include <QList>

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
    QString text = boxText;
    for (qsizetype pair = text.indexOf(QLatin1String("  ")); pair >= 0; pair = text.indexOf(QLatin1String("  "), pair))
        text.remove(pair, 1);
    return text;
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
