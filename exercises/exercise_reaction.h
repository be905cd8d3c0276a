#pragma once

#include "drills/message_style.h"
#include "exercises/reaction_speech.h"

#include <algorithm>
#include <optional>
#include <vector>

// Which caption Start shows. After a switch between exercises 2 and 3 it
// ends in an "&" that marks no key.
enum class StartCaption { start, restart, startAfterSwitch };

// Where the focus goes, as the last change of a phase.
enum class FocusTarget { unchanged, startButton, answerBox };

// The changes a reaction makes to what every exercise window has: Next,
// Start, the Plus offer, the jump buttons and the focus; each unchanged where
// unset. The window makes them in the order of the fields, the focus last.
struct SharedChanges {
    std::optional<bool> nextEnabled;
    // Whether Next is the default button, which Enter clicks and which is
    // drawn as such; otherwise no button is.
    std::optional<bool> enterClicksNext;
    std::optional<bool> startEnabled;
    std::optional<StartCaption> startCaption;
    std::optional<bool> plusOffered;  // the invitation and "&Plus" together
    // Every jump button enabled but the one of this exercise.
    std::optional<int> ownExercise;
    FocusTarget focus = FocusTarget::unchanged;
};

// A phase in which a window changes nothing of its own.
struct NoOwnChanges { };

// One phase of a reaction: the window's own changes and the shared ones. The
// shared ones stand next to the message: before it they come last, after it
// first.
template <class Own> struct ReactionPhase {
    Own own;
    SharedChanges shared;
};

// One step of putting the typed answer right before it is compared: the
// answer box's new text, then a beep, then a warning, each where set.
struct TidyingStep {
    std::optional<QString> answerText;
    bool beep = false;
    std::optional<DrillMessage> warning;
};

// What an exercise window must show and say after one action of the learner,
// in the order it comes: the tidying of the typed answer with its warnings;
// what is on screen while the message box is open; the beep and the message;
// what follows once the learner has closed the box. `Before` and `After` are
// the window's own changes in the first and the last phase. What a screen
// reader is told besides follows from the facts the reaction states (see
// heardOf()).
template <class Before, class After> struct ExerciseReaction : StatedFacts {
    std::vector<TidyingStep> tidying;
    ReactionPhase<Before> beforeMessage;
    bool beep = false;
    std::optional<DrillMessage> message;
    ReactionPhase<After> afterMessage;

    ReactionFacts facts() const
    {
        const auto warnings = std::count_if(
            tidying.begin(), tidying.end(), [](const TidyingStep& step) { return step.warning.has_value(); });
        return { { *this }, int(warnings), message.has_value() };
    }
};
