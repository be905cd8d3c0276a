#pragma once

#include <QString>

// The three kinds of message box the program shows, by their style numbers.
// On Qt Core alone, so that the drills can name them.
enum class MessageStyle {
    stop = 16,
    exclamation = 48,
    information = 64,
};

// A message box a drill asks its window to show: its text, its style and its title.
struct DrillMessage {
    QString text;
    MessageStyle style;
    QString title;
};
