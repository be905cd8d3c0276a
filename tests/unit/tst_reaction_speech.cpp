#include "exercises/exercise_reaction.h"
#include "exercises/reaction_speech.h"

#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(ReactionFacts)
Q_DECLARE_METATYPE(std::vector<HeardEntry>)

namespace {

using Heard::item;
using Heard::messageBox;
using Heard::restartKey;
using Heard::rightAnswer;
using Heard::rightAnswerComesAgain;
using Heard::task;
using Heard::warningBox;

HeardEntry inInterface(Heard what)
{
    return { what, QLocale::AnyLanguage };
}

HeardEntry inHungarian(Heard what)
{
    return { what, QLocale::Hungarian };
}

char* describe(const std::vector<HeardEntry>& heard)
{
    static const char* const names[]
        = { "rightAnswer", "rightAnswerComesAgain", "warningBox", "task", "messageBox", "item", "restartKey" };
    QByteArray text;
    for (const HeardEntry& entry : heard)
        text += QByteArray(names[int(entry.what)]) + (entry.language == QLocale::Hungarian ? "(hu) " : " ");
    return qstrdup(text.isEmpty() ? "nothing" : text.constData());
}

}  // namespace

namespace QTest {
template <> char* toString(const std::vector<HeardEntry>& heard)
{
    return describe(heard);
}
}  // namespace QTest

// What a screen reader hears of a reaction, in the order it hears it.
class TestReactionSpeech : public QObject {
    Q_OBJECT
private slots:
    void heardInItsOrder_data();
    void heardInItsOrder();
    void factsCountTheBoxesShown();
};

void TestReactionSpeech::heardInItsOrder_data()
{
    QTest::addColumn<ReactionFacts>("facts");
    QTest::addColumn<std::vector<HeardEntry>>("heard");

    ReactionFacts f;
    QTest::newRow("nothing stated, nothing heard") << f << std::vector<HeardEntry> {};

    // A right answer is heard first of all; the new item, in Hungarian, last.
    f = {};
    f.answeredRight = true;
    f.newItem = true;
    QTest::newRow("right, next item") << f << std::vector { inInterface(rightAnswer), inHungarian(item) };

    f.comesAgain = true;
    QTest::newRow("right after a wrong try")
        << f << std::vector { inInterface(rightAnswerComesAgain), inHungarian(item) };

    // The answer lacks its full stop: the learner hears it was right before
    // the warning box, and the item is then read with the focused box.
    f = {};
    f.answeredRight = true;
    f.warningBoxes = 1;
    f.newItem = true;
    QTest::newRow("right, full stop missing") << f << std::vector { inInterface(rightAnswer), inInterface(warningBox) };

    f.warningBoxes = 2;
    QTest::newRow("two warnings") << f
                                  << std::vector { inInterface(rightAnswer), inInterface(warningBox),
                                         inInterface(warningBox) };

    f = {};
    f.messageBox = true;
    QTest::newRow("wrong answer") << f << std::vector { inInterface(messageBox) };

    f.newItem = true;
    QTest::newRow("message hides the item") << f << std::vector { inInterface(messageBox) };

    // The last right answer ends the run: its message, then how to restart.
    f = {};
    f.answeredRight = true;
    f.messageBox = true;
    f.runEnded = true;
    QTest::newRow("run ended") << f
                               << std::vector { inInterface(rightAnswer), inInterface(messageBox),
                                      inInterface(restartKey) };

    // A switch to the other exercise: its task, then its first item.
    f = {};
    f.newTask = true;
    f.newItem = true;
    QTest::newRow("task changed") << f << std::vector { inInterface(task), inHungarian(item) };

    f.messageBox = true;
    QTest::newRow("task before the message") << f << std::vector { inInterface(task), inInterface(messageBox) };
}

void TestReactionSpeech::heardInItsOrder()
{
    QFETCH(ReactionFacts, facts);
    QFETCH(std::vector<HeardEntry>, heard);
    QCOMPARE(heardOf(facts), heard);
}

// Only a tidying step with a warning shows a box.
void TestReactionSpeech::factsCountTheBoxesShown()
{
    struct NoChanges { };
    ExerciseReaction<NoChanges, NoChanges> reaction;
    reaction.tidying = { { QStringLiteral("Kávét iszik."), false, std::nullopt },
        { std::nullopt, true, DrillMessage { QStringLiteral("Full stop!"), MessageStyle::exclamation, {} } },
        { std::nullopt, true, std::nullopt },
        { std::nullopt, false, DrillMessage { QStringLiteral("Capital!"), MessageStyle::exclamation, {} } } };
    QCOMPARE(reaction.facts().warningBoxes, 2);
    QVERIFY(!reaction.facts().messageBox);
    reaction.message = DrillMessage { QStringLiteral("Wrong."), MessageStyle::exclamation, {} };
    QVERIFY(reaction.facts().messageBox);
}

QTEST_APPLESS_MAIN(TestReactionSpeech)
#include "tst_reaction_speech.moc"
