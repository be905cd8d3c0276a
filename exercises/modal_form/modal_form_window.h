#pragma once

#include "common/form.h"
#include "exercises/modal_form/modal_form_state.h"

class Notifier;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RandomSource;
struct ProgramState;

// The window "h10d1", exercise 1: the learner rewrites conjugated verb forms
// with the "-hat/-het" suffix.
class ModalFormWindow : public Form {
    Q_OBJECT
public:
    ModalFormWindow(ModalFormState& state, ProgramState& program, Notifier& notifier, RandomSource& random);

    void load() override;

    // The handlers of the window's buttons.
    void Command1Click();  // "&Start" / "&Restart"
    void Command2Click();  // "&Next"
    void Command4Click();  // "S&olution"
    void Command9Click();  // "&Plus"
    void Command10Click();  // "&1"
    void Command11Click();  // "&Char"
    void Command12Click();  // "&Help"

    void contr();
    void Change();
    void fals();
    void igeblista();
    void hatlista();
    void igelista();
    void Randi();

    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* Command12;
    QLabel* Label4;
    QPushButton* Command10;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command8;
    QLabel* Label7;
    QLabel* Label2;
    QPlainTextEdit* Text3;
    QLabel* Label8;
    QLabel* Label5;
    QLabel* Label3;
    QPlainTextEdit* Text1;
    QPushButton* Command2;
    QPushButton* Command9;
    QPushButton* Command11;
    QLabel* Label6;
    QWidget* Picture1;
    QAction* mnuOntop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int low, int high);
    void runComplete();
    void incorrect();
    void right();
    void appendToLog(const QString& entry);
    void focusAnswerBox();

    ModalFormState& state_;
    ProgramState& program_;
    Notifier& notifier_;
    RandomSource& random_;
};
