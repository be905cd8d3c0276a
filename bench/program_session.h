#pragma once

#include "app/about_window.h"
#include "app/application_setup.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "bench/window_on_screen.h"
#include "common/animated_button.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"

#include <QApplication>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <cstdlib>

// Processes what is due, closed windows' deletions included, so that a window
// that closed is really gone.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Ends a measuring child that cannot go on; the driver shows this text.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "vemsa_bench: %s\n", what);
    std::exit(2);
}

inline void waitExposed(QWidget* window, const char* what)
{
    if (!window || !waitUntilOnScreen(*window))
        fail(what);
}

// The application-wide set-up of main(), the icon at once.
inline void setUpLikeMain()
{
    setUpApplication();
    QApplication::setWindowIcon(programIcon());
}

// The exercises of the menu: the number whose menu button opens each, and the
// window it opens.
struct Exercise {
    const char* name;
    int number;
    WindowId window;
};

inline constexpr std::array<Exercise, 4> exercises { {
    { "exercise 1 (h10d1)", 1, WindowId::modalForm },
    { "exercise 2 (h10d4)", 2, WindowId::signQuestions },
    { "exercise 3 (h10d4)", 3, WindowId::signQuestions },
    { "exercise 5 (d5)", 5, WindowId::gapText },
} };

// The program object as main() runs it, with messages recorded instead of
// shown and a seeded random source.
struct ProgramSession {
    ProgramSession() { setUpLikeMain(); }

    // The splash, then the menu as the splash's timer opens it.
    MainMenu* startToMenu()
    {
        program.start();
        waitExposed(program.window<AboutWindow>(), "the splash never came on screen");
        program.window<AboutWindow>()->endSplash();
        settle();
        waitExposed(program.window<MainMenu>(), "the menu never came on screen");
        return program.window<MainMenu>();
    }

    // From the menu into an exercise window; waitForScreen waits until it is drawn.
    Form* open(const Exercise& exercise, bool waitForScreen)
    {
        MainMenu* menu = program.window<MainMenu>();
        if (!menu)
            fail("the menu is not open");
        menu->exerciseButton(exercise.number)->click();
        settle();
        Form* window = program.window(exercise.window);
        if (!window)
            fail("an exercise button opened no window");
        if (waitForScreen)
            waitExposed(window, "an exercise window never came on screen");
        return window;
    }

    // "&Exit" back to the menu.
    void leave(Form* window, bool waitForScreen)
    {
        auto* exit = window->findChild<QPushButton*>(QStringLiteral("Command3"));
        if (!exit)
            fail("an exercise window has no Exit button");
        exit->click();
        settle();
        if (waitForScreen)
            waitExposed(program.window<MainMenu>(), "the menu never came back on screen");
    }

    RecordingNotifier notifier;
    SeededRandomSource random { 1 };
    Program program { notifier, random };
};
