#pragma once

#include "exercises/exercise_window.h"
#include "exercises/gap_text/gap_text_drill.h"
#include "exercises/gap_text/gap_text_state.h"

#include <array>
#include <optional>

class Notifier;
class OneLineTextBox;
class QComboBox;
struct ProgramState;

// The window "d5", exercise 5: a short text with 24 gaps, rewritten for the
// person chosen in the list at the top. The drill decides; the window shows
// what it answers and tells it when the focus has moved into a gap. Each
// control keeps its short fixed objectName (Command1, Text1), by which the tests and
// the accessibility tree find it.
class GapTextWindow : public ExerciseWindow {
    Q_OBJECT
public:
    GapTextWindow(GapTextState& state, ProgramState& program, Notifier& notifier);

    void startDrill() override;
    void acceptAnswer() override;
    void showSolution() override;
    void showHelp() override;
    void choosePerson(const QString& picked);

    QWidget* control(ControlRole role) const override;
    // Escape: back to the current gap, which is not tested for it.
    void returnToTyping() override;

protected:
    void loadDrill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPersonBox();
    void addGap(const TextPlace& place);
    void addFixedWord(const TextPlace& place);
    void orderTabStops();
    void showReaction(const GapTextReaction& reaction);
    void showReaction(const GapTextReaction& reaction, HeardQueue& heard);
    void showChanges(const GapTextChanges& changes);
    void showChanges(const GapTextChangesAfter& changes);
    void showGapChange(const GapTextChanges::GapChange& change);
    void describeGap(int gap);
    void moveFocus(const GapTextChangesAfter::Focus& focus);
    void decideGapEntry();
    void queueGapFocus();
    void settleGapFocus();
    void putCaretAtEnd(int gap);
    void focusGap(int gap);
    void noteGapLeftForAccessKey(int gap);
    void announceFocusedGap();

    QComboBox* personBox_;
    std::array<OneLineTextBox*, gapCount> gapBoxes_;
    // The text between the gaps; word 9 is a single-line box, the others
    // are boxes like the gaps.
    std::array<QWidget*, fixedWordCount> wordBoxes_;

    GapTextDrill drill_;
    // The focus goes back to a gap without its test (after a wrong answer,
    // or by Escape).
    bool returningUntested_ = false;
    bool gapFocusQueued_ = false;
    // The reaction to the focus arriving in a gap, decided as it arrived,
    // with what is still to be heard of it.
    struct GapEntry {
        GapTextReaction reaction;
        HeardQueue heard;
    };
    std::optional<GapEntry> gapEntry_;
    // The gap the focus has just left for the button of an access key.
    std::optional<int> gapLeftForAccessKey_;
};
