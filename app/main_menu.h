#pragma once

#include "common/form.h"

class AnimatedButton;
class BevelPanel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
struct ProgramState;

// The main menu "alap": one button for each exercise (the program object wires
// them to their exercise windows), "&End", and the About box under "&Help".
// Each control keeps its short fixed objectName (Command1, Text1), by which the tests
// and the accessibility tree find it.
class MainMenu : public Form {
    Q_OBJECT
public:
    explicit MainMenu(ProgramState& state);

    void load() override;

    // The button that opens exercise 1, 2, 3 or 5; null for any other number.
    AnimatedButton* exerciseButton(int exercise) const;
    // The task beside that button.
    QLabel* taskLabel(int exercise) const;

signals:
    void backgroundRequested();
    void aboutRequested();
    void endRequested();

private:
    AnimatedButton* makeExerciseButton(const char* name, const QRect& rect, const QString& caption);

    ProgramState& state_;

    BevelPanel* instructionPanel_;
    AnimatedButton* exercise1Button_;
    QLabel* exercise1TaskLabel_;
    AnimatedButton* exercise2Button_;
    QLabel* exercise2TaskLabel_;
    AnimatedButton* exercise3Button_;
    QLabel* exercise3TaskLabel_;
    AnimatedButton* exercise5Button_;
    QLabel* exercise5TaskLabel_;
    QPushButton* endButton_;
    QMenu* helpMenu_;
    QAction* aboutAction_;
};
