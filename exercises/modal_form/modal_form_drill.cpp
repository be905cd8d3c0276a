#include "exercises/modal_form/modal_form_drill.h"

#include "drills/answer_text.h"
#include "drills/drill_texts.h"
#include "drills/program_state.h"
#include "drills/random_draw.h"

ModalFormDrill::ModalFormDrill(ModalFormState& state, ProgramState& program, RandomSource& random)
    : state_(state), program_(program), random_(random)
{
}

void ModalFormDrill::load()
{
    state_.doneCount = 0;
    state_.itemIndex = 0;
}

ModalFormReaction ModalFormDrill::start()
{
    ModalFormReaction reaction;
    reaction.afterMessage.shared.nextEnabled = true;
    reaction.beforeMessage.own.clearLog = true;
    reaction.beforeMessage.own.showHeading = true;
    fillVerbTable();
    state_.itemTotal = lastRow() + 1;
    drawNextItem(reaction);
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    reaction.afterMessage.shared.startEnabled = false;
    return reaction;
}

ModalFormReaction ModalFormDrill::next(const QString& boxText)
{
    ModalFormReaction reaction;
    // Answers count only while exercise 1 is the chosen one, as every way
    // into the window chooses it.
    if (program_.exerciseNo == 1)
        checkAnswer(boxText, reaction);
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    return reaction;
}

void ModalFormDrill::checkAnswer(const QString& boxText, ModalFormReaction& reaction)
{
    state_.typedAnswer = trimSpaces(boxText);
    if (sameAnswer(state_.typedAnswer, state_.expectedAnswer))
        countAnswer(reaction);
    else
        rejectAnswer(reaction);
}

// The item stays on show, with what was typed, for another try.
void ModalFormDrill::rejectAnswer(ModalFormReaction& reaction)
{
    state_.wrongAttempt = true;
    reaction.beep = true;
    reaction.message = DrillMessage { program_.wrongMessageInForce, MessageStyle::exclamation, program_.appTitle };
}

// A right answer is logged. The item is done only when it was right at the
// first attempt; after a wrong one it is starred and stays in play.
void ModalFormDrill::countAnswer(ModalFormReaction& reaction)
{
    reaction.answeredRight = true;
    if (!state_.wrongAttempt) {
        reaction.beforeMessage.own.logEntry = state_.typedAnswer + QStringLiteral("; ");
        state_.dictionaryForms[state_.itemIndex].clear();
        ++state_.doneCount;
    } else {
        reaction.beforeMessage.own.logEntry = state_.typedAnswer + QStringLiteral("*; ");
        reaction.comesAgain = true;
        state_.wrongAttempt = false;
    }
    reaction.beforeMessage.own.clearItem = true;
    reaction.beforeMessage.shared.focus = FocusTarget::answerBox;
    drawNextItem(reaction);
}

void ModalFormDrill::drawNextItem(ModalFormReaction& reaction)
{
    const std::optional<int> drawn = state_.doneCount < state_.itemTotal
        ? drawOpenIndex(
              random_, 0, lastRow(), [this](int row) { return !state_.dictionaryForms[row].isEmpty(); })
        : std::nullopt;
    // With every row of the range done the run is over, even if the count
    // says otherwise (a run left unfinished when the window was closed).
    if (!drawn) {
        finishDrill(reaction);
        return;
    }
    state_.itemIndex = *drawn;
    reaction.newItem = true;
    reaction.beforeMessage.own.item
        = ModalFormChanges::Item { state_.dictionaryForms[state_.itemIndex], state_.givenForms[state_.itemIndex] };
    state_.expectedAnswer = state_.modalForms[state_.itemIndex];
}

void ModalFormDrill::finishDrill(ModalFormReaction& reaction)
{
    reaction.message = DrillMessage { DrillTexts::accomplished(), MessageStyle::stop, program_.appTitle };
    reaction.afterMessage.shared.nextEnabled = false;
    state_.endRun();
    reaction.afterMessage.shared.startEnabled = true;
    reaction.afterMessage.shared.startCaption = StartCaption::restart;
    reaction.runEnded = true;
    reaction.afterMessage.shared.focus = FocusTarget::startButton;
}

ModalFormReaction ModalFormDrill::solution() const
{
    ModalFormReaction reaction;
    reaction.message = DrillMessage { DrillTexts::solutionIntro() + state_.expectedAnswer, MessageStyle::exclamation,
        program_.appTitle };
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    return reaction;
}

ModalFormReaction ModalFormDrill::help() const
{
    ModalFormReaction reaction;
    const QString helpText = tr("Click on the \"Start\" button and write your solution in the white text field. Then "
                                "press the \"Enter\" key or click on the \"Next\" button. Go on.")
        + crlf + crlf + DrillTexts::keyTableHelp();
    reaction.message = DrillMessage { helpText, MessageStyle::information, program_.appTitle };
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    return reaction;
}

// The extended set takes effect at the next Start.
ModalFormReaction ModalFormDrill::chooseExtendedSet()
{
    ModalFormReaction reaction;
    returnToNoRun(reaction);
    state_.variant = Variant::extended;
    reaction.afterMessage.shared.plusOffered = false;
    reaction.afterMessage.shared.focus = FocusTarget::startButton;
    return reaction;
}

ModalFormReaction ModalFormDrill::chooseExercise1()
{
    ModalFormReaction reaction;
    reaction.afterMessage.shared.ownExercise = 1;
    reaction.beforeMessage.own.showHeading = true;
    returnToNoRun(reaction);
    program_.exerciseNo = 1;
    return reaction;
}

// No run under way, on the standard set. The verb table, the expected answer
// and a wrong attempt left standing stay as they are.
void ModalFormDrill::returnToNoRun(ModalFormReaction& reaction)
{
    reaction.afterMessage.shared.startEnabled = true;
    reaction.afterMessage.shared.startCaption = StartCaption::start;
    reaction.afterMessage.shared.plusOffered = true;
    reaction.beforeMessage.own.clearItem = true;
    reaction.beforeMessage.own.clearLog = true;
    state_.itemIndex = 0;
    state_.endRun();
    state_.variant = Variant::standard;
}

// Writing the table afresh also puts back every row marked done.
void ModalFormDrill::fillVerbTable()
{
    for (std::size_t row = 0; row < verbRowCount; ++row) {
        state_.modalForms[row] = QString::fromUtf16(verbTable[row].modalForm);
        state_.dictionaryForms[row] = QString::fromUtf16(verbTable[row].dictionaryForm);
        state_.givenForms[row] = QString::fromUtf16(verbTable[row].givenForm);
    }
}

int ModalFormDrill::lastRow() const
{
    return state_.variant == Variant::standard ? standardLastRow : extendedLastRow;
}
