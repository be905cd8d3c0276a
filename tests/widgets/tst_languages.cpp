#include "app/translations.h"
#include "common/hungarian_keys.h"
#include "program_fixture.h"
#include "window_controls.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>
#include <set>

using Role = ControlRole;

namespace {

// Every text the program translates comes out between these marks.
const QString markOpen = QStringLiteral("«");
const QString markClose = QStringLiteral("»");

// Marks every text that goes through tr(): a text on screen without the mark
// has escaped the translation.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return markOpen + QString::fromUtf8(source) + markClose;
    }
    bool isEmpty() const override { return false; }
};

// Hands on the German catalogue's texts and notes each source text the
// program asked for, with its German, or with nothing where none is there.
// (The program's classes have no names starting with "Q".)
class RecordingTranslator final : public QTranslator {
public:
    explicit RecordingTranslator(const QTranslator& german) : german_(german) { }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString translated = german_.translate(context, source, disambiguation, n);
        // Qt asks for its own texts too; they are in Qt's catalogues.
        if (context[0] == 'Q')
            return translated;
        asked[QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source)] = translated;
        return translated;
    }
    bool isEmpty() const override { return false; }

    mutable std::map<QString, QString> asked;

private:
    const QTranslator& german_;
};

// A text as a window shows or says it, with where it comes from.
struct ShownText {
    QString where;
    QString text;
};

// The texts of a window a learner reads or hears: its title and description,
// the captions of its buttons, labels and menus, and the names screen readers
// give its controls. The prompt is Hungarian content, and so is what the boxes
// hold; they are left out.
QList<ShownText> textsOf(QWidget* window)
{
    const QString name = window->objectName();
    const auto* exercise = qobject_cast<ExerciseWindow*>(window);
    QList<ShownText> texts { { name + " title", window->windowTitle() },
        { name + " description", window->accessibleDescription() },
        { name + " spoken task", exercise ? exercise->spokenTask() : QString() } };
    const QWidget* prompt = exercise ? exercise->control(Role::promptLabel) : nullptr;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // What the announcer says is the window's: its own name is the last
        // item announced, Hungarian content.
        if (control->objectName() == QLatin1String("announcer"))
            continue;
        const QString where = name + "/" + control->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            texts.append({ where, button->text() });
        else if (auto* label = qobject_cast<QLabel*>(control); label && label != prompt)
            texts.append({ where, label->text() });
        texts.append({ where + " name", control->accessibleName() });
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))
            texts.append({ where + " description", control->accessibleDescription() });
    }
    if (auto* form = qobject_cast<Form*>(window)) {
        for (QAction* menu : form->menuBar()->actions()) {
            texts.append({ name + " menu", menu->text() });
            if (menu->menu()) {
                for (QAction* item : menu->menu()->actions())
                    texts.append({ name + " menu item", item->text() });
            }
        }
    }
    return texts;
}

// The texts that are the same in every language: Hungarian, the program's
// name and title, numbers and blank titles.
bool staysUntranslated(const QString& text)
{
    static const QStringList hungarian { "Ki?", "-hat/-het", "V E M S A !", hungarianKeyTable };
    const QString bare = QString(text).remove(QLatin1Char('&')).remove(QLatin1Char('.')).trimmed();
    bool number = false;
    bare.toInt(&number);
    return bare.isEmpty() || number || hungarian.contains(text) || text.startsWith(QStringLiteral("  Vemsa!"));
}

// Walks the program through every window and the states that change their
// texts, handing each window to `look` in each state. The messages the walk
// raises are in the fixture's notifier.
void walkEveryWindow(ProgramFixture& f, const std::function<void(QWidget*)>& look)
{
    f.program->start();
    look(f.program->window<AboutWindow>());
    f.program->window<AboutWindow>()->endSplash();
    MainMenu* menu = f.program->window<MainMenu>();
    look(menu);
    aboutItemOf(menu)->trigger();
    look(f.program->window<AboutWindow>());
    QTest::mouseClick(informationPictureOf(f.program->window<AboutWindow>()), Qt::LeftButton);
    for (int exercise : exerciseNumbers) {
        f.program = std::make_unique<Program>(f.notifier, *f.random);
        Form* window = f.openFromMenu(exercise);
        look(window);
        for (NamedControl role : { NamedControl::keyTableButton, NamedControl::startButton, NamedControl::helpButton,
                 NamedControl::solutionButton }) {
            QTest::mouseClick(buttonOf(window, role), Qt::LeftButton);
            QCoreApplication::processEvents();
            look(window);
        }
        // A wrong answer, then the other exercise of the shared window.
        if (exercise != 5) {
            QTest::keyClicks(controlOf(window, Role::answerBox), "x");
            QTest::mouseClick(buttonOf(window, NamedControl::nextButton), Qt::LeftButton);
        }
        if (exercise == 2 || exercise == 3) {
            QTest::mouseClick(qobject_cast<ExerciseWindow*>(window)->jumpButton(5 - exercise), Qt::LeftButton);
            look(window);
        }
    }
}

// The access key of a caption, as Alt+key; none where it has none.
QString accessKeyOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption).toString();
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyTextGoesThroughTheTranslation();
    void germanLeavesNoEnglishText();
    void accessKeysStayApart_data();
    void accessKeysStayApart();
    void germanNamesEachThingOneWay();
};

// Under a translator that marks every text it is asked for, every text the
// windows show or give screen readers, and every message, carries the mark.
void TestLanguages::everyTextGoesThroughTheTranslation()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    ProgramFixture f;
    QStringList unmarked;
    walkEveryWindow(f, [&](QWidget* window) {
        for (const ShownText& shown : textsOf(window)) {
            if (!shown.text.contains(markOpen) && !staysUntranslated(shown.text))
                unmarked << shown.where + ": " + shown.text;
        }
    });
    QVERIFY(f.notifier.messages.size() >= 8);
    for (const RecordingNotifier::Message& message : f.notifier.messages) {
        if (!message.text.contains(markOpen))
            unmarked << "message: " + message.text;
    }
    QCoreApplication::removeTranslator(&marking);
    unmarked.removeDuplicates();
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join("\n")));
}

// In German every text the program asks for has its German, and no caption,
// name or message on screen is left in English.
void TestLanguages::germanLeavesNoEnglishText()
{
    QTranslator german;
    QVERIFY(german.load("vemsa_de", ":/i18n"));
    RecordingTranslator recording(german);
    QCoreApplication::installTranslator(&recording);
    ProgramFixture f;
    QList<ShownText> shown;
    walkEveryWindow(f, [&](QWidget* window) { shown << textsOf(window); });
    for (const RecordingNotifier::Message& message : f.notifier.messages)
        shown.append({ "message", message.text });
    QCoreApplication::removeTranslator(&recording);

    QStringList missing;
    std::set<QString> english;
    for (const auto& [asked, translated] : recording.asked) {
        const QString source = asked.section(QLatin1Char('|'), 1);
        if (translated.isEmpty())
            missing << asked;
        else if (translated != source)
            english.insert(source);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("without German: " + missing.join("\n")));
    QVERIFY(english.size() > 50);
    QStringList left;
    for (const ShownText& text : shown) {
        if (english.count(text.text))
            left << text.where + ": " + text.text;
    }
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join("\n")));
}

// In German one word names one thing: the key is the "Eingabetaste" in
// every help and spoken text, never "Eingabe" alone; the signs of exercise 2
// are "Bildzeichen", and the letters that "&Tasten" explains "Buchstaben mit
// Akzent", never "Zeichen" or "Sonderzeichen". The help on those letters and
// the key table a screen reader hears name the keys of a German keyboard
// too, and the English keyboard's as such.
void TestLanguages::germanNamesEachThingOneWay()
{
    QTranslator german;
    QVERIFY(german.load("vemsa_de", ":/i18n"));
    QCoreApplication::installTranslator(&german);
    ProgramFixture f;
    QList<ShownText> shown;
    walkEveryWindow(f, [&](QWidget* window) {
        shown << textsOf(window);
        // What a screen reader reads with each box: the question with its signs.
        for (const QWidget* control : window->findChildren<QWidget*>())
            shown.append({ control->objectName() + " description", control->accessibleDescription() });
    });
    for (const RecordingNotifier::Message& message : f.notifier.messages)
        shown.append({ "message", message.text });
    const QString spokenKeyTable = spokenHungarianKeyTable();
    shown.append({ "spoken key table", spokenKeyTable });
    QCoreApplication::removeTranslator(&german);

    const QRegularExpression twoMeanings(QStringLiteral("\\b(Eingabe|Zeichen|Sonderzeichen)\\b"));
    QStringList wrong;
    int enterKeys = 0;
    int germanKeyboard = 0;
    for (const ShownText& text : shown) {
        if (twoMeanings.match(text.text).hasMatch())
            wrong << text.where + ": " + text.text;
        enterKeys += text.text.contains(QStringLiteral("Eingabetaste")) ? 1 : 0;
        germanKeyboard
            += text.text.contains(QStringLiteral("AltGr+8")) && text.text.contains(QStringLiteral("AltGr+ß"));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    QVERIFY(enterKeys > 0);
    QVERIFY(germanKeyboard > 0);
    QVERIFY2(spokenKeyTable.contains(QStringLiteral("AltGr+8")), qPrintable(spokenKeyTable));
    QVERIFY2(spokenKeyTable.contains(QStringLiteral("englischen Tastatur")), qPrintable(spokenKeyTable));
}

void TestLanguages::accessKeysStayApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("English") << QString();
    QTest::addRow("German") << "de";
}

// In each window, in each state, no two controls share an access key (the
// buttons, with Start in each of its captions, and the menus of the menu
// bar), but for the clash of "S&olution" and "&Options" in exercises 1 and 5
// in English. The jump buttons keep 1, 2, 3 and 5.
void TestLanguages::accessKeysStayApart()
{
    QFETCH(QString, language);
    QTranslator german;
    if (!language.isEmpty()) {
        QVERIFY(german.load("vemsa_" + language, ":/i18n"));
        QCoreApplication::installTranslator(&german);
    }
    ProgramFixture f;
    QStringList clashes;
    walkEveryWindow(f, [&](QWidget* window) {
        std::multimap<QString, QString> keys;
        QStringList captions;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(window))
                captions << button->text();
        }
        if (auto* form = qobject_cast<Form*>(window)) {
            for (const QAction* menu : form->menuBar()->actions())
                captions << menu->text();
        }
        if (auto* exercise = qobject_cast<ExerciseWindow*>(window)) {
            const QString start = buttonOf(exercise, NamedControl::startButton)->text();
            captions.removeOne(start);
            for (int jump : exerciseNumbers)
                QCOMPARE(accessKeyOf(exercise->jumpButton(jump)->text()),
                    QKeySequence(Qt::ALT | (Qt::Key_0 + jump)).toString());
            for (const char* caption : { "&Start", "&Restart", "&Start&" }) {
                const QString startCaption = QCoreApplication::translate("ExerciseWindow", caption);
                const QString key = accessKeyOf(startCaption);
                for (const QString& other : captions) {
                    if (!key.isEmpty() && key == accessKeyOf(other))
                        clashes << window->objectName() + ": " + startCaption + " / " + other;
                }
            }
        }
        for (const QString& caption : captions) {
            if (!accessKeyOf(caption).isEmpty())
                keys.insert({ accessKeyOf(caption), caption });
        }
        for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
            QStringList sharing;
            for (auto [first, last] = keys.equal_range(it->first); first != last; ++first)
                sharing << first->second;
            sharing.sort();
            const bool knownClash = language.isEmpty() && sharing == QStringList { "&Options", "S&olution" }
                && (window->objectName() == "h10d1" || window->objectName() == "d5");
            if (sharing.size() > 1 && !knownClash)
                clashes << window->objectName() + ": " + sharing.join(" / ");
        }
    });
    QCoreApplication::removeTranslator(&german);
    clashes.removeDuplicates();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
