#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

// The program's windows, by their names, in the order "&End" closes them: the
// background, the About window, the main menu and the three exercise windows.
// Navigation opens and closes the last four.
enum class WindowId { hatter, sobre, alap, h10d1, h10d4, d5 };
inline constexpr std::size_t windowCount = 6;
// The window's name, which is also its objectName.
const char* windowName(WindowId id);

// One change that a jump makes to the window it opens, after that window's load.
struct ControlChange {
    enum class Kind { Disable, Show, Caption };
    const char* control;
    Kind kind;
    QString caption = {};
};

// A button that leaves a window: set the exercise, show the target (its load
// runs when it opens), change the target's controls, close the source.
struct NavigationRow {
    WindowId source;
    const char* button;
    std::optional<int> exerciseNo;  // none: the exercise stays as it was ("&Exit")
    WindowId target;
    std::vector<ControlChange> changes;
};

// Every jump button, every exercise button of the menu and every "&Exit".
const std::vector<NavigationRow>& navigationTable();

// Makes the changes on the window's controls, found by their names.
void applyChanges(QWidget* window, const std::vector<ControlChange>& changes);
