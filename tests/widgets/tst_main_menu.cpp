/*
 * Checks the main menu and the windows around it by driving a whole program through its fixture.
 * Before each test a new program is started and its splash ended, so every test begins with the
 * menu open and the About window gone. The tests then click, press keys or close windows, and read
 * the result from the windows, the program's state or its `ended` signal. Closing takes effect
 * with a delay, so a window's disappearance is waited for, not checked at once.
 */
#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "common/accessibility.h"
#include "common/animated_button.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <utility>

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadFillsTitleAndTexts();
    void loadShowsBackgroundMaximised();
    void menuIsCentredAndTopmost();
    void titleCarriesTheLessonOnceAfterManyLoads();
    void endClosesEveryWindowAndEndsTheRun();
    void endByAccessKey();
    void aboutItemOpensAboutWithoutBlocking();
    void closeBoxLeavesBackgroundAndRun();
    void exerciseButtonsPlayTheirPictures();
    void exerciseButtonByNumber();
    void shownControlsLieInsideTheWindow();
    void screenReadersSeeTheWindowsAsFrames();

private:
    std::unique_ptr<ProgramFixture> f;
    // Looks the window up at each call instead of keeping a pointer, since reopenMenu() replaces
    // the menu in the middle of a test.
    MainMenu* menu() const { return f->program->window<MainMenu>(); }
    void reopenMenu();
};

void TestMainMenu::initTestCase()
{
    installWindowAccessibility();
}

// A failed check here makes Qt Test skip the test function, so the tests may use menu() without
// checking it for null.
void TestMainMenu::init()
{
    f = std::make_unique<ProgramFixture>();
    f->program->start();
    f->program->window<AboutWindow>()->endSplash();
    WAIT_VERIFY(!f->program->window<AboutWindow>());
    QVERIFY(menu());
}

void TestMainMenu::cleanup()
{
    f.reset();
}

// The old menu must be gone before showMenu() runs, so that each round loads a new window and does
// not meet the one still closing.
void TestMainMenu::reopenMenu()
{
    menu()->close();
    WAIT_VERIFY(!menu());
    f->program->showMenu();
}

void TestMainMenu::loadFillsTitleAndTexts()
{
    QCOMPARE(menu()->windowTitle(), "  Vemsa! --- 10. lecke");
    QCOMPARE(f->state().appTitle, "  Vemsa! --- 10. lecke");
    QCOMPARE(f->state().wrongMessageInForce, "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
}

void TestMainMenu::loadShowsBackgroundMaximised()
{
    BackgroundWindow* background = f->program->window<BackgroundWindow>();
    QVERIFY(background && background->isVisible());
    QCOMPARE(background->windowTitle(), "   V E M S A  !");
    QVERIFY(background->isMaximized());
    QCOMPARE(background->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
}

void TestMainMenu::menuIsCentredAndTopmost()
{
    QVERIFY(menu()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(centredOnScreen(menu()));
}

// A load that added the lesson to a title already carrying it would show here: after 20 more loads
// the text would hold the lesson many times over.
void TestMainMenu::titleCarriesTheLessonOnceAfterManyLoads()
{
    for (int i = 0; i < 20; ++i)
        reopenMenu();
    QCOMPARE(menu()->windowTitle(), "  Vemsa! --- 10. lecke");
    QCOMPARE(f->state().appTitle, "  Vemsa! --- 10. lecke");
}

void TestMainMenu::endClosesEveryWindowAndEndsTheRun()
{
    // Opens a third window, so that End has the menu, the background and About to close.
    f->program->openAboutFromMenu();
    QSignalSpy ended(f->program.get(), &Program::ended);
    QTest::mouseClick(endButtonOf(menu()), Qt::LeftButton);
    // Compared without waiting: the signal must have come by the time the click returns, while the
    // windows may take longer to go.
    QCOMPARE(ended.size(), 1);
    WAIT_VERIFY(!f->program->window<MainMenu>() && !f->program->window<BackgroundWindow>()
        && !f->program->window<AboutWindow>());
}

void TestMainMenu::endByAccessKey()
{
    QCOMPARE(endButtonOf(menu())->text(), "&End");
    QSignalSpy ended(f->program.get(), &Program::ended);
    // The window must be active before Alt+E is sent, as shortcuts work only in the active window.
    QVERIFY(activate(menu()));
    QTest::keyClick(menu(), Qt::Key_E, Qt::AltModifier);
    WAIT_COMPARE(ended.size(), 1);
}

void TestMainMenu::aboutItemOpensAboutWithoutBlocking()
{
    QCOMPARE(helpMenuOf(menu())->title(), "&Help");
    QCOMPARE(aboutItemOf(menu())->text(), "&About...");
    aboutItemOf(menu())->trigger();
    AboutWindow* about = f->program->window<AboutWindow>();
    QVERIFY(about && about->isVisible());
    QVERIFY(okButtonOf(about)->isVisible());
    // No modal window means the menu still takes input, which the click on exercise 1 below relies
    // on.
    QVERIFY(!QApplication::activeModalWidget());
    // Choosing an exercise while the About window is open leaves it open.
    QTest::mouseClick(menu()->exerciseButton(1), Qt::LeftButton);
    QVERIFY(f->program->window<AboutWindow>());
}

void TestMainMenu::closeBoxLeavesBackgroundAndRun()
{
    QSignalSpy ended(f->program.get(), &Program::ended);
    menu()->close();
    WAIT_VERIFY(!menu());
    QVERIFY(f->program->window<BackgroundWindow>()->isVisible());
    // Closing the menu by its close box, unlike End, must not emit `ended`.
    QCOMPARE(ended.size(), 0);
}

void TestMainMenu::exerciseButtonsPlayTheirPictures()
{
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    // No input follows this reading, so a different frame later can only come from the animation
    // itself.
    const std::size_t first = menu()->exerciseButton(1)->currentFrame();
    WAIT_VERIFY(menu()->exerciseButton(1)->currentFrame() != first);
}

void TestMainMenu::exerciseButtonByNumber()
{
    // Each number gives the button of that caption, which keeps its object name.
    const std::pair<int, const char*> buttons[]
        = { { 1, "AniButton1" }, { 2, "AniPushButton1" }, { 3, "AniButton4" }, { 5, "AniPushButton3" } };
    // The digits in the object names do not follow the exercises: 3 is "AniButton4" with the
    // caption "&3", and 5 is "AniPushButton3" with "&5".
    for (const auto& [exercise, name] : buttons) {
        AnimatedButton* button = menu()->exerciseButton(exercise);
        QVERIFY(button);
        QCOMPARE(button, menu()->findChild<AnimatedButton*>(QLatin1String(name)));
        QCOMPARE(button->text(), QStringLiteral("&%1").arg(exercise));
    }
    // Besides numbers off either end, 4 is tried because it lies in the gap between exercises 3
    // and 5.
    for (int other : { -1, 0, 4, 6 })
        QCOMPARE(menu()->exerciseButton(other), nullptr);
}

void TestMainMenu::shownControlsLieInsideTheWindow()
{
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QCOMPARE(controlsOutsideClient(menu()), QStringList());
}

void TestMainMenu::screenReadersSeeTheWindowsAsFrames()
{
    // The list's type is spelled out because its two pointers have different classes, from which
    // none could be deduced.
    for (QWidget* window : std::initializer_list<QWidget*> { menu(), f->program->window<BackgroundWindow>() }) {
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(seen);
        QCOMPARE(seen->role(), QAccessible::Window);
        QCOMPARE(seen->text(QAccessible::Name), window->windowTitle());
    }
    // An ordinary control must keep its own role with the window accessibility installed.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(endButtonOf(menu()));
    QCOMPARE(button->role(), QAccessible::Button);
}

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
