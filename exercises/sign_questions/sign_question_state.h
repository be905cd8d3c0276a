#pragma once

#include "drills/program_state.h"
#include "exercises/sign_questions/sign_tables.h"

#include <QString>
#include <array>

// Which answer extended exercise 2 asks for: the answer to a permission or
// to a prohibition.
enum class SignChoice { permission, prohibition };

// What the sign-question window remembers while it is closed. Its lists are
// the tables as the drill works on them: an emptied question (exercise 2) or
// sentence tail (exercise 3) marks an item done in the current drill.
struct SignQuestionState {
    int itemIndex = 0;
    int doneCount = 0;  // exercise 2: items answered right; exercise 3: items drawn
    int itemTotal = 0;  // items in the drill: 7, 21, 14 or 33; 0 while no run is under way
    Variant variant = Variant::standard;
    SignChoice signChoice = SignChoice::permission;  // the sign of extended exercise 2's item

    // A run is under way from Start until it ends or is given up.
    bool runUnderWay() const { return itemTotal > 0; }
    // Nothing is left to draw, and nothing counted.
    void endRun()
    {
        itemTotal = 0;
        doneCount = 0;
    }

    std::array<QString, permissionItemCount> questions;
    std::array<QString, permissionItemCount> yesAnswers;
    std::array<QString, permissionItemCount> noAnswers;
    std::array<QString, gapSentenceCount> sentenceHeads;
    std::array<QString, gapSentenceCount> stems;
    std::array<QString, gapSentenceCount> gapAnswers;
    std::array<QString, gapSentenceCount> sentenceTails;
};
