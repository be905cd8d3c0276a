#pragma once

#include "common/fonts.h"
#include "common/form.h"
#include "drills/message_style.h"
#include "drills/spoken_text.h"
#include "exercises/exercise_reaction.h"
#include "exercises/reaction_speech.h"

#include <QRect>
#include <QSet>
#include <QStringList>
#include <array>
#include <deque>

class ExerciseVoice;
class Notifier;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

// The buttons of an exercise window's header bar, left of "Go to exercise:".
enum class HeaderButton { start, solution, help, exit };

// A button's face: the style's button colour, or the system's window colour
// (QPalette::Base).
enum class ButtonColour { button, systemWindow };

// The controls of an exercise window that navigation changes on the window it
// opens (Exit it finds as the button that leaves the window), and the answer
// box, where the base puts the focus. A window's other controls are its own.
enum class ControlRole {
    exercise1Button,
    exercise2Button,
    exercise3Button,
    exercise5Button,
    exitButton,
    taskLabel,
    promptLabel,
    exerciseNumberLabel,
    suffixLabel,
    answerBox,
};

// What sets one exercise window apart from the others in what they share. The
// rectangles are in pixels (see twips.h); the names are the controls'
// objectNames.
struct ExerciseWindowDesign {
    struct HeaderButtonDesign {
        HeaderButton role;
        const char* name;
    };

    const char* name;
    QSize size;
    const char* title = nullptr;  // none: the window's load gives it one
    QRgb backColour;
    qreal fontPoints;
    // The header bar's buttons from the left; each overlaps the one before by
    // a pixel.
    std::array<HeaderButtonDesign, 4> headerButtons;
    int headerButtonWidth;  // in twips
    const char* solutionCaption;
    QRect jumpLabel;
    // The buttons "&1", "&2", "&3" and "&5".
    std::array<const char*, 4> jumpButtons;
    // Blank buttons under the jump buttons, never shown; none where empty.
    std::array<const char*, 4> spareJumpButtons = {};
    // Start, Solution, Exit and the jump buttons: in the button colour or in
    // the system's window colour. Help is always in the button colour.
    ButtonColour headerColour = ButtonColour::button;
};

// The key table that "&Char" shows and hides.
struct KeyTableDesign {
    const char* buttonName;
    QRect button;
    const char* labelName;
    QRect label;
    ExerciseFace face;
    qreal points;
    QRgb text;
    QRgb back;
};

// The Plus button with the invitation to click it, which come and go together.
// The invitation is made where the window's design has it among its controls,
// the button later.
struct PlusOfferDesign {
    const char* invitationName;
    QRect invitation;
    const char* invitationText;
    qreal points;
    QRgb text;
    QRgb back;
    const char* buttonName;
    QRect button;
};

// The base of the three exercise windows. It builds what they share, from the
// window's design: the header bar with Start, Solution, Help and Exit, "Go to
// exercise:" with the jump buttons, and the "&Options" menu; and on request
// the task label, Next, Plus with its invitation and Char with its key table.
// It hands the learner's actions to the window's drill through the virtual
// handlers, and shows the drill's messages through the notifier. Its controls
// are its own: the window changes them through the accessors below, and
// others reach them by their role.
class ExerciseWindow : public Form {
    Q_OBJECT
public:
    // Centres the window and keeps it on top, then loads its drill.
    void load() final;

    // The handlers of the shared buttons.
    virtual void startDrill() = 0;  // "&Start" / "&Restart"
    virtual void acceptAnswer() = 0;  // "&Next"
    virtual void showSolution() = 0;  // "S&olution"
    virtual void showHelp() = 0;  // "&Help"
    virtual void chooseExtendedSet() { }  // "&Plus", where the window has it
    void toggleKeyTable();  // "&Char"
    // Escape: the focus goes back to where the learner types, the answer box,
    // and nothing is tested.
    virtual void returnToTyping();

    // The jump button to exercise 1, 2, 3 or 5; null for another number.
    QPushButton* jumpButton(int exercise) const;
    // The control in this role; null where the window has none.
    virtual QWidget* control(ControlRole role) const;
    // The window's task as a screen reader tells it, with the window's keys
    // as they are now.
    QString spokenTask() const;

protected:
    ExerciseWindow(const ExerciseWindowDesign& design, const ProgramState& program, Notifier& notifier);

    virtual void loadDrill() = 0;
    // Runs when "&Char" has shown the key table.
    virtual void keyTableShown() { }

    // The controls a window adds where its design has them.
    void addTaskLabel(const char* name, const QRect& rect, const QString& caption, const QFont& font);
    QPushButton* addButton(const char* name, const QRect& rect, const QString& caption, qreal points = 9.75,
        ButtonColour colour = ButtonColour::button);
    QLabel* addWhiteLabel(const char* name, const QRect& rect, const QString& caption, const QFont& font);
    // Next is the button that Enter clicks.
    void addNextButton(const char* name, const QRect& rect, ButtonColour colour = ButtonColour::button);
    void addPlusInvitation(const PlusOfferDesign& design);
    void addPlusButton(const PlusOfferDesign& design);
    void addKeyTable(const KeyTableDesign& design);
    // Entering the box puts its caret after its text, nothing selected, also
    // where a click put the focus there.
    void putCaretAtEndOnEntry(QWidget* box);
    // Entering the single-line box by Tab or an access key keeps its caret
    // where it was and selects nothing, as a multi-line box does.
    void keepCaretOnEntry(QLineEdit* box);
    // What a screen reader calls the log of right answers.
    static QString rightAnswersName();

    // The shared controls that a window's reactions change and its tab order
    // takes in.
    QPushButton* startButton() const { return startButton_; }
    QPushButton* solutionButton() const { return solutionButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    const std::vector<QPushButton*>& spareJumpButtons() const { return spareJumpButtons_; }
    QLabel* taskLabel() const { return taskLabel_; }
    QPushButton* nextButton() const { return nextButton_; }
    QPushButton* plusButton() const { return plusButton_; }
    QPushButton* keyTableButton() const { return keyTableButton_; }

    // The window's task as the screen reader tells it as the window opens, on
    // F1 and as a reaction changes it; see ExerciseVoice::setTask().
    void setSpokenTask(int exercise, const QString& task, const QString& howTo = {});
    void tellSpokenTask();
    // Speaks a text without moving the focus: at once where the window is
    // active, else as it becomes active.
    void announce(const SpokenText& text);
    // Shows the prompt of the item and describes the answer box with what a
    // screen reader says of it, which is told as the item is drawn.
    void showPrompt(QLabel* prompt, const QString& shown, const SpokenText& spoken);

    // What a screen reader is still to hear of a reaction, in its order.
    using HeardQueue = std::deque<HeardEntry>;
    template <class Before, class After> static HeardQueue heardQueueOf(const ExerciseReaction<Before, After>& reaction)
    {
        const std::vector<HeardEntry> heard = heardOf(reaction.facts());
        return HeardQueue(heard.begin(), heard.end());
    }
    // Tells what a reaction says before it changes anything ("Right."), ahead
    // of the reaction itself.
    void tellAhead(HeardQueue& heard) { tellReady(heard, ReactionStage::started); }

    // Makes a reaction's changes and says what it says, in its order. The
    // shared changes stand next to the message: before it they follow the
    // window's own changes, which `showOwnBefore` makes; after it they come
    // first, and `showOwnAfter` makes the window's own. Each text a screen
    // reader is told comes as soon as what it tells is on screen.
    template <class Before, class After, class ShowBefore, class ShowAfter>
    void showReaction(
        const ExerciseReaction<Before, After>& reaction, ShowBefore&& showOwnBefore, ShowAfter&& showOwnAfter)
    {
        HeardQueue heard = heardQueueOf(reaction);
        showReaction(reaction, heard, showOwnBefore, showOwnAfter);
    }
    // The same, with what is still to be heard of it: less than all where
    // some was told ahead.
    template <class Before, class After, class ShowBefore, class ShowAfter>
    void showReaction(const ExerciseReaction<Before, After>& reaction, HeardQueue& heard, ShowBefore&& showOwnBefore,
        ShowAfter&& showOwnAfter)
    {
        tellReady(heard, ReactionStage::started);
        for (const TidyingStep& step : reaction.tidying)
            showTidyingStep(step, heard);
        showOwnBefore(reaction.beforeMessage.own);
        showSharedChanges(reaction.beforeMessage.shared);
        tellReady(heard, ReactionStage::changesMade);
        if (reaction.beep)
            beep();
        if (reaction.message)
            showBox(*reaction.message, heard);
        showSharedChanges(reaction.afterMessage.shared);
        showOwnAfter(reaction.afterMessage.own);
        tellReady(heard, ReactionStage::over);
        Q_ASSERT(heard.empty());
    }
    // The window's title: the program's title and the exercise's number.
    void showExerciseTitle(int exercise);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addHeaderBar(const ExerciseWindowDesign& design);
    // How far a reaction has come: what a screen reader is told of it can
    // be told once what it tells is on screen.
    enum class ReactionStage { started, changesMade, over };
    void tellReady(HeardQueue& heard, ReactionStage stage);
    void showTidyingStep(const TidyingStep& step, HeardQueue& heard);
    void showSharedChanges(const SharedChanges& changes);
    // A box is heard as it shows.
    void showBox(const DrillMessage& message, HeardQueue& heard);
    void beep();
    // Shows or hides the Plus button with its invitation.
    void offerPlus(bool offered);
    // Enables every jump button but the window's own.
    void enableJumpsExcept(int ownExercise);

    const ProgramState& program_;
    QPushButton* startButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QLabel* jumpLabel_ = nullptr;
    QPushButton* exercise1Button_ = nullptr;
    QPushButton* exercise2Button_ = nullptr;
    QPushButton* exercise3Button_ = nullptr;
    QPushButton* exercise5Button_ = nullptr;
    std::vector<QPushButton*> spareJumpButtons_;
    QLabel* taskLabel_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QLabel* plusInvitationLabel_ = nullptr;
    QPushButton* plusButton_ = nullptr;
    QPushButton* keyTableButton_ = nullptr;
    QLabel* keyTableLabel_ = nullptr;
    QAction* onTopAction_ = nullptr;

    Notifier& notifier_;
    ExerciseVoice* voice_;
    QSet<const QObject*> caretAtEndBoxes_;
    QSet<const QObject*> caretKeepingBoxes_;
};
