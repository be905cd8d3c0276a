#include "drills/answer_text.h"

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
    // A lone surrogate stays as it is.
    const bool pair = trimmed.size() > 1 && trimmed[0].isHighSurrogate() && trimmed[1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t first = pair ? QChar::surrogateToUcs4(trimmed[0], trimmed[1]) : trimmed[0].unicode();
    const char32_t upper = QChar::toUpper(first);
    return { QStringView(QChar::fromUcs4(upper)).toString() + trimmed.mid(length), true, upper != first };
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
    // One pass: whenever what has been written so far ends in run, run goes
    // and the replacement is written again, character by character, before the
    // rest of the text, so that an occurrence it completes is found too. Each
    // replacement shortens the result, so even a huge text takes linear time.
    QString result;
    result.reserve(text.size());
    QString pending;  // the replacements still to be written, last character first
    qsizetype next = 0;
    while (next < text.size() || !pending.isEmpty()) {
        if (pending.isEmpty()) {
            result.append(text[next++]);
        } else {
            result.append(pending.back());
            pending.chop(1);
        }
        if (result.endsWith(run)) {
            result.chop(run.size());
            for (qsizetype i = replacement.size(); i > 0; --i)
                pending.append(replacement[i - 1]);
        }
    }
    return result;
}
