#pragma once

#include "common/message_style.h"
#include "exercises/modal_form/modal_form_state.h"

#include <QString>
#include <optional>

class RandomSource;
struct ProgramState;

// What the window must show and say after one action of the learner. The
// window makes the changes in the order of the fields: what comes before the
// message is on screen while its box is open, what comes after follows once
// the learner has closed it.
struct ModalFormReaction {
    struct Item {
        QString answerText;  // the pre-fill of the answer box
        QString prompt;
    };

    bool answeredRight = false;  // a screen reader says so with the next item
    bool clearLog = false;
    QString logEntry;  // added after the last entry of the log; nothing when empty
    // "-hat/-het", "1." and the task shown above the answer box, the picture hidden.
    bool showHeading = false;
    bool clearItem = false;  // the answer box and the prompt emptied
    bool focusAnswerBoxOnClear = false;
    // The item drawn: its prompt, its pre-fill in the answer box, and the
    // answer box focused with the caret after the pre-fill.
    std::optional<Item> item;
    bool beep = false;
    std::optional<DrillMessage> message;
    std::optional<bool> nextEnabled;
    std::optional<bool> startEnabled;
    QString startCaption;  // unchanged when empty
    std::optional<bool> plusInvitationVisible;  // the invitation and "&Plus" together
    bool enableOtherExercises = false;  // "&2", "&3" and "&5" enabled, "&1" disabled
    // The focus moves last: to Start, then to the answer box where both are set.
    bool focusStartButton = false;
    bool focusAnswerBox = false;
};

// The rules of exercise 1: a run draws the items of the standard set (or,
// after Plus, the extended set) in random order; an item counts as done when
// it is answered right with no wrong attempt in the same draw, and the run
// ends when every item of its set is done.
class ModalFormDrill {
public:
    ModalFormDrill(ModalFormState& state, ProgramState& program, RandomSource& random);

    // As the window opens (its load()): a visit counts from nothing again and starts at row 0;
    // the set, the verb table and the item of the last visit stay.
    void load();
    QString windowCaption() const;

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
