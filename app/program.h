#pragma once

#include "common/program_state.h"

#include <QObject>
#include <QPointer>

class AboutWindow;
class BackgroundWindow;
class MainMenu;
class Notifier;
class RandomSource;

// The one object that lives for the whole run: the shared state and services,
// and a handle to each open window. Nothing else opens or closes windows.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Notifier& notifier, RandomSource& random);
    ~Program() override;

    // Opens the About window as the start-up splash.
    void start();

    ProgramState& state() { return state_; }

    // The open windows; null while a window is closed.
    AboutWindow* aboutWindow() const;
    BackgroundWindow* backgroundWindow() const;
    MainMenu* mainMenu() const;

    void showAbout();
    void showBackground();
    void showMenu();
    // The menu's "&About...": the About window in its menu form, the menu usable beside it.
    void openAboutFromMenu();
    void chooseExercise(int exerciseNo);
    // The menu's "&End": closes every window and ends the run at once.
    void end();

signals:
    void ended();

private:
    ProgramState state_;
    Notifier& notifier_;
    RandomSource& random_;
    QPointer<AboutWindow> about_;
    QPointer<BackgroundWindow> background_;
    QPointer<MainMenu> menu_;
};
