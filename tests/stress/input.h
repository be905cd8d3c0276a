#pragma once

#include "app/navigation.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>

class QWidget;
class QWindow;

namespace stress {

// ---------------------------------------------------------------------------
// Input, delivered through Qt

// Lets the program finish its reaction: queued calls, repaints, deferred deletes.
void settle();
// The text cut into key strokes: one character, or one surrogate pair.
QStringList keyStrokes(const QString& text);
// One key stroke that gives the text: printable ASCII by its key, anything else
// as a key event carrying the text (how a keyboard layout delivers it).
void strike(QWidget* target, const QString& stroke);
void commit(QWidget* target, const QString& text);
// A key stroke as the window system delivers it to a window (see input.cpp).
void strokeOnWindow(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click as the window system delivers it, at a point of a top-level widget.
void clickOnWindow(QWidget* window, const QPoint& point);

// ---------------------------------------------------------------------------
// The program's windows and controls, as the run finds and names them

// The top-level widget that a window of the window system shows.
QWidget* widgetOf(const QWindow* window);
// A key as the trail names it.
QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool isTextBox(const QWidget* widget);
// Where a click into a box lands: a multi-line box takes it on its viewport.
QWidget* clickSurface(QWidget* widget);
// A control as the trail names it: window/control, with a button's caption.
QString describe(const QWidget* widget);
// The menu and the exercise windows, which the navigation table opens and closes.
constexpr std::array<WindowId, 4> navigatedWindows { WindowId::menu, WindowId::modalForm, WindowId::signQuestions,
    WindowId::gapText };
QString nameOf(WindowId id);
// A button that leaves its window: a row of the navigation table.
bool isJumpButton(const QWidget* button);

}  // namespace stress
