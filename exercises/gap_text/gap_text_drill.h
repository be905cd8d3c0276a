#pragma once

#include "exercises/exercise_reaction.h"
#include "exercises/gap_text/gap_text_state.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ProgramState;

// What the gap-text window changes of its own before a message.
struct GapTextChanges {
    // How a gap looks: as designed (black on white), open for an answer (blue
    // on white) or answered right (black on cyan).
    enum class Look { designed, open, done };
    // One gap's change, made in this order: its look, its enabled state, its
    // text, its caret after the text; each where set.
    struct GapChange {
        int gap = 0;
        std::optional<Look> look;
        std::optional<bool> enabled;
        std::optional<QString> text;
        bool caretToEnd = false;
    };
    struct WordChange {
        int word = 0;  // the fixed word, 0 to 18 (see gap_text_tables.h)
        QString text;
    };

    // The person list's entries, none of them picked and the list showing its
    // question.
    std::optional<QStringList> personList;
    std::vector<GapChange> gapChanges;
    std::vector<WordChange> wordChanges;
    bool showHeading = false;  // the window's title and the task
};

// What it changes of its own once the message is closed: the focus and the
// caret in the gaps.
struct GapTextChangesAfter {
    // How the focus goes into a gap.
    enum class FocusMove {
        // Put there, as the window opens; nothing follows.
        put,
        // Entered: the gap's focus reaction follows, also when the gap had the
        // focus already.
        enter,
        // Back to a gap whose answer was just rejected: its text is unchanged,
        // so it is not tested again.
        returnUntested,
        // Back into the gap as a move between the window's own controls, which
        // tests what was typed there.
        returnTested,
    };
    struct Focus {
        int gap = 0;
        FocusMove move = FocusMove::put;
    };

    std::optional<Focus> focus;
    std::optional<int> caretToEndOf;  // the gap whose caret goes after its text
};

using GapTextReaction = ExerciseReaction<GapTextChanges, GapTextChangesAfter>;

// The rules of exercise 5: a text with 24 gaps, each to be filled with the
// form the chosen person needs. Start fills the gaps with the base forms; a
// gap answered right is done and locked, and the focus moves on to the next
// open gap, wrapping round; the exercise is complete when all 24 are done.
// Whatever was typed in a gap is tested when the focus leaves it for another
// gap, as though Next had been pressed there.
class GapTextDrill {
    Q_DECLARE_TR_FUNCTIONS(GapTextDrill)
public:
    GapTextDrill(GapTextState& state, ProgramState& program);

    // As the window opens (its load()): "Mari" chosen, the gaps as the window builds them, with
    // none done, gap 0 current with the focus in it.
    GapTextReaction load();

    GapTextReaction start();  // "&Start" and "&Restart"
    // "&Next", or Enter in a gap, with the current gap's text.
    GapTextReaction next(const QString& gapText);
    GapTextReaction solution() const;
    GapTextReaction help();
    // A pick from the person list, by the entry's text.
    GapTextReaction choosePerson(const QString& picked);

    // The learner has typed in the current gap.
    void typedInGap();
    // The focus has arrived in a gap by a move between the window's controls;
    // what was typed in the gap left (the current gap, whose text this is) is
    // tested first.
    GapTextReaction gapEntered(const QString& textOfGapLeft);
    // Once the move and its test are over, the gap with the focus becomes the
    // current one.
    GapTextReaction focusSettledIn(int gap);

    int currentGap() const { return state_.gapIndex; }

private:
    bool isRightForCurrentGap(const QString& collapsedText) const;
    void acceptAnswer(GapTextReaction& reaction);
    void rejectAnswer(GapTextReaction& reaction) const;
    void moveToNextOpenGap(GapTextReaction& reaction);
    void fillFormsOf(Person person);
    const std::array<QString, gapCount>& formsOf(Person person) const;
    DrillMessage message(const QString& text, MessageStyle style) const;

    GapTextState& state_;
    ProgramState& program_;
};
