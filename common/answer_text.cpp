#include "common/answer_text.h"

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
