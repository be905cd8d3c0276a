/*
 * Drives the About window through a running program and checks its menu form: the controls shown,
 * closing and reopening, the frame animation, the information message, keyboard access and the
 * announced texts. Before a test runs, the program is started and its splash form of the same
 * window ended, so a window found afterwards is the one the menu opened. Tests reach the window
 * through the menu item and then act on its controls, or call its methods directly where timing or
 * the mouse would get in the way. Messages are read back from the fixture's notifier.
 */
#include "app/about_text.h"
#include "app/about_window.h"
#include "app/main_menu.h"
#include "close_box.h"
#include "common/announcer.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuFormShowsOkAndArrow();
    void menuFormLeavesTheMenuUsable();
    void okClosesAndItOpensAgainInMenuForm();
    void theCloseBoxLeavesTheMenuFormOpen();
    void frameTimerCyclesThreeFrames();
    void frameTimerLeavesAnUnknownPictureAlone();
    void realFrameTimerAdvancesTheFrame();
    void informationPictureShowsTheInformationMessage();
    void clickOnInformationPictureOpensTheMessage();
    void theInformationPictureIsReachedAndOpenedByKeys_data();
    void theInformationPictureIsReachedAndOpenedByKeys();
    void theAboutBoxTellsItsTextsAsItOpens();
    void shownControlsLieInsideTheWindow();

private:
    // Owns the program under test. Window pointers taken from it are borrowed, so none may be used
    // after cleanup() resets it.
    std::unique_ptr<ProgramFixture> f;
    AboutWindow* openFromMenu();
};

void TestAboutWindow::init()
{
    f = std::make_unique<ProgramFixture>();
    f->program->start();
    f->program->window<AboutWindow>()->endSplash();
    // The splash and the menu form are the same type, and openFromMenu() looks the window up by
    // type. Without this wait it could hand back the splash still closing.
    WAIT_VERIFY(!f->program->window<AboutWindow>());
}

void TestAboutWindow::cleanup()
{
    f.reset();
}

AboutWindow* TestAboutWindow::openFromMenu()
{
    // Goes through the menu's own action, so the tests cover the path a user takes. The result is
    // null if no About window came up.
    aboutItemOf(f->program->window<MainMenu>())->trigger();
    return f->program->window<AboutWindow>();
}

void TestAboutWindow::menuFormShowsOkAndArrow()
{
    AboutWindow* about = openFromMenu();
    QVERIFY(about && about->isVisible());
    QVERIFY(okButtonOf(about)->isVisible());
    QVERIFY(okButtonOf(about)->isEnabled());
    // Drawn and settled: the start-up form's hourglass never comes.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCoreApplication::processEvents();
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    // The two timers tell the forms apart: the splash countdown must be idle here while the
    // animation runs.
    QVERIFY(!splashTimerOf(about)->isActive());
    QVERIFY(frameTimerOf(about)->isActive());
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestAboutWindow::menuFormLeavesTheMenuUsable()
{
    openFromMenu();
    // A modal window blocks input to the others yet leaves their isEnabled() true, so the check on
    // the menu below would not notice one.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(f->program->window<MainMenu>()->isVisible());
    QVERIFY(f->program->window<MainMenu>()->isEnabled());
}

void TestAboutWindow::okClosesAndItOpensAgainInMenuForm()
{
    // The first round opens the window after the splash, the later two after an "OK", so state
    // left over from a close would show.
    for (int round = 0; round < 3; ++round) {
        AboutWindow* about = openFromMenu();
        QVERIFY(okButtonOf(about)->isVisible());
        QTest::mouseClick(okButtonOf(about), Qt::LeftButton);
        // The old window must be gone before the next round, or the lookup by type could find it
        // again.
        WAIT_VERIFY(!f->program->window<AboutWindow>());
        QVERIFY(f->state().aboutShown);
    }
}

// Like the splash, the About box has no close box: the window manager's close
// (its title bar, Alt+F4) leaves it open in its menu form; "&OK" closes it.
// The window is held by a QPointer: one that closed after all fails here by
// name, not by a crash on the deleted window.
void TestAboutWindow::theCloseBoxLeavesTheMenuFormOpen()
{
    const QPointer<AboutWindow> about = openFromMenu();
    QVERIFY(about);
    pressCloseBox(about);
    QCoreApplication::processEvents();
    QVERIFY2(about, "the close box closed the About window");
    QCOMPARE(f->program->window<AboutWindow>(), about.data());
    // A window merely hidden would still pass the pointer checks above.
    QVERIFY(about->isVisible() && okButtonOf(about)->isVisible());
    QTest::mouseClick(okButtonOf(about), Qt::LeftButton);
    WAIT_VERIFY(!f->program->window<AboutWindow>());
}

void TestAboutWindow::frameTimerCyclesThreeFrames()
{
    AboutWindow* about = openFromMenu();
    QCOMPARE(animatedPictureOf(about)->picture(), framePictureOf(about, 1)->picture());
    // Four steps from frame 1 give 2, 3, 1, 2: the third shows the wrap, the fourth that the cycle
    // goes on after it.
    const Picture expected[] = { framePictureOf(about, 2)->picture(), framePictureOf(about, 3)->picture(),
        framePictureOf(about, 1)->picture(), framePictureOf(about, 2)->picture() };
    for (const Picture& next : expected) {
        about->nextFrame();
        QCOMPARE(animatedPictureOf(about)->picture(), next);
    }
}

void TestAboutWindow::frameTimerLeavesAnUnknownPictureAlone()
{
    AboutWindow* about = openFromMenu();
    const Picture other = loadPicture(":/pictures/information.svg");
    // This picture stands for one that is none of the three frames; nextFrame() must keep it, not
    // jump to a frame.
    animatedPictureOf(about)->setPicture(other);
    about->nextFrame();
    QCOMPARE(animatedPictureOf(about)->picture(), other);
}

void TestAboutWindow::realFrameTimerAdvancesTheFrame()
{
    const QPointer<AboutWindow> about = openFromMenu();
    QVERIFY(about);
    // A vanished window ends the wait at once, before its picture is read through a null pointer;
    // the check below then reports it.
    WAIT_VERIFY_WITH_TIMEOUT(
        !about || animatedPictureOf(about)->picture() == framePictureOf(about, 2)->picture(), 5000);
    QVERIFY2(about, "the About window closed while its animation should run");
}

void TestAboutWindow::informationPictureShowsTheInformationMessage()
{
    openFromMenu()->showInformation();
    QCOMPARE(f->notifier.messages.size(), 1);
    const RecordingNotifier::Message& shown = f->notifier.messages.first();
    QCOMPARE(shown.text, aboutInformation());
    QCOMPARE(shown.style, MessageStyle::information);
    QCOMPARE(shown.title, "About Vemsa!");
    // Showing the message must not close the About window.
    QVERIFY(f->program->window<AboutWindow>());
}

void TestAboutWindow::clickOnInformationPictureOpensTheMessage()
{
    AboutWindow* about = openFromMenu();
    QTest::mouseClick(informationPictureOf(about), Qt::LeftButton);
    QCOMPARE(f->notifier.messages.size(), 1);
}

void TestAboutWindow::theInformationPictureIsReachedAndOpenedByKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Key_Return is the main Enter key; the keypad's Key_Enter is not tried.
    QTest::addRow("Enter") << Qt::Key_Return;
    QTest::addRow("Space") << Qt::Key_Space;
}

// Without a mouse: Tab from "OK" to the picture, whose key opens the message.
void TestAboutWindow::theInformationPictureIsReachedAndOpenedByKeys()
{
    QFETCH(Qt::Key, key);
    AboutWindow* about = openFromMenu();
    // focusWidget() is null until a window of the program is active, and the focus may arrive a
    // little later, hence the wait below.
    QVERIFY(activate(about));
    WAIT_COMPARE(QApplication::focusWidget(), okButtonOf(about));
    QTest::keyClick(okButtonOf(about), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), informationPictureOf(about));
    QTest::keyClick(informationPictureOf(about), key);
    QCOMPARE(f->notifier.messages.size(), 1);
    QCOMPARE(f->notifier.messages.first().text, aboutInformation());
    QVERIFY(f->program->window<AboutWindow>());
    // Tab leads back to "OK", so the two controls form the whole tab cycle.
    QTest::keyClick(informationPictureOf(about), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButtonOf(about));
}

// A screen reader reads the box's title and "OK" as it opens; it is told
// every text of the box once, the Hungarian subtitle too.
void TestAboutWindow::theAboutBoxTellsItsTextsAsItOpens()
{
    AboutWindow* about = openFromMenu();
    QVERIFY(activate(about));
    const auto* announcer = about->findChild<Announcer*>();
    QVERIFY(announcer);
    // One string holds all that was told; the parts are searched for in it, so their order is not
    // tested.
    const QString told = announcer->shownText();
    for (const char* part :
        { "V E M S A !", "Magyar mint idegen nyelv", "Based on a Hungarian textbook for foreigners.",
            "Programmed in Budapest, 2026.", "For more information click here:" })
        QVERIFY2(told.contains(QString::fromUtf8(part)), qPrintable(told));
}

void TestAboutWindow::shownControlsLieInsideTheWindow()
{
    AboutWindow* about = openFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(controlsOutsideClient(about), QStringList());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
