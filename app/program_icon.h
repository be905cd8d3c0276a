#pragma once

#include <QIcon>

// The program's icon in the sizes a window manager asks for, drawn from its
// SVG directly: as a scalable icon Qt would also draw it at 128 pixels, and
// load its SVG icon plug-in first.
QIcon programIcon();
