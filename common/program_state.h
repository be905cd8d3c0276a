#pragma once

#include <QString>

// Variables that every window of the run shares.
struct ProgramState {
    int exerciseNo = 0;  // 1, 2, 3 or 5; 0 until the learner first chooses an exercise
    QString appTitle;
    QString msgWrong;
    QString msgCapital;
    QString msgFullStop;
    int aboutShown = 0;  // 1 once the About window has closed for the first time
    QString lineBreak;
};

// Carriage return followed by line feed, the line break of the program's texts.
inline const QString crlf = QStringLiteral("\r\n");

// What every exercise's Solution message begins with, before the expected answer.
inline const QString solutionIntro = QStringLiteral("The correct solution is: ");
// What a drill says once every item of its run has been answered.
inline const QString drillAccomplished
    = QStringLiteral("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");

// Fills the shared texts anew; the menu calls it every time it loads.
void initMessages(ProgramState& state);
