#pragma once

class QColor;
class QWidget;

// Lets the display server fill a top-level window with one colour each time a
// part of it comes into view, so that the window needs no buffer of its own:
// on X11 the colour becomes the window's background pixel and Qt paints
// nothing into the window. Returns false, and changes nothing, where the
// platform offers no such fill (Wayland, offscreen); the window then paints
// its colour itself as usual.
bool fillByDisplayServer(QWidget* window, const QColor& colour);
