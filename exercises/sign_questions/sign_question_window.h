#pragma once

#include "common/form.h"
#include "exercises/sign_questions/sign_question_drill.h"
#include "exercises/sign_questions/sign_question_state.h"

#include <array>

class Notifier;
class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RandomSource;
struct ProgramState;

// The window "h10d4": exercise 2 (answers to permission questions by person
// and permission signs) and exercise 3 (gap sentences with "van"/"nincs") on
// one set of controls; exerciseNo chooses between them. The drill decides; the
// window shows what it answers. Each control keeps its designer name as its
// objectName, by which navigation and the tests find it.
class SignQuestionWindow : public Form {
    Q_OBJECT
public:
    SignQuestionWindow(SignQuestionState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void load() override;

    // The handlers of the window's buttons.
    void startDrill();  // "&Start" / "&Restart"
    void acceptAnswer();  // "&Next"
    void showHelp();  // "&Help"
    void switchToExercise2();  // "&2"
    void switchToExercise3();  // "&3"
    void showSolution();  // "So&lution"
    void toggleKeyTable();  // "&Char"
    void chooseExtendedSet();  // "&Plus"

    QPushButton* startButton_;
    QPushButton* helpButton_;
    QPushButton* exitButton_;
    QPushButton* solutionButton_;
    QLabel* jumpLabel_;
    QPushButton* exercise1Button_;
    QPushButton* exercise2Button_;
    QPushButton* exercise3Button_;
    QPushButton* exercise5Button_;
    // Under the jump buttons, never shown; only the switches enable them.
    std::array<QPushButton*, 4> spareJumpButtons_;
    QLabel* taskLabel_;
    QPlainTextEdit* logBox_;
    // The person signs 0 to 5, then the permission and prohibition signs.
    std::array<PictureBox*, 8> signPictures_;
    QLabel* promptLabel_;
    QLineEdit* sentenceHeadBox_;
    QLineEdit* answerBox_;
    QLineEdit* sentenceTailBox_;
    QPushButton* nextButton_;
    QLabel* plusInvitationLabel_;
    QPushButton* plusButton_;
    QPushButton* keyTableButton_;
    QLabel* keyTableLabel_;
    QAction* onTopAction_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReaction(const SignQuestionReaction& reaction);
    void showMessage(const DrillMessage& message);
    void showItem(const SignQuestionReaction::Item& item);
    QString questionWithSigns(const QString& question) const;

    SignQuestionDrill drill_;
    Notifier& notifier_;
};
