#pragma once

#include <QString>

// The three kinds of message box the program shows, by their style numbers.
enum class MessageStyle {
    Stop = 16,
    Exclamation = 48,
    Information = 64,
};

// Every message box and beep of the program goes through this service, so that
// tests can record them instead of waiting on a dialog.
class Notifier {
public:
    virtual ~Notifier() = default;
    // Shows a modal message with a single OK button and returns after OK.
    virtual void message(const QString& text, MessageStyle style, const QString& title) = 0;
    virtual void beep() = 0;
};

// The real notifier: a QMessageBox over the active window, and the system beep.
class MessageBoxNotifier final : public Notifier {
public:
    void message(const QString& text, MessageStyle style, const QString& title) override;
    void beep() override;
};
