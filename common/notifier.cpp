#include "common/notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::Stop:
        return QMessageBox::Critical;
    case MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        break;
    }
    return QMessageBox::Information;
}

}  // namespace

void MessageBoxNotifier::message(const QString& text, MessageStyle style, const QString& title)
{
    // The program's texts break lines with CR LF; the label wants a bare LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(style), title, shown, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
