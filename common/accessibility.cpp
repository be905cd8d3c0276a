#include "common/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
    // A plain widget window would be a "client" area; the program's windows
    // are frames. Dialogs and popups keep their own interfaces.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void installWindowAccessibility()
{
    QAccessible::installFactory(windowInterface);
}
