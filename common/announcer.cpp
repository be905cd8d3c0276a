/*
 * Speaks a text by hiding a tiny child widget, renaming it and showing it again, while an event
 * filter on the window hides it along with the window.
 */
#include "common/announcer.h"

#include <QEvent>

Announcer* Announcer::of(QWidget* window)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    // show() does nothing on a widget already visible, so it is hidden first; the name comes
    // before show() so that it appears with the new text.
    hide();
    setAccessibleName(text);
    show();
}
