#pragma once

#include <QString>
#include <QWidget>

// Has the screen reader speak a text without moving the focus. Qt 6.4 has no
// announcement event, and screen readers pass over a description that changes
// under the focus; a notification that appears is read out at once. So each
// text shows anew as a notification: invisible on screen, one to a window.
// A notification shown again is read out again, so it is hidden for good
// when its window hides: showing the window anew (as keeping it on top does)
// says nothing already said.
class Announcer : public QWidget {
    Q_OBJECT
public:
    // The window's announcer, made on first use.
    static Announcer* of(QWidget* window);

    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget* window);
};
