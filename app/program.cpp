/*
 * Owns the windows and carries out the moves between them. Each window has its place in windows_,
 * indexed by its WindowId, and one that is still open is shown again instead of being built a
 * second time. The exercise windows are given objects that live here, so these outlast the windows
 * that use them. Clicks arrive through connectNavigation(), and the other requests through signals
 * of the menu and the About window.
 */
#include "app/program.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"

#include <QAbstractButton>

Program::Program(Notifier& notifier, RandomSource& random) : notifier_(notifier), random_(random)
{
}

Program::~Program()
{
    // The windows hold references to members of this object, so they are deleted before those
    // members go. A QPointer becomes null when its window is deleted elsewhere, and deleting null
    // does nothing.
    for (QPointer<QWidget>& window : windows_)
        delete window;
}

Form* Program::window(WindowId id) const
{
    // The background window is a plain QWidget and not a Form, so for its id this gives null even
    // while it is open.
    return qobject_cast<Form*>(openOrNull(windows_[static_cast<std::size_t>(id)]));
}

void Program::start()
{
    showAbout();
}

void Program::showAbout()
{
    if (auto* open = window<AboutWindow>()) {
        open->show();
        return;
    }
    auto* about = keep(WindowId::about, new AboutWindow(state_, notifier_));
    connect(about, &AboutWindow::menuRequested, this, &Program::showMenu);
    about->load();
}

void Program::showBackground()
{
    if (window<BackgroundWindow>())
        return;
    keep(WindowId::background, new BackgroundWindow)->showMaximized();
}

void Program::showMenu()
{
    show(WindowId::menu);
}

Form* Program::show(WindowId id)
{
    if (Form* open = window(id)) {
        open->show();
        return open;
    }
    // The order matters: build() connects the menu's signals, and MainMenu::load() already emits
    // backgroundRequested().
    Form* built = keep(id, build(id));
    connectNavigation(id, built);
    built->load();
    built->show();
    return built;
}

Form* Program::build(WindowId id)
{
    switch (id) {
    case WindowId::menu: {
        auto* menu = new MainMenu(state_);
        connect(menu, &MainMenu::backgroundRequested, this, &Program::showBackground);
        connect(menu, &MainMenu::aboutRequested, this, &Program::openAboutFromMenu);
        connect(menu, &MainMenu::endRequested, this, &Program::end);
        return menu;
    }
    case WindowId::modalForm:
        return new ModalFormWindow(modalForm_, state_, notifier_, random_);
    case WindowId::signQuestions:
        return new SignQuestionWindow(signQuestions_, state_, notifier_, random_);
    case WindowId::gapText:
        return new GapTextWindow(gapText_, state_, notifier_);
    case WindowId::background:
    case WindowId::about:
        break;
    }
    // Those two are shown by showBackground() and showAbout(), never by
    // navigation: asking show() for them is a fault of the program, which
    // stops it in every build, as navigation's faults do.
    qFatal("Program: window %d is not one that show() builds", int(id));
}

void Program::connectNavigation(WindowId source, Form* window)
{
    for (const NavigationRow& row : navigationTable()) {
        if (row.source != source)
            continue;
        // Holding the row by reference is possible because navigationTable() keeps it for the
        // whole run.
        connect(navigationButton(row, window), &QAbstractButton::clicked, this, [this, &row] { navigate(row); });
    }
}

void Program::navigate(const NavigationRow& row)
{
    // Set before show(), as a newly built target loads inside that call.
    if (row.exerciseNo)
        state_.exerciseNo = *row.exerciseNo;
    Form* target = show(row.target);
    applyChanges(target, row.changes);
    // The source closes last, when its successor is on screen. Button 5 of the menu, for example,
    // sets exerciseNo to 5, opens the gap text, disables button 5 there and then closes the menu.
    if (Form* source = window(row.source))
        source->close();
}

void Program::openAboutFromMenu()
{
    showAbout();
    // Relies on showAbout() having left an About window open. The call is needed for one that was
    // open before, since showAbout() does not load it again.
    window<AboutWindow>()->applyMenuForm();
}

void Program::end()
{
    // The places are tested one at a time, just before each close, because some may never have
    // been filled and others may have lost their window.
    for (QPointer<QWidget>& window : windows_) {
        if (window)
            window->close();
    }
    emit ended();
}
