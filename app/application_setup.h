#pragma once

#include <QIcon>

// What the program sets up for the whole application once QApplication exists:
// its name, the stand-ins for the design's fonts, the windows' accessible
// interfaces and the style.
void setUpApplication();

// The program's icon in the sizes a window manager asks for, drawn from its
// SVG directly: as a scalable icon Qt would also draw it at 128 pixels, and
// load its SVG icon plug-in first.
QIcon programIcon();
