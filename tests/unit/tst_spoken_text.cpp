#include "drills/spoken_text.h"

#include <QTest>

namespace {

using Run = SpokenText::Run;
constexpr QLocale::Language interface = QLocale::AnyLanguage;
constexpr QLocale::Language hungarian = QLocale::Hungarian;

}  // namespace

// What a screen reader is told, in runs that each go to a voice of their own
// language: the Hungarian is never said by the interface's voice, nor the
// interface's by the Hungarian one.
class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void runsOfOneLanguageJoin();
};

// A run in the language of the one before is one utterance with it; a blank
// run is none.
void TestSpokenText::runsOfOneLanguageJoin()
{
    SpokenText spoken(QStringLiteral("Right."));
    spoken.add(QStringLiteral("   "));
    spoken.add(SpokenText::hungarian(QString::fromUtf8(" Kávét iszik. ")));
    spoken.add(QString::fromUtf8("Ihat."), hungarian);
    spoken.add(QStringLiteral("Signs: polite singular (Ön)"));
    const QList<Run> runs { { "Right.", interface }, { QString::fromUtf8("Kávét iszik. Ihat."), hungarian },
        { "Signs: polite singular (Ön)", interface } };
    QCOMPARE(spoken.runs(), runs);
    QCOMPARE(spoken.joined(), QString::fromUtf8("Right. Kávét iszik. Ihat. Signs: polite singular (Ön)"));
    QVERIFY(SpokenText(QStringLiteral(" ")).isEmpty());
}

QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"
