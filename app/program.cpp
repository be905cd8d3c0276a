#include "app/program.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"

Program::Program(Notifier& notifier, RandomSource& random) : notifier_(notifier), random_(random)
{
}

Program::~Program()
{
    delete about_;
    delete menu_;
    delete background_;
}

AboutWindow* Program::aboutWindow() const
{
    return about_;
}

BackgroundWindow* Program::backgroundWindow() const
{
    return background_;
}

MainMenu* Program::mainMenu() const
{
    return menu_;
}

void Program::start()
{
    showAbout();
}

void Program::showAbout()
{
    if (about_) {
        about_->show();
        return;
    }
    about_ = new AboutWindow(state_, notifier_);
    connect(about_, &AboutWindow::menuRequested, this, &Program::showMenu);
    about_->load();
}

void Program::showBackground()
{
    if (background_)
        return;
    background_ = new BackgroundWindow;
    background_->showMaximized();
}

void Program::showMenu()
{
    if (menu_) {
        menu_->show();
        return;
    }
    menu_ = new MainMenu(state_);
    connect(menu_, &MainMenu::backgroundRequested, this, &Program::showBackground);
    connect(menu_, &MainMenu::exerciseChosen, this, &Program::chooseExercise);
    connect(menu_, &MainMenu::aboutRequested, this, &Program::openAboutFromMenu);
    connect(menu_, &MainMenu::endRequested, this, &Program::end);
    menu_->load();
    menu_->show();
}

void Program::openAboutFromMenu()
{
    showAbout();
    about_->applyMenuForm();
}

void Program::chooseExercise(int exerciseNo)
{
    state_.exerciseNo = exerciseNo;
}

void Program::end()
{
    for (QWidget* window :
        { static_cast<QWidget*>(background_), static_cast<QWidget*>(menu_), static_cast<QWidget*>(about_) }) {
        if (window)
            window->close();
    }
    emit ended();
}
