#pragma once

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "common/fonts.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"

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
        program->aboutWindow()->timer1Tick();
        return program->mainMenu();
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
