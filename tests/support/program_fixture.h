#pragma once

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "common/animated_button.h"
#include "common/fonts.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"
#include "window_controls.h"

#include <QTest>
#include <memory>

// A program object with recorded messages and a repeatable random source.
struct ProgramFixture {
    explicit ProgramFixture(std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(1))
        : random(std::move(source)), program(std::make_unique<Program>(notifier, *random))
    {
        // The faces the program runs with, as main() registers them.
        registerFontSubstitutes();
    }

    ProgramState& state() { return program->state(); }

    // Runs the start-up up to the menu, as the splash's timer does.
    MainMenu* openMenu()
    {
        program->start();
        program->window<AboutWindow>()->endSplash();
        return program->window<MainMenu>();
    }

    // Opens a window from the menu as a learner does: 0 is the menu itself, -1
    // the About window, and 1, 2, 3 or 5 that exercise's window.
    Form* openFromMenu(int exercise)
    {
        MainMenu* menu = openMenu();
        if (exercise == 0)
            return menu;
        if (exercise == -1) {
            aboutItemOf(menu)->trigger();
            return program->window<AboutWindow>();
        }
        QTest::mouseClick(menu->exerciseButton(exercise), Qt::LeftButton);
        return program->window(windowOf(exercise));
    }

    // The window that runs exercise 1, 2, 3 or 5.
    static WindowId windowOf(int exercise)
    {
        return exercise == 1 ? WindowId::modalForm : exercise == 5 ? WindowId::gapText : WindowId::signQuestions;
    }

    // The answer the drill of exercise 1, 2 or 3 takes for the item on show
    // (in exercise 2's standard variant), or exercise 5's for its current gap.
    QString rightAnswer(int exercise) const
    {
        const auto item = std::size_t(program->signQuestionState().itemIndex);
        if (exercise == 1)
            return program->modalFormState().expectedAnswer;
        if (exercise == 5)
            return program->gapTextState().answers[std::size_t(program->gapTextState().gapIndex)];
        return exercise == 2 ? program->signQuestionState().yesAnswers[item]
                             : program->signQuestionState().gapAnswers[item];
    }

    RecordingNotifier notifier;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Program> program;
};

// Makes a window the active one, so that it takes the keyboard focus.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
