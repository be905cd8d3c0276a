/*
 * Checks the helpers that tidy a typed answer, and the order in which they write the box, beep and
 * warn. A callback in the recording notifier notes the box's text and the beep count while a
 * message is up, so a test can compare that moment with the final state. One test object serves
 * all the tests, which is why init() resets what they share.
 */
#include "common/answer_box.h"
#include "common/program_state.h"
#include "recording_notifier.h"

#include <QLineEdit>
#include <QTest>

// The helpers on a real answer box: what the box holds and how many beeps
// were heard at the moment each warning shows.
class TestAnswerBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void checkCapitalWritesThenBeepsThenWarns();
    void checkCapitalLeavesABoxOfSpacesAlone();
    void checkFullStopWarnsBeforeWriting();
    void removeDoubleSpacesWarnsNever();

private:
    void recordBoxAtEachMessage();

    ProgramState state;
    RecordingNotifier notifier;
    QLineEdit box;
    QStringList boxAtMessage;
    QList<int> beepsAtMessage;
};

void TestAnswerBox::init()
{
    state = {};
    initMessages(state);
    // Comes after initMessages(), which sets the title this extends; the capital test expects the
    // extended title on its warning.
    state.appTitle += " --- 10. lecke";
    notifier = {};
    boxAtMessage.clear();
    beepsAtMessage.clear();
    // Must follow the reset of the notifier, which discards the callback along with the recorded
    // messages.
    recordBoxAtEachMessage();
}

void TestAnswerBox::recordBoxAtEachMessage()
{
    notifier.whileShown = [this] {
        boxAtMessage << box.text();
        beepsAtMessage << notifier.beeps;
    };
}

void TestAnswerBox::checkCapitalWritesThenBeepsThenWarns()
{
    box.setText("  nem tudok  ");
    checkCapital(&box, notifier, state);
    QCOMPARE(box.text(), "Nem tudok");
    QCOMPARE(notifier.messages.size(), 1);
    QCOMPARE(notifier.messages.first().text, "Attention to capital letters!");
    QCOMPARE(notifier.messages.first().style, MessageStyle::Exclamation);
    QCOMPARE(notifier.messages.first().title, "  Vemsa! --- 10. lecke");
    // The corrected text was already in the box, and the one beep had sounded, when the warning
    // came up.
    QCOMPARE(boxAtMessage, QStringList { "Nem tudok" });
    QCOMPARE(beepsAtMessage, QList<int> { 1 });
}

void TestAnswerBox::checkCapitalLeavesABoxOfSpacesAlone()
{
    box.setText("   ");
    checkCapital(&box, notifier, state);
    // A box of spaces has no first letter to raise, so it is not even trimmed.
    QCOMPARE(box.text(), "   ");
    QVERIFY(notifier.messages.isEmpty());
    QCOMPARE(notifier.beeps, 0);
}

void TestAnswerBox::checkFullStopWarnsBeforeWriting()
{
    box.setText(" Ihatsz ");
    checkFullStop(&box, notifier, state);
    QCOMPARE(box.text(), "Ihatsz.");
    QCOMPARE(notifier.messages.first().text, "Don't forget to use a full stop at the end of the sentence.");
    // The reverse of checkCapital(): during the warning the box still holds the typed text, and
    // the trimmed "Ihatsz." arrives afterwards.
    QCOMPARE(boxAtMessage, QStringList { " Ihatsz " });
    QCOMPARE(notifier.beeps, 0);
}

void TestAnswerBox::removeDoubleSpacesWarnsNever()
{
    box.setText("  Nem   ihatsz.  ");
    removeDoubleSpaces(&box);
    // Runs of two, three and two spaces each shrink to one; the ends are not trimmed.
    QCOMPARE(box.text(), " Nem ihatsz. ");
    QVERIFY(notifier.messages.isEmpty());
}

QTEST_MAIN(TestAnswerBox)
#include "tst_answer_box.moc"
