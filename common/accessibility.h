#pragma once

// Lets screen readers see the program's windows as frames, as they see any
// application window, rather than as anonymous panels, a panel that only
// holds other controls as a panel rather than as an empty label, and a picture
// as an image.
void installWindowAccessibility();
