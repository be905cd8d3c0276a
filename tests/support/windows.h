#pragma once

#include "common/controls.h"
#include "common/form.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// Records the order in which the program's windows are shown and closed, as
// "show alap", "close h10d1"..., and the exercise chosen when each window was
// built, which comes before its load.
class WindowEventLog : public QObject {
public:
    explicit WindowEventLog(const int* exerciseNo = nullptr) : exerciseNo_(exerciseNo)
    {
        qApp->installEventFilter(this);
    }
    ~WindowEventLog() override { qApp->removeEventFilter(this); }

    QStringList events;
    QList<int> exerciseAtBuild;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->windowType() != Qt::Window || widget->objectName().isEmpty())
            return false;
        if (event->type() == QEvent::Polish)
            exerciseAtBuild << (exerciseNo_ ? *exerciseNo_ : 0);
        else if (event->type() == QEvent::Show)
            events << "show " + widget->objectName();
        else if (event->type() == QEvent::Close) {
            events << "close " + widget->objectName();
        }
        return false;
    }

private:
    const int* exerciseNo_;
};
