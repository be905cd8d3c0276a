#pragma once

#include "app/navigation.h"
#include "drills/program_state.h"
#include "exercises/gap_text/gap_text_state.h"
#include "exercises/modal_form/modal_form_state.h"
#include "exercises/sign_questions/sign_question_state.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class Form;
class Notifier;
class RandomSource;

// The one object that lives for the whole run: the shared state and services,
// each window's state, and a handle to each open window. Nothing else opens or
// closes windows.
class Program : public QObject {
    Q_OBJECT
public:
    Program(Notifier& notifier, RandomSource& random);
    ~Program() override;

    // Opens the About window as the start-up splash.
    void start();

    ProgramState& state() { return state_; }
    ModalFormState& modalFormState() { return modalForm_; }
    SignQuestionState& signQuestionState() { return signQuestions_; }
    GapTextState& gapTextState() { return gapText_; }

    // The open window of each kind, by its class or by its id; null while it
    // is closed.
    template <class Window> Window* window() const
    {
        for (const QPointer<QWidget>& entry : windows_) {
            if (auto* open = qobject_cast<Window*>(openOrNull(entry)))
                return open;
        }
        return nullptr;
    }
    Form* window(WindowId id) const;

    void showAbout();
    void showBackground();
    void showMenu();
    // Shows a window, building it and running its load when it is not open.
    Form* show(WindowId id);
    // The navigation step, or the Exit step for a row that keeps the exercise.
    void navigate(const NavigationRow& row);
    // The menu's "&About...": the About window in its menu form, the menu usable beside it.
    void openAboutFromMenu();
    // The menu's "&End": closes every window and ends the run at once.
    void end();

signals:
    void ended();

private:
    Form* build(WindowId id);
    void connectNavigation(WindowId source, Form* window);

    ProgramState state_;
    ModalFormState modalForm_;
    SignQuestionState signQuestions_;
    GapTextState gapText_;
    Notifier& notifier_;
    RandomSource& random_;
    // A closed window is gone even while Qt has yet to delete it.
    static QWidget* openOrNull(const QPointer<QWidget>& window)
    {
        return window && window->isVisible() ? window.data() : nullptr;
    }
    template <class Window> Window* keep(WindowId id, Window* window)
    {
        windows_[static_cast<std::size_t>(id)] = window;
        return window;
    }

    std::array<QPointer<QWidget>, windowCount> windows_;
};
