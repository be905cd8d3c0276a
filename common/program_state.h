#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

// The items a drill of exercises 1 to 3 draws from at its next Start: the
// standard set, or after Plus the extended one.
enum class Variant { standard, extended };

// Variables that every window of the run shares.
struct ProgramState {
    int exerciseNo = 0;  // 1, 2, 3 or 5; 0 until the learner first chooses an exercise
    QString appTitle;
    // What a wrong answer says: the menu's load sets it, and the sign-question
    // window's load puts its own in force for every window until the menu
    // loads again.
    QString wrongMessageInForce;
    bool aboutShown = false;  // once the About window has closed for the first time
    QString lineBreak;
};

// The exercises the program has, in the order of their buttons.
inline constexpr std::array<int, 4> exerciseNumbers { 1, 2, 3, 5 };

// The one of four things, one for each exercise in that order, that belongs to
// the exercise; null for a number that is no exercise.
template <class Thing> Thing* forExercise(int exercise, const std::array<Thing*, 4>& things)
{
    for (std::size_t i = 0; i < exerciseNumbers.size(); ++i) {
        if (exerciseNumbers[i] == exercise)
            return things[i];
    }
    return nullptr;
}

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
