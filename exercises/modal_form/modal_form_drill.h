#pragma once

#include "exercises/exercise_reaction.h"
#include "exercises/modal_form/modal_form_state.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class RandomSource;
struct ProgramState;

// What exercise 1's window changes of its own before a message: the log,
// the heading, the item. After the message it changes only what every
// exercise window has.
struct ModalFormChanges {
    // The item drawn: its prompt (the conjugated form), its pre-fill in the
    // answer box (the dictionary form), and the answer box focused with the
    // caret after the pre-fill.
    struct Item {
        QString preFill;
        QString prompt;
    };

    bool clearLog = false;
    QString logEntry;  // added after the last entry of the log; nothing when empty
    // "-hat/-het", "1." and the task shown above the answer box, the picture hidden.
    bool showHeading = false;
    bool clearItem = false;  // the answer box and the prompt emptied
    std::optional<Item> item;
};
using ModalFormReaction = ExerciseReaction<ModalFormChanges, NoOwnChanges>;

// The rules of exercise 1: a run draws the items of the standard set (or,
// after Plus, the extended set) in random order; an item counts as done when
// it is answered right with no wrong attempt in the same draw, and the run
// ends when every item of its set is done.
class ModalFormDrill {
    Q_DECLARE_TR_FUNCTIONS(ModalFormDrill)
public:
    ModalFormDrill(ModalFormState& state, ProgramState& program, RandomSource& random);

    // As the window opens (its load()): a visit counts from nothing again and starts at row 0;
    // the set, the verb table and the item of the last visit stay.
    void load();

    ModalFormReaction start();  // "&Start" and "&Restart"
    ModalFormReaction next(const QString& boxText);  // "&Next" with the answer box's text
    ModalFormReaction solution() const;
    ModalFormReaction help() const;
    ModalFormReaction chooseExtendedSet();  // "&Plus"
    ModalFormReaction chooseExercise1();  // "&1" on this exercise's own window

private:
    void checkAnswer(const QString& boxText, ModalFormReaction& reaction);
    void rejectAnswer(ModalFormReaction& reaction);
    void countAnswer(ModalFormReaction& reaction);
    void drawNextItem(ModalFormReaction& reaction);
    void finishDrill(ModalFormReaction& reaction);
    void returnToNoRun(ModalFormReaction& reaction);
    void fillVerbTable();
    int lastRow() const;

    ModalFormState& state_;
    ProgramState& program_;
    RandomSource& random_;
};
