#pragma once

// Lets screen readers see the program's windows as frames, as they see any
// application window, rather than as anonymous panels.
void installWindowAccessibility();
