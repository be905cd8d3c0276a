#pragma once

#include "common/form.h"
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
// one set of controls; exerciseNo chooses between them.
class SignQuestionWindow : public Form {
    Q_OBJECT
public:
    SignQuestionWindow(SignQuestionState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void load() override;

    // The handlers of the window's buttons.
    void Command1Click();  // "&Start" / "&Restart"
    void Command2Click();  // "&Next"
    void Command4Click();  // "&Help"
    void Command6Click();  // "&2": switch to exercise 2
    void Command7Click();  // "&3": switch to exercise 3
    void Command8Click();  // "So&lution"
    void Command9Click();  // "&Char"
    void PlusClick();  // "&Plus"

    void Change();
    void Enabl();
    void kepek();

    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* Command8;
    QLabel* Label4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command11;
    QPushButton* Command10;
    QPushButton* Command12;
    QPushButton* Command13;
    QPushButton* Command14;
    QLabel* Label2;
    QPlainTextEdit* Text4;
    std::array<PictureBox*, 8> Image1;
    QLabel* Label3;
    QLineEdit* Text2;
    QLineEdit* Text1;
    QLineEdit* Text3;
    QPushButton* Command2;
    QLabel* Label1;
    QPushButton* Plus;
    QPushButton* Command9;
    QLabel* Label5;
    QAction* mnuOntop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool exercise2() const;
    bool exercise3() const;
    void sorsol(int low, int high);
    void drillAccomplished();
    void randa(int low, int high);
    QString spokenQuestion() const;
    void szemely();
    void showSignChoice();
    void uj();
    void helyes();
    void rossz();
    void vege();
    void nextInExercise2();
    void nextInExercise3();
    QString expectedAnswer() const;
    void appendToLog(const QString& line);
    void kerdlista();
    void kulcslista();
    void kulcs2lista();
    void elolista();
    void utolista();
    void kerd1lista();
    void kerd2lista();

    SignQuestionState& state_;
    ProgramState& program_;
    Notifier& notifier_;
    RandomSource& random_;
};
