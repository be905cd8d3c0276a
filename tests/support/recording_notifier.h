#pragma once

#include "common/notifier.h"

#include <QList>
#include <QString>
#include <functional>

// Stores every message and beep instead of showing them; returns at once.
class RecordingNotifier final : public Notifier {
public:
    struct Message {
        QString text;
        MessageStyle style;
        QString title;
    };

    void message(const QString& text, MessageStyle style, const QString& title) override
    {
        messages.append({ text, style, title });
        if (whileShown)
            whileShown();
    }
    void beep() override { ++beeps; }

    QList<Message> messages;
    int beeps = 0;
    // Runs inside message(), as if while the learner reads the message box.
    std::function<void()> whileShown;
};
