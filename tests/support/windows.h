#pragma once

#include "common/form.h"

#include <QDebug>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

// Names the shown controls of a window that do not lie wholly inside its client area.
inline QStringList controlsOutsideClient(const Form* window)
{
    QStringList outside;
    const QRect area(QPoint(0, 0), window->client()->size());
    for (const QWidget* control : window->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(window->client()) && !area.contains(control->geometry()))
            outside << control->objectName();
    }
    return outside;
}

// Whether a window stands in the middle of its screen. A window is centred
// before the window manager has framed it, so half the frame is allowed, and
// the pixel that rounding the halves may cost.
inline bool centredOnScreen(const QWidget* window)
{
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    const QSize frame = window->frameGeometry().size() - window->size();
    if (std::abs(offset.x()) <= frame.width() / 2 + 1 && std::abs(offset.y()) <= frame.height() / 2 + 1)
        return true;
    qWarning() << window->objectName() << "off centre by" << offset;
    return false;
}
