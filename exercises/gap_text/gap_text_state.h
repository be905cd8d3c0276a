#pragma once

#include "exercises/gap_text/gap_text_tables.h"

#include <QString>
#include <array>

// The person the text is rewritten for: "Mari", "én" or "te", as the
// person list gives them, and as the forms' columns name them.
enum class Person { third, first, second };

// What the gap-text window remembers while it is closed.
struct GapTextState {
    int gapIndex = 0;  // the current gap: the one Next tests; always 0 to 23
    int doneCount = 0;  // gaps answered right since the last Start
    Person person = Person::third;
    bool typedInGap = false;  // once a key went down in a gap, until a right answer
    std::array<bool, gapCount> gapDone {};  // answered right, and locked, since the last Start
    std::array<QString, gapCount> answers;  // the forms in force; empty until the first Start
    std::array<QString, gapCount> baseForms;
    std::array<QString, gapCount> firstPersonForms;
    std::array<QString, gapCount> secondPersonForms;
    std::array<QString, gapCount> thirdPersonForms;
};
