// Real message boxes over the exercise windows: a box's nested event loop must
// let nothing reach the windows it blocks, and no window may go away under it.

#include "app/about_window.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "close_box.h"
#include "common/animated_button.h"
#include "common/fonts.h"
#include "common/notifier.h"
#include "common/picture_box.h"
#include "program_fixture.h"
#include "seeded_random_source.h"
#include "waiting_checks.h"
#include "window_controls.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(MessageStyle)

namespace {

// Longer than the delay of Qt's own animated access-key click, so that a click
// left pending when a box opened would have fired by then.
constexpr int pendingClickMs = 250;

// Posts an access key to a window as the window system delivers it: the key
// waits in the queue until the events before it have been handled.
void postAccessKey(QWindow* window, Qt::Key key)
{
    const QString text = QKeySequence(key).toString().toLower();
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::AltModifier, text));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::AltModifier, text));
}

// Whether the rows of this exercise run: all run, unless VEMSA_TEST_EXERCISE
// names one (CTest runs the exercises side by side, each with its own).
bool rowsOf(int exercise)
{
    const QByteArray only = qgetenv("VEMSA_TEST_EXERCISE");
    return only.isEmpty() || only.toInt() == exercise;
}

// The least width a title bar needs to show a title whole: the title in a
// window manager's font, which is bold and no smaller than GNOME's 11 pt, and
// beside it the window's icon and the minimise, maximise and close buttons,
// none of them narrower than a line of that font is high.
int leastTitleBarWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

// The scale a test run asks for through Qt's environment, 1 where none.
qreal askedScale()
{
    bool given = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    return given ? scale : 1.0;
}

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aKeyPressedAsABoxOpensIsDropped_data();
    void aKeyPressedAsABoxOpensIsDropped();
    void aWindowDoesNotCloseUnderItsBox_data();
    void aWindowDoesNotCloseUnderItsBox();
    void theSplashWaitsForItsInformationMessage();
    void aBoxIsWideEnoughForItsTitle_data();
    void aBoxIsWideEnoughForItsTitle();

private:
    Form* openExercise(int exercise);
    QStringList openWindows() const;

    std::unique_ptr<MessageBoxNotifier> notifier;
    std::unique_ptr<SeededRandomSource> random;
    std::unique_ptr<Program> program;
};

void TestMessageBoxes::init()
{
    registerFontSubstitutes();
    notifier = std::make_unique<MessageBoxNotifier>();
    random = std::make_unique<SeededRandomSource>(1);
    program = std::make_unique<Program>(*notifier, *random);
}

void TestMessageBoxes::cleanup()
{
    program.reset();
    random.reset();
    notifier.reset();
}

Form* TestMessageBoxes::openExercise(int exercise)
{
    program->start();
    program->window<AboutWindow>()->endSplash();
    MainMenu* menu = program->window<MainMenu>();
    QTest::mouseClick(menu->exerciseButton(exercise), Qt::LeftButton);
    return program->window(exercise == 1 ? WindowId::modalForm
            : exercise == 5              ? WindowId::gapText
                                         : WindowId::signQuestions);
}

// The object names of the menu and exercise windows that are open and shown.
QStringList TestMessageBoxes::openWindows() const
{
    QStringList names;
    for (WindowId id : { WindowId::menu, WindowId::modalForm, WindowId::signQuestions, WindowId::gapText }) {
        if (Form* window = program->window(id); window && window->isVisible())
            names << window->objectName();
    }
    return names;
}

// Two access keys pressed so close together that the second is already
// waiting when the first opens its box: the box shows, the second key is
// dropped, and nothing of it acts after the box is answered.
void TestMessageBoxes::aKeyPressedAsABoxOpensIsDropped_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<Qt::Key>("opener");
    QTest::addColumn<Qt::Key>("follower");
    const struct {
        int exercise;
        Qt::Key solution;
        QList<Qt::Key> jumps;
        bool hasPlus;
    } windows[] = {
        { 1, Qt::Key_O, { Qt::Key_2, Qt::Key_3, Qt::Key_5 }, true },
        { 2, Qt::Key_L, { Qt::Key_1, Qt::Key_3, Qt::Key_5 }, true },
        { 3, Qt::Key_L, { Qt::Key_1, Qt::Key_2, Qt::Key_5 }, true },
        { 5, Qt::Key_O, { Qt::Key_1, Qt::Key_2, Qt::Key_3 }, false },
    };
    for (const auto& window : windows) {
        if (!rowsOf(window.exercise))
            continue;
        QList<Qt::Key> followers = window.jumps;
        followers << Qt::Key_E << Qt::Key_C;
        if (window.hasPlus)
            followers << Qt::Key_P;
        for (Qt::Key opener : { Qt::Key_H, window.solution }) {
            for (Qt::Key follower : followers) {
                QTest::addRow("exercise %d, Alt+%s then Alt+%s", window.exercise,
                    qPrintable(QKeySequence(opener).toString()), qPrintable(QKeySequence(follower).toString()))
                    << window.exercise << opener << follower;
            }
        }
    }
}

void TestMessageBoxes::aKeyPressedAsABoxOpensIsDropped()
{
    QFETCH(int, exercise);
    QFETCH(Qt::Key, opener);
    QFETCH(Qt::Key, follower);
    QStringList shownWhileOpen;
    MessageBoxAnswerer answerer(1, [&] { shownWhileOpen = openWindows(); }, pendingClickMs);
    QPointer<Form> window = openExercise(exercise);
    QVERIFY(window);
    QVERIFY(activate(window));
    // Start first, so that Solution has an item to show.
    postAccessKey(window->windowHandle(), Qt::Key_S);
    QCoreApplication::processEvents();
    const QStringList before = openWindows();

    postAccessKey(window->windowHandle(), opener);
    postAccessKey(window->windowHandle(), follower);
    QVERIFY2(answerer.waitForBoxes(), qPrintable(answerer.account()));
    QCoreApplication::processEvents();

    QVERIFY2(answerer.texts().size() == 1, qPrintable(answerer.account()));
    QCOMPARE(shownWhileOpen, before);
    QVERIFY(window);
    QCOMPARE(openWindows(), before);
}

// Whatever asks a window to close while its box is open, the window stays
// until the box is answered; then it closes as asked.
void TestMessageBoxes::aWindowDoesNotCloseUnderItsBox_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : { 1, 2, 3, 5 }) {
        if (rowsOf(exercise))
            QTest::addRow("exercise %d", exercise) << exercise;
    }
}

void TestMessageBoxes::aWindowDoesNotCloseUnderItsBox()
{
    QFETCH(int, exercise);
    QPointer<Form> window;
    bool closedUnderTheBox = true;
    MessageBoxAnswerer answerer(1, [&] { closedUnderTheBox = window && window->close(); }, pendingClickMs);
    window = openExercise(exercise);
    QVERIFY(activate(window));
    postAccessKey(window->windowHandle(), Qt::Key_H);
    QVERIFY2(answerer.waitForBoxes(), qPrintable(answerer.account()));
    QVERIFY(!closedUnderTheBox);
    QVERIFY(window && window->isVisible());
    QVERIFY(window->close());
    WAIT_VERIFY(!window);
}

// The splash's information message holds the splash: the menu opens only
// after it is answered, and the splash's picture goes on moving under it.
void TestMessageBoxes::theSplashWaitsForItsInformationMessage()
{
    QPointer<AboutWindow> about;
    bool menuWhileOpen = true;
    bool splashWhileOpen = false;
    bool animated = false;
    MessageBoxAnswerer answerer(
        1,
        [&] {
            if (!about)
                return;
            const Picture before = animatedPictureOf(about)->picture();
            about->endSplash();
            animated = QTest::qWaitFor([&] { return animatedPictureOf(about)->picture() != before; }, 5000);
            menuWhileOpen = program->window<MainMenu>() != nullptr;
            splashWhileOpen = about && about->isVisible();
        },
        pendingClickMs);
    program->start();
    about = program->window<AboutWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QTest::mouseClick(informationPictureOf(about), Qt::LeftButton);
    QVERIFY2(answerer.waitForBoxes(), qPrintable(answerer.account()));
    QVERIFY(animated);
    QVERIFY(!menuWhileOpen);
    QVERIFY(splashWhileOpen);
    WAIT_VERIFY(program->window<MainMenu>());
    WAIT_VERIFY(!about);
}

// Every box is wide enough for the window manager to show its whole title, at
// any scale, and its text keeps its one line.
void TestMessageBoxes::aBoxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageStyle>("style");
    QTest::addRow("a drill's warning") << "  Vemsa! --- 10. lecke" << MessageStyle::exclamation;
    QTest::addRow("a drill's end") << "  Vemsa! --- 10. lecke" << MessageStyle::stop;
    QTest::addRow("a drill's message before the menu's title") << "  Vemsa!" << MessageStyle::information;
    QTest::addRow("the About information") << "About Vemsa!" << MessageStyle::information;
}

void TestMessageBoxes::aBoxIsWideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(MessageStyle, style);
    int width = 0;
    int textHeight = 0;
    int lineHeight = 0;
    qreal scale = 0;
    MessageBoxAnswerer answerer(
        1,
        [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(text);
            width = box->width();
            textHeight = text->height();
            lineHeight = text->fontMetrics().lineSpacing();
            scale = box->devicePixelRatio();
        },
        pendingClickMs);
    notifier->message(QStringLiteral("Attention to capital letters!"), style, title);
    QVERIFY2(answerer.waitForBoxes(), qPrintable(answerer.account()));
    QCOMPARE(answerer.forced(), 0);
    QCOMPARE(scale, askedScale());
    QCOMPARE_GE(width, leastTitleBarWidth(title));
    QCOMPARE_LT(textHeight, 2 * lineHeight);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
