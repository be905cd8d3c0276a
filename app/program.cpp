#include "app/program.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"

#include <QPushButton>

Program::Program(Notifier& notifier, RandomSource& random) : notifier_(notifier), random_(random)
{
}

Program::~Program()
{
    delete about_;
    for (QPointer<Form>& window : windows_)
        delete window;
    delete background_;
}

namespace {

// A closed window is gone even while Qt has yet to delete it.
template <class Window> Window* openOrNull(const QPointer<Window>& window)
{
    return window && window->isVisible() ? window.data() : nullptr;
}

}  // namespace

AboutWindow* Program::aboutWindow() const
{
    return openOrNull(about_);
}

BackgroundWindow* Program::backgroundWindow() const
{
    return openOrNull(background_);
}

Form* Program::window(WindowId id) const
{
    return openOrNull(windows_[static_cast<std::size_t>(id)]);
}

MainMenu* Program::mainMenu() const
{
    return static_cast<MainMenu*>(window(WindowId::alap));
}

ModalFormWindow* Program::modalFormWindow() const
{
    return qobject_cast<ModalFormWindow*>(window(WindowId::h10d1));
}

SignQuestionWindow* Program::signQuestionWindow() const
{
    return qobject_cast<SignQuestionWindow*>(window(WindowId::h10d4));
}

GapTextWindow* Program::gapTextWindow() const
{
    return qobject_cast<GapTextWindow*>(window(WindowId::d5));
}

void Program::start()
{
    showAbout();
}

void Program::showAbout()
{
    if (aboutWindow()) {
        about_->show();
        return;
    }
    about_ = new AboutWindow(state_, notifier_);
    connect(about_, &AboutWindow::menuRequested, this, &Program::showMenu);
    about_->load();
}

void Program::showBackground()
{
    if (backgroundWindow())
        return;
    background_ = new BackgroundWindow;
    background_->showMaximized();
}

void Program::showMenu()
{
    show(WindowId::alap);
}

Form* Program::show(WindowId id)
{
    if (Form* open = window(id)) {
        open->show();
        return open;
    }
    Form* built = build(id);
    windows_[static_cast<std::size_t>(id)] = built;
    connectNavigation(id, built);
    built->load();
    built->show();
    return built;
}

Form* Program::build(WindowId id)
{
    switch (id) {
    case WindowId::alap: {
        auto* menu = new MainMenu(state_);
        connect(menu, &MainMenu::backgroundRequested, this, &Program::showBackground);
        connect(menu, &MainMenu::aboutRequested, this, &Program::openAboutFromMenu);
        connect(menu, &MainMenu::endRequested, this, &Program::end);
        return menu;
    }
    case WindowId::h10d1:
        return new ModalFormWindow(modalForm_, state_, notifier_, random_);
    case WindowId::h10d4:
        return new SignQuestionWindow(signQuestions_, state_, notifier_, random_);
    case WindowId::d5:
        return new GapTextWindow(gapText_, state_, notifier_);
    }
    Q_UNREACHABLE();
}

void Program::connectNavigation(WindowId source, Form* window)
{
    for (const NavigationRow& row : navigationTable()) {
        if (row.source != source)
            continue;
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(row.button));
        // A row whose button the window lacks is a fault in the table: it stops
        // the program in every build rather than leave a button dead.
        if (!button)
            qFatal("Navigation: %s has no button %s", qPrintable(window->objectName()), row.button);
        connect(button, &QAbstractButton::clicked, this, [this, &row] { navigate(row); });
    }
}

void Program::navigate(const NavigationRow& row)
{
    if (row.exerciseNo)
        state_.exerciseNo = *row.exerciseNo;
    Form* target = show(row.target);
    applyChanges(target, row.changes);
    if (Form* source = window(row.source))
        source->close();
}

void Program::openAboutFromMenu()
{
    showAbout();
    about_->applyMenuForm();
}

void Program::end()
{
    if (background_)
        background_->close();
    if (about_)
        about_->close();
    for (QPointer<Form>& window : windows_) {
        if (window)
            window->close();
    }
    emit ended();
}
