#pragma once

#include "common/form.h"
#include "exercises/gap_text/gap_text_state.h"

#include <array>

class Notifier;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ProgramState;

// The window "d5", exercise 5: a short text with 24 gaps, rewritten for the
// person chosen in the list at the top.
class GapTextWindow : public Form {
    Q_OBJECT
public:
    GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier);

    void load() override;

    // The handlers of the window's controls.
    void Command1Click();  // "&Start" / "&Restart"
    void Command2Click();  // "&Next"
    void Command4Click();  // "S&olution"
    void Command9Click();  // "&Help"
    void Command10Click();  // "&Char"
    void Combo1Pick(const QString& picked);

    QPushButton* Command1;
    QPushButton* Command4;
    QPushButton* Command9;
    QPushButton* Command3;
    QLabel* Label4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command11;
    QPushButton* Command8;
    QPushButton* Command12;
    QPushButton* Command13;
    QPushButton* Command14;
    QLabel* Label2;
    QComboBox* Combo1;
    std::array<QPlainTextEdit*, gapCount> Text1;
    std::array<QWidget*, fixedWordCount> Text2;
    QPushButton* Command2;
    QPushButton* Command10;
    QLabel* Label3;
    QAction* mnuOntop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueGapFocus();
    void gapFocus();
    void putCaretAtEnd(int gap);
    void focusGap(int gap);
    void sp(const QString& run);
    void Oke();
    void Hiba();
    void dodo();
    void setFixedWord(int index, const QString& text);
    void fillFormsOf(int person);
    const std::array<QString, gapCount>& formsOf(int person) const;
    void alap1lista();
    void ige1lista();
    void ige2lista();
    void ige3lista();

    GapTextState& state_;
    ProgramState& program_;
    Notifier& notifier_;
    bool returningToWrongGap_ = false;
    bool gapFocusQueued_ = false;
};
