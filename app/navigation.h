#pragma once

#include "exercises/exercise_window.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QAbstractButton;
class Form;

// The program's windows, by their names, in the order "&End" closes them: the
// background, the About window, the main menu and the three exercise windows.
// Navigation opens and closes the last four.
enum class WindowId { background, about, menu, modalForm, signQuestions, gapText };
inline constexpr std::size_t windowCount = 6;
// The window's name, which is also its objectName.
const char* windowName(WindowId id);

// One change that a jump makes to the exercise window it opens, after that
// window's load.
struct ControlChange {
    enum class Kind { disable, show, caption };
    ControlRole control;
    Kind kind;
    // The caption, made as the change is made: in the language of the
    // translation then in force, though the table lasts the whole run.
    QString (*caption)() = nullptr;
};

// A button that leaves a window: set the exercise, show the target (its load
// runs when it opens), change the target's controls, close the source. The
// button is the source's button for the exercise: the menu's exercise button
// or a window's jump button; where the row names no exercise, the exercise
// stays as it was and the button is the window's "&Exit".
struct NavigationRow {
    WindowId source;
    std::optional<int> exerciseNo;
    WindowId target;
    std::vector<ControlChange> changes;
};

// Every jump button, every exercise button of the menu and every "&Exit".
const std::vector<NavigationRow>& navigationTable();

// The row's button on its source window. A window that lacks it is a fault in
// the table, which stops the program in every build.
QAbstractButton* navigationButton(const NavigationRow& row, Form* source);
// The control that a change makes on its target. A target that lacks it is a
// fault in the table, which stops the program in every build.
QWidget* changedControl(const ControlChange& change, Form* target);
// Makes the changes on the target's controls.
void applyChanges(Form* target, const std::vector<ControlChange>& changes);
