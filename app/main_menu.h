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
class MainMenu : public Form {
    Q_OBJECT
public:
    explicit MainMenu(ProgramState& state);

    void load() override;

    BevelPanel* Panel3D1;
    AnimatedButton* AniButton1;
    QLabel* Label1;
    AnimatedButton* AniPushButton1;
    QLabel* Label3;
    AnimatedButton* AniButton4;
    QLabel* Label4;
    AnimatedButton* AniPushButton3;
    QLabel* Label6;
    QPushButton* Command1;
    QMenu* mnuHelp;
    QAction* mnuabout;

signals:
    void backgroundRequested();
    void aboutRequested();
    void endRequested();

private:
    AnimatedButton* exerciseButton(const char* name, const QRect& rect, const QString& caption);

    ProgramState& state_;
};
