#pragma once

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
