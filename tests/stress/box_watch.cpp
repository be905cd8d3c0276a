/*
 * Checks that an open message box really blocks the windows it is meant to block. An event filter
 * on the whole application notices the box as it is shown and reports it through opened_; until
 * the box hides, other windows opening and watched windows closing, being deleted or receiving
 * input are reported through broken_. The filter only observes and lets each event through.
 */
#include "box_watch.h"

#include "input.h"
#include "trail.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>

namespace stress {

namespace {

const char* inputName(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
        return "a key press";
    case QEvent::KeyRelease:
        return "a key release";
    case QEvent::Shortcut:
        return "an access key";
    case QEvent::MouseButtonPress:
        return "a mouse press";
    case QEvent::MouseButtonRelease:
        return "a mouse release";
    case QEvent::MouseButtonDblClick:
        return "a double click";
    case QEvent::Wheel:
        return "the mouse wheel";
    case QEvent::InputMethod:
        return "input-method text";
    default:
        return nullptr;
    }
}

}  // namespace

BoxWatch::BoxWatch(const std::vector<QWidget*>& windows, Opened opened, Broken broken)
    : opened_(std::move(opened)), broken_(std::move(broken))
{
    for (QWidget* window : windows) {
        windows_.emplace_back(window);
        // The name is copied now, because the window is already being torn down when destroyed
        // arrives.
        connect(window, &QObject::destroyed, this, [this, name = window->objectName()] {
            if (!closed_)
                broken_(name + QStringLiteral(" was deleted while a message box was open"));
        });
    }
    qApp->installEventFilter(this);
}

bool BoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool window = widget->isWindow();
    if (event->type() == QEvent::Show && window) {
        if (!seen()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                box_ = box;
                connect(box, &QObject::destroyed, this, [this] {
                    if (!closed_)
                        broken_(QStringLiteral("the message box was deleted while it was open"));
                });
                // A filter runs before the widget gets its event, so this callback comes before
                // the box has handled its own Show.
                opened_(box);
                return false;
            }
        }
        // Tooltips are exempt, as is a repeated Show of the box itself.
        if (open() && widget != box_ && widget->windowType() != Qt::ToolTip)
            broken_(QStringLiteral("%1 %2 opened while a message box was open")
                    .arg(describe(widget), shown(widget->windowTitle())));
    } else if (event->type() == QEvent::Hide && window) {
        if (widget == box_)
            closed_ = true;
        else if (open() && watches(widget))
            broken_(describe(widget) + QStringLiteral(" closed while a message box was open"));
    } else if (const char* input = inputName(event->type()); input && open() && watches(widget->window())) {
        // Input to the box goes unreported, as only windows in the watched list count.
        broken_(QStringLiteral("%1 reached %2, which the open message box blocks")
                .arg(QLatin1String(input), describe(widget)));
    }
    return false;
}

bool BoxWatch::watches(const QWidget* window) const
{
    // A QPointer turns null when its window is deleted, so a later widget at the same address is
    // not taken for it.
    return std::any_of(windows_.begin(), windows_.end(), [window](const QPointer<QWidget>& w) { return w == window; });
}
}  // namespace stress
