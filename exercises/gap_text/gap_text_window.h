#pragma once

#include "common/form.h"
#include "exercises/gap_text/gap_text_drill.h"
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
// person chosen in the list at the top. The drill decides; the window shows
// what it answers and tells it when the focus has moved into a gap. Each
// control keeps its designer name as its objectName, by which navigation and
// the tests find it.
class GapTextWindow : public Form {
    Q_OBJECT
public:
    GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier);

    void load() override;

    // The handlers of the window's controls.
    void startDrill();  // "&Start" / "&Restart"
    void acceptAnswer();  // "&Next"
    void showSolution();  // "S&olution"
    void showHelp();  // "&Help"
    void toggleKeyTable();  // "&Char"
    void choosePerson(const QString& picked);

    QPushButton* startButton_;
    QPushButton* solutionButton_;
    QPushButton* helpButton_;
    QPushButton* exitButton_;
    QLabel* jumpLabel_;
    QPushButton* exercise1Button_;
    QPushButton* exercise2Button_;
    QPushButton* exercise3Button_;
    QPushButton* exercise5Button_;
    // Under the jump buttons, never shown.
    std::array<QPushButton*, 4> spareJumpButtons_;
    QLabel* taskLabel_;
    QComboBox* personBox_;
    std::array<QPlainTextEdit*, gapCount> gapBoxes_;
    // The text between the gaps; word 9 is a single-line box, the others
    // are like the gaps.
    std::array<QWidget*, fixedWordCount> wordBoxes_;
    QPushButton* nextButton_;
    QPushButton* keyTableButton_;
    QLabel* keyTableLabel_;
    QAction* onTopAction_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReaction(const GapTextReaction& reaction);
    void showGapChange(const GapTextReaction::GapChange& change);
    void moveFocus(const GapTextReaction::Focus& focus);
    void queueGapFocus();
    void settleGapFocus();
    void putCaretAtEnd(int gap);
    void focusGap(int gap);

    GapTextDrill drill_;
    Notifier& notifier_;
    bool returningToWrongGap_ = false;
    bool gapFocusQueued_ = false;
};
