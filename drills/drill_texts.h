#pragma once

#include <QCoreApplication>
#include <QString>

struct ProgramState;

// Carriage return followed by line feed, the line break of the program's texts.
inline const QString crlf = QStringLiteral("\r\n");

// The texts that the drills share.
class DrillTexts {
    Q_DECLARE_TR_FUNCTIONS(DrillTexts)
public:
    // What every exercise's Solution message begins with, before the expected answer.
    static QString solutionIntro();
    // What a drill says once every item of its run has been answered.
    static QString accomplished();
    // The last paragraph of every help text: how to see the key table.
    static QString keyTableHelp();
    // What a wrong answer says as the menu loads.
    static QString wrongAnswer();
};

// Fills the shared texts anew; the menu calls it every time it loads.
void initMessages(ProgramState& state);
