#include "common/accessibility.h"

#include "common/announcer.h"
#include "common/bevel_panel.h"
#include "common/line_edit_accessible.h"
#include "common/picture_box.h"
#include "common/text_box.h"
#include "common/text_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>

namespace {

// The interface by which a control tells screen readers its locale, from Qt
// 6.10 on; before, none tells one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
using AccessibleWithLocale = QAccessibleWidgetV2;
#else
using AccessibleWithLocale = QAccessibleWidget;
#endif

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
    // A notification is read in the voice of its locale's language.
    if (qobject_cast<AnnouncementNotice*>(widget))
        return new AccessibleWithLocale(widget, QAccessible::Notification);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(box);
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return new TextBoxAccessible(box);
    return nullptr;
}

// The update handler installed before the program's own, which gets what the
// program's passes on; none, as a rule.
QAccessible::UpdateHandler handlerBefore = nullptr;

void passSeenChanges(QAccessibleEvent* event);

// The control whose focus screen readers heard of last.
QPointer<QObject> focusTold;

// Qt hands an event to the bridge only while no handler is installed, so the
// handler installed stands aside for the event and comes back: the program's,
// or one installed after it that hands events on to it.
void passOn(QAccessibleEvent* event)
{
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// The controls with the focus whose description changed in this pass of the
// event loop.
QList<QPointer<QObject>> newlyDescribed;

void passNewDescriptions()
{
    for (const QPointer<QObject>& object : std::exchange(newlyDescribed, {})) {
        if (object) {
            QAccessibleEvent change(object, QAccessible::DescriptionChanged);
            passOn(&change);
        }
    }
}

// The answer box with the focus takes each new item's prompt as its
// description, and the window tells "Right." and the item as it draws it.
// A screen reader says a new description of the focus as it hears of it
// (Qt 6.4's bridge sent no text with it, so Orca said nothing; Qt 6.8's does),
// so it hears of it once the event loop turns, after what the window says.
bool holdsBackAsNewDescription(QAccessibleEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    if (event->type() != QAccessible::DescriptionChanged || !widget || !widget->hasFocus()
        || !QCoreApplication::instance())
        return false;
    if (newlyDescribed.isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), passNewDescriptions, Qt::QueuedConnection);
    if (!newlyDescribed.contains(event->object()))
        newlyDescribed.append(event->object());
    return true;
}

// Qt tells the text removed from a multi-line box as blanks, so a screen
// reader says "space" for the letter BackSpace erased; the box knows it.
std::unique_ptr<QAccessibleEvent> withTheTextRemoved(const QAccessibleEvent& event)
{
    const auto* box = qobject_cast<const TextBox*>(event.object());
    if (!box)
        return nullptr;
    const QString before = box->textBeforeChange();
    if (event.type() == QAccessible::TextRemoved) {
        const auto& removal = static_cast<const QAccessibleTextRemoveEvent&>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(event.object(), removal.changePosition(),
            before.mid(removal.changePosition(), removal.textRemoved().size()));
    }
    if (event.type() == QAccessible::TextUpdated) {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(event.object(), update.changePosition(),
            before.mid(update.changePosition(), update.textRemoved().size()), update.textInserted());
    }
    return nullptr;
}

// Passes every event to the desktop's accessibility bridge but the changes no
// one can see. A screen reader works through each event it gets, and one that
// gets hundreds at once as a window opens falls silent for seconds.
void passSeenChanges(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        focusTold = event->object();
    if (!reachesScreenReaders(*event) || holdsBackAsNewDescription(event))
        return;
    if (const std::unique_ptr<QAccessibleEvent> told = withTheTextRemoved(*event))
        passOn(told.get());
    else
        passOn(event);
}

// A caret or a selection moves in a box without the focus only as the program
// writes into the box, which no screen reader presents. Exercise 5's Start
// writes 26 boxes at once, and among the events of so many moves Orca drops
// the notification that follows them. Nor does one move in a box that is
// taking the focus: Qt tells of the focus only once the box has placed its
// caret, and Orca, hearing of the caret first, takes the box for the focus
// and then says nothing of it as it hears of the focus.
bool movesInABoxWithoutTheFocus(const QAccessibleEvent& event, const QWidget* widget)
{
    const bool moves = event.type() == QAccessible::TextCaretMoved || event.type() == QAccessible::TextSelectionChanged;
    return moves && widget && !widget->isWindow() && (!widget->hasFocus() || focusTold != event.object());
}

}  // namespace

bool reachesScreenReaders(const QAccessibleEvent& event)
{
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    if (movesInABoxWithoutTheFocus(event, widget))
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
