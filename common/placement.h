#pragma once

class QAction;
class QMenuBar;
class QWidget;

// Moves a window so that it stands in the middle of its screen; its size stays.
void centreForm(QWidget* window);

// Keeps a window above all others, or releases it. Where the windowing system
// cannot keep a window on top, nothing happens and nothing fails.
void setTopmost(QWidget* window, bool topmost);

// Adds the "&Options" menu with its one item "On&Top", the same on every
// exercise window, and returns the item. Clicking the item checks it and keeps
// the window on top, or unchecks it and releases the window; a window's load
// clicks it once with trigger().
QAction* addOnTopMenu(QMenuBar* menuBar, QWidget* window);
