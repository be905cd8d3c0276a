#include "common/notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::stop:
        return QMessageBox::Critical;
    case MessageStyle::exclamation:
        return QMessageBox::Warning;
    case MessageStyle::information:
        break;
    }
    return QMessageBox::Information;
}

}  // namespace

MessageBoxNotifier::MessageBoxNotifier()
{
    QObject::connect(qApp, &QApplication::focusChanged, &connections_, [this](QWidget*, QWidget* now) {
        if (now && !qobject_cast<QMessageBox*>(now->window()))
            lastActiveWindow_ = now->window();
    });
}

void MessageBoxNotifier::message(const QString& text, MessageStyle style, const QString& title)
{
    QWidget* over = QApplication::activeWindow();
    if (!over || qobject_cast<QMessageBox*>(over))
        over = lastActiveWindow_;
    // The program's texts break lines with CR LF; the label wants a bare LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // On the heap behind a guard: the box must never be freed by anyone but
    // its owner, and it is modal to the whole program, so no window of it
    // takes input until it is answered.
    QPointer<QMessageBox> box = new QMessageBox(iconOf(style), title, shown, QMessageBox::Ok, over);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    // The message is read, not worked on; a label that takes the focus to
    // select its text is skipped by Orca 51, which reads a box's labels only
    // where they take no focus.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    if (over && over->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->exec();
    delete box;
}

void MessageBoxNotifier::beep()
{
    QApplication::beep();
}
