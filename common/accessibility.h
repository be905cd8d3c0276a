#pragma once

// Lets screen readers see the program's windows as frames, as they see any
// application window, rather than as anonymous panels, a panel that only
// holds other controls as a panel rather than as an empty label, a picture
// as an image, a single-line box's whole text (line_edit_accessible.h) and
// the language of every box's text (text_box_accessible.h);
// and keeps from them what changes in a window before it is shown. What passes
// goes to the update handler installed before, where there is one, else to
// the desktop's accessibility bridge.
void installWindowAccessibility();

class QAccessibleEvent;

// Whether screen readers hear of the event. A change in a control's text,
// name or state while its window is not on screen is nothing they can present:
// they read a window as it appears. Building exercise 5's window alone makes
// some 350 such changes. Nor do they hear of a caret or a selection moving in
// a box without the focus. A control's creation, destruction and showing, and
// anything about a window itself, always reach them.
bool reachesScreenReaders(const QAccessibleEvent& event);
