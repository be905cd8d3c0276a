#pragma once

#include <string>

// Qt aborts with a core dump when its platform finds no display. Before the
// application is made, this tells why the program cannot start: an empty
// string when a display is there (or the platform is chosen by
// QT_QPA_PLATFORM and left to Qt), otherwise the one line to print.
// startCommand is how the learner started the program; the line shows how to
// start it under Xvfb instead.
std::string displayProblem(const std::string& startCommand);

// How the program was started: the command named by VEMSA_START_COMMAND (the
// run script sets it to itself), otherwise argv[0].
std::string startCommand(const char* argv0);
