#pragma once

#include "exercises/exercise_reaction.h"
#include "exercises/sign_questions/sign_question_state.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class RandomSource;
struct ProgramState;

// What the sign-question window changes of its own before a message.
struct SignQuestionChanges {
    // The sentence around the gap of exercise 3, and the stem of the word
    // that goes in the gap where the hint above it shows one.
    struct Sentence {
        QString head;
        QString tail;
        std::optional<QString> hint;
    };
    // The item drawn: the answer box's pre-fill (and in exercise 3 its
    // sentence), then the answer box focused with the caret at its end.
    struct Item {
        QString preFill;
        std::optional<Sentence> sentence;
    };

    // The exercise chosen in the window (as it opens or by "&2" / "&3"): its
    // task shown; the reaction tells it (newTask).
    std::optional<int> chosenExercise;
    std::optional<int> titledExercise;  // the window's title names it
    bool showPrompt = false;
    bool clearLog = false;
    QString logEntry;  // added after the last entry of the log; nothing when empty
    bool hidePictures = false;
    std::optional<Item> item;
};

// What it changes of its own once the message is closed.
struct SignQuestionChangesAfter {
    bool caretToEnd = false;  // the answer box's caret after its text
    bool clearSentence = false;  // the three boxes of the sentence line and the prompt emptied
    std::vector<int> shownPictures;  // by their number, 0 to 7 (see sign_tables.h)
    // The question of exercise 2 as the prompt; a screen reader reads it with
    // the signs then on show.
    std::optional<QString> question;
};

using SignQuestionReaction = ExerciseReaction<SignQuestionChanges, SignQuestionChangesAfter>;

// The rules of exercises 2 and 3, which share the window: a drill draws the
// items of the standard variant (or, after Plus, the extended one) in random
// order without repeats, keeps an item on show until it is answered right, and
// ends when every item of the variant is done. exerciseNo chooses the
// exercise; with any other number the window finds no exercise to run.
class SignQuestionDrill {
    Q_DECLARE_TR_FUNCTIONS(SignQuestionDrill)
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
    QString tidied(const Exercise& current, const QString& answerText, const QString& headText,
        SignQuestionReaction& reaction) const;
    QString checkFullStop(const QString& text, SignQuestionReaction& reaction) const;
    void acceptAnswer(Exercise& current, const QString& answer, SignQuestionReaction& reaction);
    void presentNextItem(Exercise& current, SignQuestionReaction& reaction);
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
