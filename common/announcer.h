#pragma once

#include "drills/spoken_text.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

// One notification of a window's announcer: invisible on screen; a screen
// reader reads out its name as it appears, in the voice of its locale's
// language where the screen reader switches voices so.
class AnnouncementNotice : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementNotice(QWidget* window);
};

// Has the screen reader speak a text without moving the focus. Qt 6.4 has no
// announcement event, and screen readers pass over a description that changes
// under the focus; a notification that appears is read out at once. So each
// run of a text shows anew as a notification of its language. A screen
// reader reads a notification's name only once it comes to the event, so two
// runs told before it does must not share one: the runs take the window's
// notifications of their language in turn, with a new one where all have
// shown in this pass of the event loop. A notification shown again is read
// out again, so each is hidden for good when its window hides: showing the
// window anew (as keeping it on top does) says nothing already said.
class Announcer : public QObject {
    Q_OBJECT
public:
    // The window's announcer, made on first use.
    static Announcer* of(QWidget* window);

    void announce(const SpokenText& text);

    // What the announcements told in one pass of the event loop said, the
    // last such pass, while their notifications show: empty once the window
    // has hidden them.
    QString shownText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget* window);
    AnnouncementNotice* nextNotice(const QLocale& locale);
    void show(const SpokenText::Run& run);

    QWidget* window_;
    // Of every language, from the one shown longest ago to the one shown last.
    QList<AnnouncementNotice*> notices_;
    // The notices shown in this pass of the event loop, in order.
    QList<AnnouncementNotice*> shownThisPass_;
    bool passOpen_ = false;
};
