#include "exercises/gap_text/gap_text_drill.h"

#include "drills/answer_text.h"
#include "drills/drill_texts.h"
#include "drills/program_state.h"

namespace {

// These rows are looked up by the numeric value of Person, so their order must match the enum's.
struct PersonWords {
    const char16_t* listEntry;  // as the person list shows it
    const char16_t* word;  // the first fixed word of the text
    const char16_t* today;  // the second fixed word, after Start
};
// In the order of Person: "Mari", "én", "te".
constexpr std::array<PersonWords, 3> persons { {
    { u"Mari", u"Mari", u"ma" },
    { u"én", u"(Én)", u"Ma" },
    { u"te", u"(Te)", u"Ma" },
} };

const PersonWords& wordsOf(Person person)
{
    return persons[std::size_t(person)];
}

template <std::size_t size> void fill(std::array<QString, size>& list, const char16_t* GapForms::* field)
{
    for (std::size_t i = 0; i < size; ++i)
        list[i] = QString::fromUtf16(gapForms[i].*field);
}

// Without `withToday` only word 0 changes: picking "te" after a start with "Mari" shows "(Te)"
// while word 1 stays "ma", and the next start makes it "Ma".
void showPerson(const PersonWords& person, bool withToday, GapTextReaction& reaction)
{
    std::vector<GapTextChanges::WordChange>& words = reaction.beforeMessage.own.wordChanges;
    words.push_back({ 0, QString::fromUtf16(person.word) });
    if (withToday)
        words.push_back({ 1, QString::fromUtf16(person.today) });
}

}  // namespace

GapTextDrill::GapTextDrill(GapTextState& state, ProgramState& program) : state_(state), program_(program)
{
}

GapTextReaction GapTextDrill::load()
{
    GapTextReaction reaction;
    QStringList entries;
    for (const PersonWords& person : persons)
        entries << QString::fromUtf16(person.listEntry);
    reaction.beforeMessage.own.personList = entries;
    // The list shows no entry as picked, yet a person is already set, so Start works without a
    // pick.
    state_.person = Person::third;
    showPerson(wordsOf(Person::third), true, reaction);
    fill(state_.thirdPersonForms, &GapForms::third);
    reaction.beforeMessage.own.showHeading = true;
    // The window opens with gap 0 current. Its gaps are as the window builds them:
    // none is done, and nothing typed is waiting to be tested.
    state_.doneCount = 0;
    state_.gapDone.fill(false);
    state_.typedInGap = false;
    reaction.afterMessage.own.focus = GapTextChangesAfter::Focus { 0, GapTextChangesAfter::FocusMove::put };
    state_.gapIndex = 0;
    // The caret is asked for here because a `put` focus brings no focus reaction that would place
    // it.
    reaction.afterMessage.own.caretToEndOf = 0;
    return reaction;
}

// Text that matches no entry leaves the person as it was and gives an empty reaction. A pick
// during a run changes the first word at once, but the answers tested stay those of the last
// start.
GapTextReaction GapTextDrill::choosePerson(const QString& picked)
{
    GapTextReaction reaction;
    for (Person person : { Person::third, Person::first, Person::second }) {
        if (picked == QString::fromUtf16(wordsOf(person).listEntry)) {
            state_.person = person;
            fillFormsOf(person);
            showPerson(wordsOf(person), false, reaction);
            break;
        }
    }
    return reaction;
}

// Each person's forms are filled when the person is chosen.
void GapTextDrill::fillFormsOf(Person person)
{
    switch (person) {
    case Person::first:
        fill(state_.firstPersonForms, &GapForms::first);
        break;
    case Person::second:
        fill(state_.secondPersonForms, &GapForms::second);
        break;
    case Person::third:
        fill(state_.thirdPersonForms, &GapForms::third);
        break;
    }
}

// The forms must have been filled before: third by load() and start(), first and second only by
// choosePerson().
const std::array<QString, gapCount>& GapTextDrill::formsOf(Person person) const
{
    switch (person) {
    case Person::first:
        return state_.firstPersonForms;
    case Person::second:
        return state_.secondPersonForms;
    case Person::third:
        return state_.thirdPersonForms;
    }
    Q_UNREACHABLE();
}

GapTextReaction GapTextDrill::start()
{
    GapTextReaction reaction;
    fill(state_.baseForms, &GapForms::base);
    fill(state_.thirdPersonForms, &GapForms::third);
    for (std::size_t i = 0; i < gapCount; ++i)
        reaction.beforeMessage.own.gapChanges.push_back(
            { int(i), GapTextChanges::Look::open, true, state_.baseForms[i], false });
    // The count and the flags are reset together, since doneCount must equal the number of gaps
    // marked done.
    state_.doneCount = 0;
    state_.gapDone.fill(false);
    // What was typed before is gone with the refill: it is not tested.
    state_.typedInGap = false;
    // This is a copy, so later picks or refills don't alter the answers of the run.
    state_.answers = formsOf(state_.person);
    showPerson(wordsOf(state_.person), true, reaction);
    // The current gap is not set here; it becomes 0 when the focus settles there.
    reaction.afterMessage.own.focus = GapTextChangesAfter::Focus { 0, GapTextChangesAfter::FocusMove::enter };
    return reaction;
}

GapTextReaction GapTextDrill::next(const QString& gapText)
{
    GapTextReaction reaction;
    // A done gap is not tested again (all gaps done: waiting for Restart).
    if (state_.gapDone[state_.gapIndex])
        return reaction;
    const QString collapsed = withoutDoubleSpaces(gapText);
    // Replacing the text would lose the caret's place, so the change also puts the caret at the
    // end.
    if (collapsed != gapText)
        reaction.beforeMessage.own.gapChanges.push_back(
            { state_.gapIndex, std::nullopt, std::nullopt, collapsed, true });
    if (isRightForCurrentGap(collapsed)) {
        acceptAnswer(reaction);
        // Cleared before the window acts on the reaction: the move to the next gap would otherwise
        // test again, against the wrong answer.
        state_.typedInGap = false;
    } else {
        rejectAnswer(reaction);
    }
    return reaction;
}

bool GapTextDrill::isRightForCurrentGap(const QString& collapsedText) const
{
    // Outer spaces are ignored for the comparison only; the gap keeps them on show.
    return sameAnswer(trimSpaces(collapsedText), state_.answers[state_.gapIndex]);
}

void GapTextDrill::acceptAnswer(GapTextReaction& reaction)
{
    reaction.answeredRight = true;
    reaction.beforeMessage.own.gapChanges.push_back(
        { state_.gapIndex, GapTextChanges::Look::done, false, std::nullopt, false });
    state_.gapDone[state_.gapIndex] = true;
    ++state_.doneCount;
    if (state_.doneCount == int(gapCount)) {
        reaction.message
            = message(tr("You have completed the exercise. If you want to restart it, click the \"Restart\" button."),
                MessageStyle::stop);
        reaction.afterMessage.shared.startCaption = StartCaption::restart;
        reaction.runEnded = true;
        return;
    }
    moveToNextOpenGap(reaction);
}

// The search wraps from the last gap to the first and stops after one round.
void GapTextDrill::moveToNextOpenGap(GapTextReaction& reaction)
{
    for (std::size_t step = 0; step < gapCount; ++step) {
        // With 24 gaps, index 22 goes to 23 and 23 goes to 0. Done gaps are stepped over.
        state_.gapIndex = state_.gapIndex < int(gapCount) - 1 ? state_.gapIndex + 1 : 0;
        if (!state_.gapDone[state_.gapIndex]) {
            reaction.afterMessage.own.focus
                = GapTextChangesAfter::Focus { state_.gapIndex, GapTextChangesAfter::FocusMove::enter };
            return;
        }
    }
}

// The state is left alone: the gap stays current and open, and a set typedInGap means that leaving
// it later tests the text again.
void GapTextDrill::rejectAnswer(GapTextReaction& reaction) const
{
    reaction.beep = true;
    reaction.message = message(program_.wrongMessageInForce, MessageStyle::exclamation);
    reaction.afterMessage.own.focus
        = GapTextChangesAfter::Focus { state_.gapIndex, GapTextChangesAfter::FocusMove::returnUntested };
}

GapTextReaction GapTextDrill::solution() const
{
    GapTextReaction reaction;
    reaction.message
        = message(DrillTexts::solutionIntro() + state_.answers[state_.gapIndex], MessageStyle::exclamation);
    // On a desktop the focus comes back only as the window is activated again
    // after the message, which would not count as a move into the gap.
    if (!state_.gapDone[state_.gapIndex])
        reaction.afterMessage.own.focus
            = GapTextChangesAfter::Focus { state_.gapIndex, GapTextChangesAfter::FocusMove::returnTested };
    return reaction;
}

GapTextReaction GapTextDrill::help()
{
    GapTextReaction reaction;
    // Written to the shared program state, which is why help(), unlike solution(), is not const.
    program_.lineBreak = crlf;
    reaction.message = message(tr("Click the \"Start\" button and put your solution in any of the gaps. Then press "
                                  "the \"Enter\" key. Go on.")
            + program_.lineBreak + program_.lineBreak + DrillTexts::keyTableHelp(),
        MessageStyle::information);
    // Back to where the learner types, as after a wrong answer: nothing
    // typed there is tested by it.
    if (!state_.gapDone[state_.gapIndex])
        reaction.afterMessage.own.focus
            = GapTextChangesAfter::Focus { state_.gapIndex, GapTextChangesAfter::FocusMove::returnUntested };
    return reaction;
}

void GapTextDrill::typedInGap()
{
    state_.typedInGap = true;
}

// Typing in gap 3 and then clicking gap 7 tests gap 3. If right, the reaction sends the focus to
// the next open gap, not to 7; if wrong, back to 3.
GapTextReaction GapTextDrill::gapEntered(const QString& textOfGapLeft)
{
    if (state_.typedInGap)
        return next(textOfGapLeft);
    return {};
}

GapTextReaction GapTextDrill::focusSettledIn(int gap)
{
    GapTextReaction reaction;
    state_.gapIndex = gap;
    reaction.afterMessage.own.caretToEndOf = gap;
    return reaction;
}

DrillMessage GapTextDrill::message(const QString& text, MessageStyle style) const
{
    return { text, style, program_.appTitle };
}
