#pragma once

#include "common/form.h"
#include "exercises/modal_form/modal_form_drill.h"
#include "exercises/modal_form/modal_form_state.h"

class Notifier;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RandomSource;
struct ProgramState;

// The window "h10d1", exercise 1: the learner rewrites conjugated verb forms
// with the "-hat/-het" suffix. The drill decides; the window shows what it
// answers. Each control keeps its designer name as its objectName, by which
// navigation and the tests find it.
class ModalFormWindow : public Form {
    Q_OBJECT
public:
    ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void load() override;

    // The handlers of the window's buttons.
    void startDrill();  // "&Start" / "&Restart"
    void acceptAnswer();  // "&Next"
    void showSolution();  // "S&olution"
    void showHelp();  // "&Help"
    void chooseExtendedSet();  // "&Plus"
    void chooseExercise1();  // "&1"
    void toggleKeyTable();  // "&Char"

    QPushButton* startButton_;
    QPushButton* solutionButton_;
    QPushButton* exitButton_;
    QPushButton* helpButton_;
    QLabel* jumpLabel_;
    QPushButton* exercise1Button_;
    QPushButton* exercise2Button_;
    QPushButton* exercise3Button_;
    QPushButton* exercise5Button_;
    QLabel* exerciseNumberLabel_;
    QLabel* taskLabel_;
    QPlainTextEdit* logBox_;
    QLabel* promptLabel_;
    QLabel* plusInvitationLabel_;
    QLabel* suffixLabel_;
    QPlainTextEdit* answerBox_;
    QPushButton* nextButton_;
    QPushButton* plusButton_;
    QPushButton* keyTableButton_;
    QLabel* keyTableLabel_;
    QWidget* pictureBox_;
    QAction* onTopAction_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReaction(const ModalFormReaction& reaction);
    void focusAnswerBox();

    ModalFormDrill drill_;
    Notifier& notifier_;
};
