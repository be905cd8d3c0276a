#pragma once

#include "exercises/exercise_window.h"
#include "exercises/modal_form/modal_form_drill.h"
#include "exercises/modal_form/modal_form_state.h"

class Notifier;
class QLabel;
class QPlainTextEdit;
class RandomSource;
struct ProgramState;

// The window "h10d1", exercise 1: the learner rewrites conjugated verb forms
// with the "-hat/-het" suffix. The drill decides; the window shows what it
// answers. Each control keeps its short fixed objectName (Command1, Text1), by which
// the tests and the accessibility tree find it.
class ModalFormWindow : public ExerciseWindow {
    Q_OBJECT
public:
    ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void startDrill() override;
    void acceptAnswer() override;
    void showSolution() override;
    void showHelp() override;
    void chooseExtendedSet() override;
    void chooseExercise1();  // "&1"

    QWidget* control(ControlRole role) const override;

    // The exercise's task above its log, its number beside it, and the
    // suffix its items ask for.
    static QString taskCaption();
    static QString numberCaption();
    static QString suffixCaption();

protected:
    void loadDrill() override;
    // The key table comes up with the caret in the answer box, where it is shown.
    void keyTableShown() override;

private:
    void showReaction(const ModalFormReaction& reaction);
    void showChanges(const ModalFormChanges& changes);
    void showItem(const ModalFormChanges::Item& item);

    QLabel* exerciseNumberLabel_;
    QPlainTextEdit* logBox_;
    QLabel* promptLabel_;
    QLabel* suffixLabel_;
    QPlainTextEdit* answerBox_;
    QWidget* pictureBox_;

    ModalFormDrill drill_;
};
