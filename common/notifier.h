#pragma once

#include "drills/message_style.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// Every message box and beep of the program goes through this service, so that
// tests can record them instead of waiting on a dialog.
class Notifier {
public:
    // A service the program and its windows share by reference: never copied.
    Notifier() = default;
    Q_DISABLE_COPY_MOVE(Notifier)
    virtual ~Notifier() = default;
    // Shows a modal message with a single OK button and returns after OK.
    virtual void message(const QString& text, MessageStyle style, const QString& title) = 0;
    virtual void beep() = 0;
};

// The real notifier: a QMessageBox over the program's window that was active
// last, and the system beep. The box stays above that window even where the
// window is kept above all others, also when a second message follows the
// first before the window is active again.
class MessageBoxNotifier final : public Notifier {
public:
    MessageBoxNotifier();
    void message(const QString& text, MessageStyle style, const QString& title) override;
    void beep() override;

private:
    QPointer<QWidget> lastActiveWindow_;
    QObject connections_;  // ends the watch on the focus with the notifier
};
