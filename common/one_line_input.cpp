#include "common/one_line_input.h"

#include <QRegularExpression>

namespace {

// The text with each line break and tab as one blank.
QString onOneLine(const QString& text)
{
    static const QRegularExpression breaksAndTabs(QStringLiteral("\r\n|[\r\n\t]"));
    return QString(text).replace(breaksAndTabs, QStringLiteral(" "));
}

}  // namespace

QValidator::State OneLineInput::validate(QString& input, int& position) const
{
    if (const QString oneLine = onOneLine(input); oneLine != input) {
        position = int(onOneLine(input.left(position)).size());
        input = oneLine;
    }
    return Acceptable;
}
