#pragma once

#include "drills/program_state.h"
#include "exercises/modal_form/verb_table.h"

#include <QString>
#include <array>

// What the exercise-1 window remembers while it is closed.
struct ModalFormState {
    int itemIndex = 0;  // the row on show
    int doneCount = 0;  // rows done in the current run
    int itemTotal = 0;  // rows in the current run: 19 or 78; 0 while no run is under way
    bool wrongAttempt = false;  // from a wrong answer until the row on show is answered right
    Variant variant = Variant::standard;  // the set the next Start uses
    QString expectedAnswer;
    QString typedAnswer;

    // A run is under way from Start until it ends or is given up.
    bool runUnderWay() const { return itemTotal > 0; }
    // Nothing is left to draw, and nothing counted.
    void endRun()
    {
        itemTotal = 0;
        doneCount = 0;
    }

    // The verb table as the drill works on it: an empty dictionary form marks a
    // row done in the current run.
    std::array<QString, verbRowCount> dictionaryForms;
    std::array<QString, verbRowCount> givenForms;
    std::array<QString, verbRowCount> modalForms;
};
