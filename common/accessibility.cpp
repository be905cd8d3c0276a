#include "common/accessibility.h"

#include "common/announcer.h"
#include "common/bevel_panel.h"
#include "common/line_edit_accessible.h"
#include "common/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace {

QAccessibleInterface* programInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A plain widget window would be a "client" area; the program's windows
    // are frames. Dialogs and popups keep their own interfaces.
    if (widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A panel without a caption only holds other controls: a screen reader
    // should pass through it, not announce an empty label.
    if (auto* panel = qobject_cast<BevelPanel*>(widget); panel && panel->text().isEmpty())
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // A picture is an image with its name; a plain widget would be a filler,
    // which screen readers skip.
    if (qobject_cast<PictureBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (qobject_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(box);
    return nullptr;
}

// The update handler installed before the program's own, which gets what the
// program's passes on; none, as a rule.
QAccessible::UpdateHandler handlerBefore = nullptr;

// Passes every event to the desktop's accessibility bridge but the changes no
// one can see. A screen reader works through each event it gets, and one that
// gets hundreds at once as a window opens falls silent for seconds. Qt hands
// an event to the bridge only while no handler is installed, so this one
// stands aside for the event and comes back.
void passSeenChanges(QAccessibleEvent* event)
{
    if (!reachesScreenReaders(*event))
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passSeenChanges);
}

// A caret or a selection moves in a box without the focus only as the program
// writes into the box, which no screen reader presents. Exercise 5's Start
// writes 26 boxes at once, and among the events of so many moves Orca drops
// the notification that follows them.
bool movesInABoxWithoutTheFocus(const QAccessibleEvent& event, const QWidget* widget)
{
    const bool moves = event.type() == QAccessible::TextCaretMoved || event.type() == QAccessible::TextSelectionChanged;
    return moves && widget && !widget->isWindow() && !widget->hasFocus();
}

// The description of the control with the focus changes as a new item is
// drawn, and the window tells the item itself, in its place among what the
// reaction says. Qt 6.8's bridge hands screen readers the new description too,
// which Orca says at once, ahead of "Right."; Qt 6.4's handed them the object
// instead of the text, and Orca said nothing.
bool describesTheFocusAnew(const QAccessibleEvent& event, const QWidget* widget)
{
    return event.type() == QAccessible::DescriptionChanged && widget && widget->hasFocus();
}

}  // namespace

bool reachesScreenReaders(const QAccessibleEvent& event)
{
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    if (movesInABoxWithoutTheFocus(event, widget) || describesTheFocusAnew(event, widget))
        return false;
    if (!widget || widget->isWindow() || widget->window()->isVisible())
        return true;
    switch (event.type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::ObjectHide:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TableModelChanged:
        return false;
    default:
        return true;
    }
}

void installWindowAccessibility()
{
    QAccessible::installFactory(programInterface);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(passSeenChanges);
    if (before != passSeenChanges)
        handlerBefore = before;
}
