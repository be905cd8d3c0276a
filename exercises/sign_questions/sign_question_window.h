#pragma once

#include "exercises/exercise_window.h"
#include "exercises/sign_questions/sign_question_drill.h"
#include "exercises/sign_questions/sign_question_state.h"

#include <array>

class Notifier;
class PictureBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class RandomSource;
struct ProgramState;

// The window "h10d4": exercise 2 (answers to permission questions by person
// and permission signs) and exercise 3 (gap sentences with "van"/"nincs") on
// one set of controls; exerciseNo chooses between them. The drill decides; the
// window shows what it answers. Each control keeps its short fixed objectName
// (Command1, Text1), by which the tests and the accessibility tree find it.
class SignQuestionWindow : public ExerciseWindow {
    Q_OBJECT
public:
    SignQuestionWindow(SignQuestionState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void startDrill() override;
    void acceptAnswer() override;
    void showSolution() override;
    void showHelp() override;
    void chooseExtendedSet() override;
    void switchToExercise2();  // "&2"
    void switchToExercise3();  // "&3"

    QWidget* control(ControlRole role) const override;

    // The task of exercise 2 or 3, as a screen reader tells it; and above
    // the log, with its number, as the exercise is chosen.
    static QString task(int exercise);
    static QString taskCaption(int exercise);

protected:
    void loadDrill() override;

private:
    void showReaction(const SignQuestionReaction& reaction);
    void showChanges(const SignQuestionChanges& changes);
    void showChanges(const SignQuestionChangesAfter& changes);
    void showItem(const SignQuestionChanges::Item& item);
    static QString paddedPreFill(const SignQuestionChanges::Item& item);
    SpokenText questionWithSigns(const QString& question) const;

    QPlainTextEdit* logBox_;
    // The person signs 0 to 5, then the permission and prohibition signs.
    std::array<PictureBox*, 8> signPictures_;
    QLabel* promptLabel_;
    QLineEdit* sentenceHeadBox_;
    QLineEdit* answerBox_;
    QLineEdit* sentenceTailBox_;

    SignQuestionDrill drill_;
};
