#include "common/spoken_text.h"

#include <QTest>

Q_DECLARE_METATYPE(SpokenText)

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
    void aHungarianTextTakesTheTranslationsPlace_data();
    void aHungarianTextTakesTheTranslationsPlace();
    void runsOfOneLanguageJoin();
};

void TestSpokenText::aHungarianTextTakesTheTranslationsPlace_data()
{
    QTest::addColumn<QString>("interfaceText");
    QTest::addColumn<QList<Run>>("runs");
    const QString held = QString::fromUtf8("Kimehetek");
    QTest::addRow("English, the stop after the Hungarian")
        << "Already in the box: %1." << QList<Run> { { "Already in the box:", interface }, { held + ".", hungarian } };
    QTest::addRow("a translation with words after it")
        << "%1 steht schon im Feld." << QList<Run> { { held, hungarian }, { "steht schon im Feld.", interface } };
    QTest::addRow("no place for it") << "Already in the box." << QList<Run> { { "Already in the box.", interface } };
}

void TestSpokenText::aHungarianTextTakesTheTranslationsPlace()
{
    QFETCH(QString, interfaceText);
    QFETCH(QList<Run>, runs);
    QCOMPARE(SpokenText::withHungarian(interfaceText, QString::fromUtf8("Kimehetek")).runs(), runs);
}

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
