#pragma once

#include <QLocale>
#include <vector>

// What a reaction to one action of the learner states of itself besides
// what it changes and shows.
struct StatedFacts {
    bool answeredRight = false;
    bool comesAgain = false;  // right after a wrong attempt: the item stays in play
    bool newTask = false;  // the window's task has changed
    bool newItem = false;  // an item drawn, in the answer box once the reaction is over
    bool runEnded = false;  // the run is over: Start, now "&Restart", starts another
};

// All that decides what a screen reader hears of a reaction: what it states,
// and which boxes it shows.
struct ReactionFacts : StatedFacts {
    int warningBoxes = 0;  // from putting the typed answer right
    bool messageBox = false;  // the reaction's own message, after the warnings
};

// One thing a screen reader hears of a reaction. The window tells each text
// as soon as what it tells is on screen; the boxes it shows.
enum class Heard {
    rightAnswer,  // "Right."
    rightAnswerComesAgain,  // "Right. It comes again later."
    warningBox,
    task,  // the task with the window's keys as they are now
    messageBox,
    item,  // what the answer box asks for and already holds
    restartKey,  // which key starts the run again
};

struct HeardEntry {
    Heard what;
    // QLocale::AnyLanguage: the interface's.
    QLocale::Language language = QLocale::AnyLanguage;

    bool operator==(const HeardEntry&) const = default;
};

// What a screen reader hears of a reaction with these facts, in the order it
// hears it. "Right." comes first, before anything the reaction changes: a
// screen reader reads a message box, a move of the focus or a new text in the
// answer box before a later notification. A new item is told last, and only
// where no box was shown: once a box has closed, the screen reader reads the
// focused answer box with its item itself.
std::vector<HeardEntry> heardOf(const ReactionFacts& facts);
