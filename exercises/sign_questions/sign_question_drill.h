#pragma once

#include "common/message_style.h"
#include "exercises/sign_questions/sign_question_state.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class RandomSource;
struct ProgramState;

// What the sign-question window must show and say after one action of the
// learner. The window makes the changes in the order of the fields: what comes
// before the message is on screen while its box is open, what comes after
// follows once the learner has closed it.
struct SignQuestionReaction {
    // One step of tidying the typed answer: the answer box's new text, then a
    // beep, then a warning, each where set.
    struct TidyingStep {
        std::optional<QString> answerText;
        bool beep = false;
        std::optional<DrillMessage> warning;
    };
    // The sentence around the gap of exercise 3 and the hint above it.
    struct Sentence {
        QString head;
        QString tail;  // as the tail box shows it
        QString prompt;
    };
    // The item drawn: the answer box's pre-fill (and in exercise 3 its
    // sentence), then the answer box focused with the caret at its end.
    struct Item {
        QString answerText;
        std::optional<Sentence> sentence;
    };

    // The exercise chosen in the window (as it opens or by "&2" / "&3"): its
    // number, whose task a screen reader tells; none when 0.
    int exerciseChosen = 0;
    QString taskCaption;  // unchanged when empty
    QString windowCaption;  // unchanged when empty
    // Every jump button enabled, then the one of this exercise (2 or 3)
    // disabled, and the prompt label shown; nothing when 0.
    int ownJumpButton = 0;
    std::vector<TidyingStep> tidying;
    bool answeredRight = false;  // a screen reader says so with the next item
    bool clearLog = false;
    QString logEntry;  // added after the last entry of the log; nothing when empty
    bool hidePictures = false;
    bool beep = false;
    // "&Next" enabled and the default button, or neither.
    std::optional<bool> nextActive;
    std::optional<Item> item;
    std::optional<DrillMessage> message;
    bool caretToEnd = false;  // the answer box's caret after its text
    std::optional<bool> nextEnabled;
    bool focusAnswerBox = false;
    std::optional<bool> startEnabled;
    QString startCaption;  // unchanged when empty
    bool clearSentence = false;  // the three boxes of the sentence line and the prompt emptied
    bool focusStartButton = false;
    std::optional<bool> plusInvitationVisible;  // the invitation and "&Plus" together
    std::vector<int> shownPictures;  // by their number, 0 to 7 (see sign_tables.h)
    // The question of exercise 2 as the prompt; a screen reader reads it with
    // the signs then on show.
    std::optional<QString> question;
};

// The rules of exercises 2 and 3, which share the window: a drill draws the
// items of the standard variant (or, after Plus, the extended one) in random
// order without repeats, keeps an item on show until it is answered right, and
// ends when every item of the variant is done. exerciseNo chooses the
// exercise; with any other number the window finds no exercise to run.
class SignQuestionDrill {
public:
    SignQuestionDrill(SignQuestionState& state, ProgramState& program, RandomSource& random);
    ~SignQuestionDrill();

    // As the window opens (its load()): the instruction and the caption of the exercise in
    // force, the Start button focused. This window's wrong-answer message
    // stays in force for every window until the menu loads again.
    SignQuestionReaction load();

    SignQuestionReaction start();  // "&Start" and "&Restart"
    // "&Next" with the answer box's text and the sentence head box's text.
    SignQuestionReaction next(const QString& answerText, const QString& headText);
    SignQuestionReaction solution() const;
    SignQuestionReaction help() const;
    SignQuestionReaction chooseExtendedSet();  // "&Plus"
    SignQuestionReaction switchToExercise2();  // "&2"
    SignQuestionReaction switchToExercise3();  // "&3"

private:
    class Exercise;
    class PermissionAnswers;
    class GapSentences;

    Exercise* exercise() const;
    SignQuestionReaction switchTo(Exercise& chosen);
    void drawNextItem(Exercise& current, SignQuestionReaction& reaction);
    void endByDraw(SignQuestionReaction& reaction);
    void finishDrill(SignQuestionReaction& reaction);
    void rejectAnswer(SignQuestionReaction& reaction) const;
    QString checkCapital(const QString& text, SignQuestionReaction& reaction) const;
    DrillMessage message(const QString& text, MessageStyle style) const;
    bool isCurrentItemInLists(const Exercise& current) const;

    SignQuestionState& state_;
    ProgramState& program_;
    RandomSource& random_;
    std::unique_ptr<Exercise> permissionAnswers_;
    std::unique_ptr<Exercise> gapSentences_;
};
