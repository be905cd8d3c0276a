/*
 * Turns texts and keys into Qt input, and names widgets for the trail. There are two routes:
 * strike and commit address a widget directly, while strokeOnWindow and clickOnWindow hand the
 * input to a native window and let Qt find the receiver. What the program does in response runs
 * within these calls, so a widget or window passed in may be gone when they return.
 */
#include "input.h"

#include "app/navigation.h"
#include "common/form.h"
#include "trail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace stress {

void settle()
{
    // Handling one event may post others or schedule deletions, hence several rounds. Deferred
    // deletions are sent explicitly, because processEvents alone may leave them waiting for an
    // outer event loop.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList keyStrokes(const QString& text)
{
    QStringList strokes;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair stays together as one stroke, while a lone half, or a combining accent
        // after its letter, is a stroke of its own.
        const qsizetype size = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        strokes << text.mid(i, size);
        i += size;
    }
    return strokes;
}

void strike(QWidget* target, const QString& stroke)
{
    // The stroke must not be empty, as front() needs a character.
    const char16_t first = stroke.front().unicode();
    if (stroke.size() == 1 && first >= 0x20 && first < 0x7F) {
        QTest::keyClick(target, char(first));
        return;
    }
    // Qt's codes for Latin-1 letters equal the capital's Unicode value: é (U+00E9) gives 0xC9,
    // Key_Eacute. Control characters and surrogate pairs have no such key, so only the text
    // carries them.
    const Qt::Key key = stroke.size() == 1 && stroke.front().isLetter()
        ? static_cast<Qt::Key>(stroke.front().toUpper().unicode())
        : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, target, key, stroke, Qt::NoModifier);
}

void commit(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// A key stroke as the window system delivers it to a window: through Qt's own
// input handling, which tries the access keys of the active window and drops
// what a window that a modal box blocks would get. Each event is handled
// before the next is sent, the program's reaction included, and with it any
// message box it opens and that box's own event loop; the window may be gone
// before the key comes up.
void strokeOnWindow(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const QPointer<QWindow> target(window);
    const auto deliver = [&target](QEvent::Type type, Qt::Key code, Qt::KeyboardModifiers held, const QString& typed) {
        if (target)
            qt_handleKeyEvent(target, type, code, held, typed);
    };
    // Alt goes down first and comes up last, as on a keyboard. Other modifiers are only flags on
    // the key itself.
    if (alt)
        deliver(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
    deliver(QEvent::KeyPress, key, modifiers, text);
    deliver(QEvent::KeyRelease, key, modifiers, text);
    if (alt)
        deliver(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
}

void clickOnWindow(QWidget* window, const QPoint& point)
{
    if (QWindow* handle = window->windowHandle())
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, point);
}

QWidget* widgetOf(const QWindow* window)
{
    // The null test is needed because a widget without a native window also has a null handle and
    // would match.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (window && widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Only Alt gets into the name; other modifiers are dropped.
    return QKeySequence(int(modifiers & Qt::AltModifier) | key).toString();
}

bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

QWidget* clickSurface(QWidget* widget)
{
    // A scrolling text box takes its mouse input on the viewport, not on the outer frame.
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->viewport();
    return widget;
}

QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    // An unnamed child borrows its parent's name: a plain QWidget inside "a" in the window "w"
    // reads "w/a>QWidget".
    QString name = widget->objectName();
    if (name.isEmpty() && widget->parentWidget() && !widget->isWindow())
        name = widget->parentWidget()->objectName() + QLatin1Char('>')
            + QString::fromLatin1(widget->metaObject()->className());
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (widget->isWindow())
        return name;
    QString text = widget->window()->objectName() + QLatin1Char('/') + name;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        text += QLatin1Char(' ') + shown(button->text());
    return text;
}

QString nameOf(WindowId id)
{
    return QString::fromLatin1(windowName(id));
}

bool isJumpButton(const QWidget* button)
{
    auto* window = qobject_cast<Form*>(button->window());
    if (!window)
        return false;
    // The names are compared first, so navigationButton is asked only about rows that start from
    // this window.
    for (const NavigationRow& row : navigationTable()) {
        if (window->objectName() == nameOf(row.source) && navigationButton(row, window) == button)
            return true;
    }
    return false;
}

}  // namespace stress
