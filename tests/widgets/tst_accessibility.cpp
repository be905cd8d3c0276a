#include "common/accessibility.h"
#include "common/text_box.h"
#include "common/text_language.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

namespace {

// The event as Qt makes it: some kinds have classes of their own.
std::unique_ptr<QAccessibleEvent> makeEvent(QObject* object, QAccessible::Event type)
{
    switch (type) {
    case QAccessible::StateChanged:
        return std::make_unique<QAccessibleStateChangeEvent>(object, QAccessible::State());
    case QAccessible::TextInserted:
        return std::make_unique<QAccessibleTextInsertEvent>(object, 0, QStringLiteral("a"));
    case QAccessible::TextRemoved:
        return std::make_unique<QAccessibleTextRemoveEvent>(object, 0, QStringLiteral("a"));
    case QAccessible::TextCaretMoved:
        return std::make_unique<QAccessibleTextCursorEvent>(object, 1);
    case QAccessible::TextUpdated:
        return std::make_unique<QAccessibleTextUpdateEvent>(object, 0, QStringLiteral("a"), QStringLiteral("b"));
    case QAccessible::TextSelectionChanged:
        return std::make_unique<QAccessibleTextSelectionEvent>(object, 0, 1);
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(object, 1);
    case QAccessible::TableModelChanged:
        return std::make_unique<QAccessibleTableModelChangeEvent>(object, QAccessibleTableModelChangeEvent::ModelReset);
    default:
        return std::make_unique<QAccessibleEvent>(object, type);
    }
}

// What the program's handler passes on, as the handler installed before it
// gets it.
QList<QAccessible::Event> passed;

void recordPassedOn(QAccessibleEvent* event)
{
    passed.append(event->type());
}

// The texts removed and inserted that the program's handler passes on.
QStringList removedTexts;
QStringList insertedTexts;

void recordTextChange(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TextRemoved)
        removedTexts << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    if (event->type() == QAccessible::TextUpdated) {
        removedTexts << static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
        insertedTexts << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
}

// The update handler installed now. Qt calls it only while a screen reader
// listens, which it does not here: the tests call it themselves.
QAccessible::UpdateHandler installedHandler()
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    return installed;
}

}  // namespace

// What of a window's changes reaches screen readers: everything about a
// window on screen, and of a window not yet shown only its controls' coming
// and going, never the hundreds of text, name and state changes of its
// building.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installWindowAccessibility(); }
    void theHandlerStaysInstalledAfterPassingAnEventOn();
    void aHandlerInstalledLaterStaysInstalled();
    void changesReachScreenReadersOnceTheWindowShows_data();
    void changesReachScreenReadersOnceTheWindowShows();
    void theFocusedBoxsNewDescriptionComesAfterWhatIsSaid();
    void aBoxTakingTheFocusMovesItsCaretUnheard();
    void aSingleLineBoxIsReadWhole_data();
    void aSingleLineBoxIsReadWhole();
    void aMultiLineBoxIsReadByItsLines_data();
    void aMultiLineBoxIsReadByItsLines();
    void aMultiLineBoxIsEditedAsItsTextIs();
    void aMultiLineBoxTellsTheTextRemoved_data();
    void aMultiLineBoxTellsTheTextRemoved();
    void aBoxTellsTheLanguageOfItsText_data();
    void aBoxTellsTheLanguageOfItsText();
};

void TestAccessibility::changesReachScreenReadersOnceTheWindowShows_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("focused");  // the box has the focus of its shown window
    QTest::addColumn<bool>("aboutTheWindow");
    QTest::addColumn<QAccessible::Event>("event");
    QTest::addColumn<bool>("reaches");
    // How often the handler passes on the event it is given twice in one pass
    // of the event loop, once that pass is over.
    QTest::addColumn<int>("passedOn");
    const QAccessible::Event changes[] = { QAccessible::NameChanged, QAccessible::DescriptionChanged,
        QAccessible::StateChanged, QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextCaretMoved,
        QAccessible::ObjectHide, QAccessible::TextUpdated, QAccessible::TextSelectionChanged, QAccessible::ValueChanged,
        QAccessible::TableModelChanged };
    for (QAccessible::Event change : changes) {
        QTest::addRow("a control's change %x in a hidden window", change)
            << false << false << false << change << false << 0;
        // The focused box's new description goes once, after the pass.
        QTest::addRow("a focused control's change %x in a shown window", change)
            << true << true << false << change << true << (change == QAccessible::DescriptionChanged ? 1 : 2);
        QTest::addRow("the hidden window's change %x", change) << false << false << true << change << true << 2;
    }
    for (QAccessible::Event change : changes) {
        const bool moveInTheBox = change == QAccessible::TextCaretMoved || change == QAccessible::TextSelectionChanged;
        QTest::addRow("a change %x of a control without the focus in a shown window", change)
            << true << false << false << change << !moveInTheBox << (moveInTheBox ? 0 : 2);
    }
    for (QAccessible::Event structural : { QAccessible::ObjectCreated, QAccessible::ObjectDestroyed,
             QAccessible::ObjectShow, QAccessible::Focus, QAccessible::ParentChanged })
        QTest::addRow("a control's event %x in a hidden window", structural)
            << false << false << false << structural << true << 2;
}

void TestAccessibility::changesReachScreenReadersOnceTheWindowShows()
{
    QFETCH(bool, shown);
    QFETCH(bool, focused);
    QFETCH(bool, aboutTheWindow);
    QFETCH(QAccessible::Event, event);
    QFETCH(bool, reaches);
    QFETCH(int, passedOn);
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    QAccessible::installUpdateHandler(recordPassedOn);
    installWindowAccessibility();
    const QAccessible::UpdateHandler handler = installedHandler();
    QVERIFY(handler && handler != recordPassedOn);
    if (shown) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* focus = focused ? box : other;
        focus->setFocus();
        QCOMPARE(box->hasFocus(), focused);
        // As Qt tells it where a screen reader listens.
        QAccessibleEvent focusTold(focus, QAccessible::Focus);
        handler(&focusTold);
    }
    const auto change = makeEvent(aboutTheWindow ? static_cast<QObject*>(&window) : box, event);
    QCOMPARE(reachesScreenReaders(*change), reaches);

    // The handler the program installs decides the same, twice in a row.
    passed.clear();
    handler(change.get());
    handler(change.get());
    QCoreApplication::processEvents();
    QCOMPARE(passed.size(), passedOn);
}

// A new item's prompt becomes the focused answer box's description, and the
// window tells "Right." and the item as it draws it: a screen reader says a
// new description of the focus as it hears of it, so it hears of it after.
void TestAccessibility::theFocusedBoxsNewDescriptionComesAfterWhatIsSaid()
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QVERIFY(box->hasFocus());
    QAccessible::installUpdateHandler(recordPassedOn);
    installWindowAccessibility();
    const QAccessible::UpdateHandler handler = installedHandler();
    passed.clear();
    box->setAccessibleDescription(QStringLiteral("Kaphatunk egy bélyeget?"));
    QAccessibleEvent described(box, QAccessible::DescriptionChanged);
    handler(&described);
    QAccessibleEvent said(&window, QAccessible::NameChanged);
    handler(&said);
    QCOMPARE(passed, QList<QAccessible::Event>({ QAccessible::NameChanged }));
    QCoreApplication::processEvents();
    QCOMPARE(passed, QList<QAccessible::Event>({ QAccessible::NameChanged, QAccessible::DescriptionChanged }));

    // A box destroyed before the pass is over is not described.
    passed.clear();
    handler(&described);
    delete box;
    QCoreApplication::processEvents();
    QVERIFY(!passed.contains(QAccessible::DescriptionChanged));
}

// Qt tells of a box's focus only after the box has placed its caret as it
// takes the focus; Orca, hearing of the caret first, would say nothing of the
// box. Its caret and selection are heard once the focus is told.
void TestAccessibility::aBoxTakingTheFocusMovesItsCaretUnheard()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* box = new QLineEdit(QStringLiteral("Kimehetek."), &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessible::installUpdateHandler(recordPassedOn);
    installWindowAccessibility();
    const QAccessible::UpdateHandler handler = installedHandler();
    before->setFocus();
    QAccessibleEvent beforeTold(before, QAccessible::Focus);
    handler(&beforeTold);
    const auto caret = makeEvent(box, QAccessible::TextCaretMoved);
    const auto selection = makeEvent(box, QAccessible::TextSelectionChanged);
    // The box has the focus and places its caret before Qt tells of the
    // focus (Qt 6.8 tells it through the handler even with no screen reader).
    bool reachedWhileTakingTheFocus = true;
    QObject watch;
    connect(qApp, &QApplication::focusChanged, &watch, [&](QWidget*, QWidget* now) {
        if (now == box)
            reachedWhileTakingTheFocus = reachesScreenReaders(*caret) || reachesScreenReaders(*selection);
    });
    box->setFocus();
    QVERIFY(box->hasFocus());
    QVERIFY(!reachedWhileTakingTheFocus);
    QAccessibleEvent boxTold(box, QAccessible::Focus);
    handler(&boxTold);
    QVERIFY(reachesScreenReaders(*caret));
    QVERIFY(reachesScreenReaders(*selection));
}

// Qt hands an event to the desktop's bridge only while no handler is
// installed; the program's handler stands aside for each event it passes on,
// and must be back afterwards, or every later change reaches the screen
// reader unsorted.
void TestAccessibility::theHandlerStaysInstalledAfterPassingAnEventOn()
{
    const QAccessible::UpdateHandler installed = installedHandler();
    QVERIFY(installed);
    QWidget window;
    auto* box = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleEvent seen(box, QAccessible::NameChanged);
    QVERIFY(reachesScreenReaders(seen));
    installed(&seen);
    QVERIFY(installedHandler() == installed);
}

// A handler installed after the program's, which hands each event on to it
// (as a second accessibility tool would), keeps seeing every event.
void TestAccessibility::aHandlerInstalledLaterStaysInstalled()
{
    static QAccessible::UpdateHandler program = nullptr;
    static QObject* watched = nullptr;
    static int seenLater = 0;
    program = installedHandler();
    seenLater = 0;
    // Qt 6.8 hands the handler the window's own events too: only the box's
    // name is counted.
    const auto later = [](QAccessibleEvent* event) {
        if (event->object() == watched && event->type() == QAccessible::NameChanged)
            ++seenLater;
        program(event);
    };
    QAccessible::installUpdateHandler(later);
    QWidget window;
    auto* box = new QLineEdit(&window);
    watched = box;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleEvent named(box, QAccessible::NameChanged);
    for (int event = 0; event < 2; ++event)
        installedHandler()(&named);
    QCOMPARE(seenLater, 2);
    QVERIFY(installedHandler() == +later);
    QAccessible::installUpdateHandler(program);
    watched = nullptr;
}

void TestAccessibility::aSingleLineBoxIsReadWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("a word") << QString::fromUtf8("Pénzem");
    QTest::addRow("a sentence with its full stop") << QString::fromUtf8("Nem mehetsz el.");
    QTest::addRow("accented letters before the stop") << QString::fromUtf8("Érkezhetsz áá.");
    QTest::addRow("one letter") << "a";
    QTest::addRow("empty") << QString();
}

// A screen reader takes the text it reads from the runs of text attributes
// (Orca joins them from offset 0 to the end), and asks for the text by word,
// sentence and line at any offset, the end of the text included.
void TestAccessibility::aSingleLineBoxIsReadWhole()
{
    QFETCH(QString, text);
    QWidget window;
    auto* box = new QLineEdit(text, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* reading = accessible->textInterface();
    QVERIFY(reading);
    QVERIFY(accessible->editableTextInterface());
    QVERIFY(accessible->state().editable);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    const int count = int(text.size());
    QCOMPARE(reading->characterCount(), count);
    QCOMPARE(reading->text(0, count), text);

    int readUpTo = 0;
    for (int offset = 0; offset < count;) {
        int start = -1;
        int end = -1;
        reading->attributes(offset, &start, &end);
        QVERIFY2(
            start <= offset && end > offset, qPrintable(QString("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
        readUpTo = end;
        offset = end;
    }
    QCOMPARE(readUpTo, count);

    box->end(false);
    for (int offset : { 0, count / 2, count - 1, count, -1, -2 }) {
        for (auto boundary : { QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                 QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary }) {
            int start = -1;
            int end = -1;
            const QString part = reading->textAtOffset(offset, boundary, &start, &end);
            if (count == 0 || boundary == QAccessible::CharBoundary)
                continue;
            QVERIFY2(text.contains(part) && start >= 0 && end <= count && part == text.mid(start, end - start),
                qPrintable(QString("%1 at %2 by %3: '%4' %5-%6")
                        .arg(text)
                        .arg(offset)
                        .arg(boundary)
                        .arg(part)
                        .arg(start)
                        .arg(end)));
            if (boundary == QAccessible::LineBoundary)
                QCOMPARE(part, text);
        }
    }
}

void TestAccessibility::aMultiLineBoxIsReadByItsLines_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("lineBefore");
    QTest::addColumn<QString>("lineAfter");
    // A line ends before its line break, a word before its blank, and a full
    // stop is a word of its own. At the end of the text, the last word and
    // line are read.
    QTest::addRow("the first letter") << 0 << "Kávét iszik." << "Kávét" << "" << "Kávét ihat.";
    QTest::addRow("an accented letter") << 1 << "Kávét iszik." << "Kávét" << "" << "Kávét ihat.";
    QTest::addRow("the second line's first word") << 14 << "Kávét ihat." << "Kávét" << "Kávét iszik." << "";
    QTest::addRow("the caret (-2), at the end") << -2 << "Kávét ihat." << "." << "Kávét iszik." << "";
    QTest::addRow("the end (-1)") << -1 << "Kávét ihat." << "." << "Kávét iszik." << "";
}

// A log or exercise 1's answer box, read line by line with the arrow keys
// and word by word with Ctrl and the arrows. A screen reader reads a line
// break where the box's document ends a paragraph.
void TestAccessibility::aMultiLineBoxIsReadByItsLines()
{
    QFETCH(int, offset);
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QString, lineBefore);
    QFETCH(QString, lineAfter);
    const QString text = QString::fromUtf8("Kávét iszik.\nKávét ihat.");
    QWidget window;
    auto* box = new QPlainTextEdit(text, &window);
    box->resize(400, 100);
    box->moveCursor(QTextCursor::End);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* reading = accessible->textInterface();
    QVERIFY(reading);
    QVERIFY(accessible->state().multiLine);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QCOMPARE(reading->characterCount(), int(text.size()));
    QCOMPARE(reading->text(0, reading->characterCount()), text);
    QCOMPARE(reading->cursorPosition(), int(text.size()));

    int start = -1;
    int end = -1;
    QCOMPARE(reading->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line);
    QCOMPARE(text.mid(start, end - start), line);
    QCOMPARE(reading->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), word);
    QCOMPARE(reading->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end), lineBefore);
    QCOMPARE(reading->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end), lineAfter);
}

// What a screen reader's edit commands do: as typing would, in a box the
// learner may write in; nothing in a log.
void TestAccessibility::aMultiLineBoxIsEditedAsItsTextIs()
{
    QWidget window;
    QPlainTextEdit box(QStringLiteral("Ihat."), &window);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface* editing = accessible->editableTextInterface();
    QVERIFY(editing);
    editing->insertText(0, QStringLiteral("Kávét "));
    editing->replaceText(6, 7, QStringLiteral("i"));
    editing->deleteText(9, 10);
    QCOMPARE(box.toPlainText(), QString::fromUtf8("Kávét iha."));
    accessible->textInterface()->setSelection(0, 0, 5);
    QCOMPARE(box.textCursor().selectedText(), QString::fromUtf8("Kávét"));

    box.setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    editing->deleteText(0, 6);
    accessible->setText(QAccessible::Value, QString());
    QCOMPARE(box.toPlainText(), QString::fromUtf8("Kávét iha."));
}

void TestAccessibility::aMultiLineBoxTellsTheTextRemoved_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");  // the selection before the key; none where from == to
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addRow("BackSpace at the end") << 11 << 11 << Qt::Key_Backspace << "." << "";
    QTest::addRow("BackSpace after an accented letter") << 2 << 2 << Qt::Key_Backspace << "á" << "";
    QTest::addRow("Delete at the start") << 0 << 0 << Qt::Key_Delete << "K" << "";
    QTest::addRow("a selection deleted") << 6 << 11 << Qt::Key_Backspace << "ihat." << "";
    QTest::addRow("a selection typed over") << 1 << 4 << Qt::Key_X << "ávé" << "x";
}

// A screen reader says what BackSpace or Delete erased, as Qt tells it with
// the change: Qt's multi-line box tells blanks in its place.
void TestAccessibility::aMultiLineBoxTellsTheTextRemoved()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Qt::Key, key);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    QWidget window;
    auto* box = new TextBox(&window);
    box->setPlainText(QString::fromUtf8("Kávét ihat."));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessible::installUpdateHandler(recordTextChange);
    installWindowAccessibility();
    const QAccessible::UpdateHandler handler = installedHandler();
    // Qt tells a screen reader, where one listens, of each change as the
    // document tells its positions, with blanks for the text removed.
    connect(box->document(), &QTextDocument::contentsChange, box, [&](int position, int removedCount, int addedCount) {
        const QString blanks(removedCount, u' ');
        const QString added = box->toPlainText().mid(position, addedCount);
        if (addedCount == 0) {
            QAccessibleTextRemoveEvent removal(box, position, blanks);
            handler(&removal);
        } else {
            QAccessibleTextUpdateEvent update(box, position, blanks, added);
            handler(&update);
        }
    });
    removedTexts.clear();
    insertedTexts.clear();
    QTest::keyClick(box, key);
    QCOMPARE(removedTexts, QStringList { removed });
    if (!inserted.isEmpty())
        QCOMPARE(insertedTexts, QStringList { inserted });
}

void TestAccessibility::aBoxTellsTheLanguageOfItsText_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("hungarian");
    QTest::addColumn<QString>("attributes");
    QTest::addRow("a Hungarian single-line box") << false << true << "language:hu;";
    QTest::addRow("a Hungarian multi-line box") << true << true << "language:hu;";
    QTest::addRow("a single-line box in the interface's language") << false << false << "";
    QTest::addRow("a multi-line box in the interface's language") << true << false << "";
}

// A screen reader speaks a box's text in the voice of the language its text
// attributes name, whichever character it starts at; the box's name stays in
// the interface's language.
void TestAccessibility::aBoxTellsTheLanguageOfItsText()
{
    QFETCH(bool, multiLine);
    QFETCH(bool, hungarian);
    QFETCH(QString, attributes);
    const QString text = QString::fromUtf8("Kávét iszik.");
    const int count = int(text.size());
    QWidget window;
    std::unique_ptr<QWidget> box;
    if (multiLine)
        box = std::make_unique<QPlainTextEdit>(text, &window);
    else
        box = std::make_unique<QLineEdit>(text, &window);
    box->setAccessibleName(QStringLiteral("Answer"));
    if (hungarian)
        setTextLanguage(box.get(), QLocale::Hungarian);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.get());
    for (int offset : { 0, count / 2, count }) {
        int start = -1;
        int end = -1;
        QCOMPARE(accessible->textInterface()->attributes(offset, &start, &end), attributes);
        QCOMPARE(start, 0);
        QCOMPARE(end, count);
    }
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Answer"));
    QCOMPARE(box->locale(), QLocale());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
