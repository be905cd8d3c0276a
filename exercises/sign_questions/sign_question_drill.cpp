#include "exercises/sign_questions/sign_question_drill.h"

#include "drills/answer_text.h"
#include "drills/drill_texts.h"
#include "drills/program_state.h"
#include "drills/random_draw.h"
#include "drills/random_source.h"

namespace {

template <std::size_t size, class Item>
void fill(std::array<QString, size>& list, const std::array<Item, size>& table, const char16_t* Item::* field)
{
    for (std::size_t i = 0; i < size; ++i)
        list[i] = QString::fromUtf16(table[i].*field);
}

}  // namespace

// What differs between the two exercises: what they hold, how they tidy an
// answer, what they log and when they count. The drill runs the flow they
// share and asks them; they work on the state alone.
class SignQuestionDrill::Exercise {
public:
    // What sets an exercise apart and never changes.
    struct Traits {
        int number;
        bool showsSigns;
        int listSize;
        // The last item of the standard variant.
        int standardLastItem;
        bool extendedStartClearsLog;
        // How the answer is tidied before it is compared: the double spaces
        // made one, the full stop put at its end.
        bool collapsesDoubleSpaces;
        bool wantsFullStop;
    };

    Exercise(SignQuestionState& state, const Traits& traits) : state_(state), traits_(traits) { }
    virtual ~Exercise() = default;

    int number() const { return traits_.number; }
    bool showsSigns() const { return traits_.showsSigns; }
    int listSize() const { return traits_.listSize; }
    bool extendedStartClearsLog() const { return traits_.extendedStartClearsLog; }
    bool collapsesDoubleSpaces() const { return traits_.collapsesDoubleSpaces; }
    bool wantsFullStop() const { return traits_.wantsFullStop; }

    virtual void fillLists() = 0;
    // Whether an item is still to be answered in the current drill.
    virtual bool isOpen(int item) const = 0;
    // Counts the item just drawn, where the exercise counts items as they
    // are drawn rather than as they are answered.
    virtual void countDrawnItem() { }
    // What the boxes show of the item just drawn.
    virtual SignQuestionChanges::Item drawnItem() const = 0;
    // The signs that come with the item drawn, once the message is closed,
    // and its question; `random` chooses the permission sign.
    virtual void showSigns(RandomSource& random, SignQuestionReaction& reaction) = 0;
    // Whether a small first letter is made capital before the answer is
    // compared.
    virtual bool wantsCapital(const QString& headText) const = 0;
    virtual bool isRight(const QString& answer) const = 0;
    // Whether a right answer ends the drill before it is logged: with no
    // drill under way.
    virtual bool endsBeforeLogging() const = 0;
    virtual QString logEntry(const QString& answer) const = 0;
    // The current item answered: out of play, and counted where the exercise
    // counts answers.
    virtual void retireCurrentItem() = 0;
    // Whether another item is drawn after a right answer; otherwise the drill ends.
    virtual bool drawsAfterAnswer() const = 0;
    virtual QString expectedAnswer() const = 0;

    // The last item of the variant in force; the draw takes items from 0.
    int lastItem() const { return state_.variant == Variant::standard ? traits_.standardLastItem : listSize() - 1; }

protected:
    std::size_t currentItem() const { return static_cast<std::size_t>(state_.itemIndex); }

    SignQuestionState& state_;

private:
    Traits traits_;
};

// Exercise 2: a question asking for permission, answered in the person of the
// person sign; in the extended variant a second sign grants or refuses it.
class SignQuestionDrill::PermissionAnswers final : public SignQuestionDrill::Exercise {
public:
    explicit PermissionAnswers(SignQuestionState& state)
        : Exercise(state,
              { .number = 2,
                  .showsSigns = true,
                  .listSize = int(permissionItemCount),
                  .standardLastItem = permissionStandardLast,
                  .extendedStartClearsLog = false,
                  .collapsesDoubleSpaces = true,
                  .wantsFullStop = true })
    {
    }

    void fillLists() override
    {
        fill(state_.questions, permissionItems, &PermissionItem::question);
        fill(state_.yesAnswers, permissionItems, &PermissionItem::yesAnswer);
        fill(state_.noAnswers, permissionItems, &PermissionItem::noAnswer);
    }

    bool isOpen(int item) const override { return !state_.questions[item].isEmpty(); }

    SignQuestionChanges::Item drawnItem() const override { return { QString(), std::nullopt }; }

    // The signs are drawn afresh with each item. When the draw finds the drill
    // done, the last item's person sign and its question, by then emptied,
    // come back once the message is closed.
    void showSigns(RandomSource& random, SignQuestionReaction& reaction) override
    {
        SignQuestionChangesAfter& after = reaction.afterMessage.own;
        if (state_.variant == Variant::extended) {
            // 0 or 1, each equally likely.
            state_.signChoice = random.uniform() < 0.5 ? SignChoice::permission : SignChoice::prohibition;
            after.shownPictures.push_back(
                state_.signChoice == SignChoice::permission ? permissionSignPicture : prohibitionSignPicture);
        }
        if (hasItem()) {
            after.shownPictures.push_back(static_cast<int>(permissionItems[currentItem()].sign));
            after.question = state_.questions[currentItem()];
        }
    }

    // A missing capital or full stop is put right, with a warning, and does
    // not by itself make the answer wrong.
    bool wantsCapital(const QString&) const override { return true; }

    bool isRight(const QString& answer) const override { return sameAnswer(answer, expectedAnswer()); }

    // A right answer with no drill under way (after Plus, or once a drill is
    // done) ends the drill again.
    bool endsBeforeLogging() const override { return !state_.runUnderWay() || state_.itemIndex >= state_.itemTotal; }

    QString logEntry(const QString& answer) const override { return answer + QLatin1Char('\n'); }

    void retireCurrentItem() override
    {
        ++state_.doneCount;
        state_.questions[currentItem()].clear();
    }

    // The draw itself finds the drill done.
    bool drawsAfterAnswer() const override { return true; }

    QString expectedAnswer() const override
    {
        return state_.variant == Variant::extended && state_.signChoice == SignChoice::prohibition
            ? state_.noAnswers[currentItem()]
            : state_.yesAnswers[currentItem()];
    }

protected:
private:
    bool hasItem() const { return state_.itemIndex >= 0 && state_.itemIndex < listSize(); }
};

// Exercise 3: a sentence with one gap for a possessive form or a person word.
class SignQuestionDrill::GapSentences final : public SignQuestionDrill::Exercise {
public:
    explicit GapSentences(SignQuestionState& state)
        : Exercise(state,
              { .number = 3,
                  .showsSigns = false,
                  .listSize = int(gapSentenceCount),
                  .standardLastItem = gapStandardLast,
                  .extendedStartClearsLog = true,
                  .collapsesDoubleSpaces = false,
                  .wantsFullStop = false })
    {
    }

    void fillLists() override
    {
        fill(state_.sentenceHeads, gapSentences, &GapSentence::head);
        fill(state_.sentenceTails, gapSentences, &GapSentence::tail);
        fill(state_.stems, gapSentences, &GapSentence::stem);
        fill(state_.gapAnswers, gapSentences, &GapSentence::answer);
    }

    bool isOpen(int item) const override { return !state_.sentenceTails[item].isEmpty(); }

    // Items count as they are drawn; the next is drawn only once this one is
    // answered.
    void countDrawnItem() override { ++state_.doneCount; }

    SignQuestionChanges::Item drawnItem() const override
    {
        const bool hint = gapSentences[currentItem()].stem[0] != u'\0';
        return { state_.stems[currentItem()],
            SignQuestionChanges::Sentence { state_.sentenceHeads[currentItem()], state_.sentenceTails[currentItem()],
                hint ? std::optional(state_.stems[currentItem()]) : std::nullopt } };
    }

    void showSigns(RandomSource&, SignQuestionReaction&) override { }

    // Only a gap that starts the sentence wants a capital; otherwise the
    // answer is compared as typed.
    bool wantsCapital(const QString& headText) const override { return headText.isEmpty(); }

    bool isRight(const QString& answer) const override
    {
        if (takesEitherThirdPerson(state_.itemIndex))
            return sameAnswer(answer, QStringLiteral("Neki")) || sameAnswer(answer, QStringLiteral("Önnek"));
        return sameAnswer(answer, expectedAnswer());
    }

    bool endsBeforeLogging() const override { return false; }

    // The log shows the whole sentence; a tail that is only the final mark
    // follows the answer directly.
    QString logEntry(const QString& answer) const override
    {
        const QString& tail = state_.sentenceTails[currentItem()];
        const QString logTail
            = tail == QStringLiteral("?") || tail == QStringLiteral(".") ? tail : QLatin1Char(' ') + tail;
        return state_.sentenceHeads[currentItem()] + QLatin1Char(' ') + answer + logTail + QLatin1Char('\n');
    }

    void retireCurrentItem() override { state_.sentenceTails[currentItem()].clear(); }

    bool drawsAfterAnswer() const override { return state_.doneCount < state_.itemTotal; }

    QString expectedAnswer() const override { return state_.gapAnswers[currentItem()]; }

protected:
};

SignQuestionDrill::SignQuestionDrill(SignQuestionState& state, ProgramState& program, RandomSource& random)
    : state_(state),
      program_(program),
      random_(random),
      permissionAnswers_(std::make_unique<PermissionAnswers>(state)),
      gapSentences_(std::make_unique<GapSentences>(state))
{
}

SignQuestionDrill::~SignQuestionDrill() = default;

SignQuestionDrill::Exercise* SignQuestionDrill::exercise() const
{
    if (program_.exerciseNo == 2)
        return permissionAnswers_.get();
    if (program_.exerciseNo == 3)
        return gapSentences_.get();
    return nullptr;
}

SignQuestionReaction SignQuestionDrill::load()
{
    SignQuestionReaction reaction;
    if (const Exercise* current = exercise()) {
        reaction.beforeMessage.own.chosenExercise = current->number();
        reaction.newTask = true;
        reaction.beforeMessage.own.titledExercise = current->number();
    }
    program_.wrongMessageInForce = tr("It's wrong. Try again. Pay attention to the spelling too.");
    reaction.afterMessage.shared.focus = FocusTarget::startButton;
    return reaction;
}

// The lists are written afresh, which puts every item back in play. With no
// exercise chosen there is nothing to draw.
SignQuestionReaction SignQuestionDrill::start()
{
    SignQuestionReaction reaction;
    reaction.beforeMessage.shared.nextEnabled = true;
    reaction.beforeMessage.shared.enterClicksNext = true;
    state_.doneCount = 0;
    if (Exercise* current = exercise()) {
        current->fillLists();
        state_.itemTotal = current->lastItem() + 1;
        if (state_.variant == Variant::extended && current->extendedStartClearsLog())
            reaction.beforeMessage.own.clearLog = true;
        presentNextItem(*current, reaction);
        if (state_.variant == Variant::standard)
            reaction.afterMessage.shared.plusOffered = true;
    }
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    reaction.afterMessage.shared.startEnabled = false;
    return reaction;
}

SignQuestionReaction SignQuestionDrill::next(const QString& answerText, const QString& headText)
{
    SignQuestionReaction reaction;
    Exercise* current = exercise();
    if (!current)
        return reaction;
    const QString text = tidied(*current, answerText, headText, reaction);
    // An item left by the other exercise may lie beyond this one's lists.
    if (!isCurrentItemInLists(*current))
        return reaction;
    const QString answer = trimSpaces(text);
    if (current->isRight(answer)) {
        reaction.answeredRight = true;
        acceptAnswer(*current, answer, reaction);
    } else {
        rejectAnswer(reaction);
    }
    return reaction;
}

// Each step of the tidying that changes the box or warns goes into the
// reaction, in the order of the steps.
QString SignQuestionDrill::tidied(
    const Exercise& current, const QString& answerText, const QString& headText, SignQuestionReaction& reaction) const
{
    QString text = answerText;
    if (current.collapsesDoubleSpaces()) {
        text = withoutDoubleSpaces(answerText);
        if (text != answerText)
            reaction.tidying.push_back({ text, false, std::nullopt });
    }
    if (current.wantsCapital(headText))
        text = checkCapital(text, reaction);
    if (current.wantsFullStop())
        text = checkFullStop(text, reaction);
    return text;
}

// The warning comes while the box still lacks its full stop.
QString SignQuestionDrill::checkFullStop(const QString& text, SignQuestionReaction& reaction) const
{
    const FullStopCheck stop = withFullStop(text);
    std::vector<TidyingStep>& tidying = reaction.tidying;
    if (stop.warn)
        tidying.push_back({ std::nullopt, false,
            message(tr("Don't forget to use a full stop at the end of the sentence."), MessageStyle::exclamation) });
    tidying.push_back({ stop.text, false, std::nullopt });
    return stop.text;
}

void SignQuestionDrill::acceptAnswer(Exercise& current, const QString& answer, SignQuestionReaction& reaction)
{
    if (current.endsBeforeLogging()) {
        finishDrill(reaction);
        return;
    }
    reaction.beforeMessage.own.logEntry = current.logEntry(answer);
    current.retireCurrentItem();
    if (current.drawsAfterAnswer())
        presentNextItem(current, reaction);
    else
        finishDrill(reaction);
}

// The item is drawn and shown with what belongs to it; the signs are drawn
// afresh with each item.
void SignQuestionDrill::presentNextItem(Exercise& current, SignQuestionReaction& reaction)
{
    if (current.showsSigns())
        reaction.beforeMessage.own.hidePictures = true;
    drawNextItem(current, reaction);
    current.showSigns(random_, reaction);
}

// The item, the answer box, the counters and the log stay, for another try.
void SignQuestionDrill::rejectAnswer(SignQuestionReaction& reaction) const
{
    reaction.beep = true;
    reaction.message = message(program_.wrongMessageInForce, MessageStyle::exclamation);
    reaction.afterMessage.own.caretToEnd = true;
}

QString SignQuestionDrill::checkCapital(const QString& text, SignQuestionReaction& reaction) const
{
    const CapitalCheck check = capitalisedAnswer(text);
    if (!check.write)
        return text;
    reaction.tidying.push_back({ check.text, check.warn,
        check.warn ? std::optional(message(tr("Attention to capital letters!"), MessageStyle::exclamation))
                   : std::nullopt });
    return check.text;
}

// Once no item is left to draw the drill is done, also where the
// counters promise more (left by the other exercise, or its lists never
// written), so that the draw always ends.
void SignQuestionDrill::drawNextItem(Exercise& current, SignQuestionReaction& reaction)
{
    const std::optional<int> drawn = state_.doneCount < state_.itemTotal
        ? drawOpenIndex(
              random_, 0, current.lastItem(), [&current](int item) { return current.isOpen(item); })
        : std::nullopt;
    if (!drawn) {
        endByDraw(reaction);
        return;
    }
    state_.itemIndex = *drawn;
    reaction.newItem = true;
    current.countDrawnItem();
    reaction.beforeMessage.own.item = current.drawnItem();
}

void SignQuestionDrill::endByDraw(SignQuestionReaction& reaction)
{
    reaction.message = message(DrillTexts::accomplished(), MessageStyle::stop);
    reaction.afterMessage.shared.nextEnabled = false;
    state_.endRun();
    reaction.afterMessage.shared.startEnabled = true;
    reaction.afterMessage.shared.startCaption = StartCaption::restart;
    reaction.runEnded = true;
    reaction.afterMessage.shared.focus = FocusTarget::startButton;
}

// The counters keep their values; the sentence line is emptied.
void SignQuestionDrill::finishDrill(SignQuestionReaction& reaction)
{
    reaction.beep = true;
    reaction.beforeMessage.shared.nextEnabled = false;
    reaction.beforeMessage.shared.enterClicksNext = false;
    // The last answer's message words it without the space before the quote.
    //: The missing space before the opening quote is the program's own, kept on purpose. "Restart" is the caption
    //: of the Start button after a run.
    const QString accomplished
        = tr("The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");
    reaction.message = message(accomplished, MessageStyle::stop);
    reaction.afterMessage.shared.startEnabled = true;
    reaction.afterMessage.shared.startCaption = StartCaption::restart;
    reaction.runEnded = true;
    reaction.afterMessage.own.clearSentence = true;
    reaction.afterMessage.shared.focus = FocusTarget::startButton;
}

// Nothing is counted: the learner may type the solution and go on.
SignQuestionReaction SignQuestionDrill::solution() const
{
    SignQuestionReaction reaction;
    const Exercise* current = exercise();
    const QString expected = current && isCurrentItemInLists(*current) ? current->expectedAnswer() : QString();
    reaction.message = message(DrillTexts::solutionIntro() + expected, MessageStyle::information);
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    return reaction;
}

SignQuestionReaction SignQuestionDrill::help() const
{
    SignQuestionReaction reaction;
    //: The first paragraph of Help in exercises 2 and 3. "Click the on" and "field.." are the program's own, kept on
    //: purpose. The answer goes into the middle of the three white boxes.
    const QString helpText = tr("Click the on \"Start\" button and write your solution in the white text field.. "
                                "Then press the \"Enter\" key or click on the \"Next\" button. Go on.")
        + crlf + crlf + DrillTexts::keyTableHelp();
    reaction.message = message(helpText, MessageStyle::information);
    reaction.afterMessage.shared.focus = FocusTarget::answerBox;
    return reaction;
}

// A drill under way is abandoned; the next Start runs the extended variant.
// The caption of Start and the state of Next stay as they are.
SignQuestionReaction SignQuestionDrill::chooseExtendedSet()
{
    SignQuestionReaction reaction;
    state_.variant = Variant::extended;
    state_.endRun();
    reaction.beforeMessage.own.clearLog = true;
    reaction.afterMessage.own.clearSentence = true;
    reaction.afterMessage.shared.plusOffered = false;
    reaction.beforeMessage.own.hidePictures = true;
    reaction.afterMessage.shared.startEnabled = true;
    return reaction;
}

SignQuestionReaction SignQuestionDrill::switchToExercise2()
{
    return switchTo(*permissionAnswers_);
}

SignQuestionReaction SignQuestionDrill::switchToExercise3()
{
    return switchTo(*gapSentences_);
}

// The other exercise on the standard variant, ready to start. The counters,
// the lists and Next stay as they are; the window caption keeps the number
// it was opened with. Signs have no place in an exercise without them.
SignQuestionReaction SignQuestionDrill::switchTo(Exercise& chosen)
{
    SignQuestionReaction reaction;
    program_.exerciseNo = chosen.number();
    reaction.beforeMessage.own.chosenExercise = chosen.number();
    reaction.newTask = true;
    reaction.beforeMessage.shared.ownExercise = chosen.number();
    reaction.beforeMessage.own.showPrompt = true;
    reaction.beforeMessage.own.clearLog = true;
    reaction.afterMessage.own.clearSentence = true;
    reaction.afterMessage.shared.startCaption = StartCaption::startAfterSwitch;
    reaction.afterMessage.shared.startEnabled = true;
    state_.variant = Variant::standard;
    reaction.beforeMessage.own.hidePictures = !chosen.showsSigns();
    return reaction;
}

DrillMessage SignQuestionDrill::message(const QString& text, MessageStyle style) const
{
    return { text, style, program_.appTitle };
}

bool SignQuestionDrill::isCurrentItemInLists(const Exercise& current) const
{
    return state_.itemIndex >= 0 && state_.itemIndex < current.listSize();
}
