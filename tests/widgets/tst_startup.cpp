/*
 * Drives the program from launch through its splash window to the main menu and background window,
 * and checks what is open at each stage. Each test builds its own ProgramFixture and calls
 * start(), so no test depends on the order of the others. The splash is ended either by calling
 * endSplash() directly, which avoids the wait, or by letting its real timer run. Because windows
 * may close and be deleted through queued events, checks that a window has gone come after a wait
 * or settle().
 */
#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "close_box.h"
#include "program_fixture.h"
#include "waiting_checks.h"
#include "window_controls.h"
#include "windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Lets the program finish its reaction: queued calls, repaints, deferred deletes.
void settle()
{
    // One round may queue work for the next, such as a close that posts a deletion. Deferred
    // deletes are sent explicitly because processEvents() does not carry them out when no event
    // loop is running.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void splashOpensInStartupForm();
    void splashTimerOpensBackgroundAndMenuThenClosesSplash();
    void realTimerEndsTheSplash();
    void windowManagerCannotCloseTheSplash();
    void closeBoxActsAsTheWindowManagersDoes();
    void splashTimerWaitsForTheInformationMessage();
};

void TestStartup::splashOpensInStartupForm()
{
    ProgramFixture f;
    f.program->start();
    AboutWindow* about = f.program->window<AboutWindow>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), "  About Vemsa!");
    // The hourglass comes with the first frame.
    WAIT_COMPARE(about->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!okButtonOf(about)->isVisible());
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(centredOnScreen(about));
    QVERIFY(splashTimerOf(about)->isActive());
    QCOMPARE(splashTimerOf(about)->interval(), 800);
    QVERIFY(frameTimerOf(about)->isActive());
    QCOMPARE(frameTimerOf(about)->interval(), 700);
    // Frame 1 is expected here, so the cursor wait above has to end before the 700 ms frame timer
    // moves the picture on.
    QCOMPARE(animatedPictureOf(about)->picture(), framePictureOf(about, 1)->picture());
    QVERIFY(!f.program->window<MainMenu>());
    QVERIFY(!f.program->window<BackgroundWindow>());
    QVERIFY(!f.state().aboutShown);
    QVERIFY(f.state().appTitle.isEmpty());
}

void TestStartup::splashTimerOpensBackgroundAndMenuThenClosesSplash()
{
    ProgramFixture f;
    f.program->start();
    // Created after start(), so the splash's own opening is not in the list compared below.
    WindowEventLog log;
    f.program->window<AboutWindow>()->endSplash();
    // The order matters: both new windows are shown before the splash closes.
    QCOMPARE(log.events, QStringList({ "show hatter", "show alap", "close sobre" }));
    WAIT_VERIFY(!f.program->window<AboutWindow>());
    QVERIFY(f.state().aboutShown);
    QVERIFY(f.program->window<MainMenu>()->isVisible());
    QVERIFY(f.program->window<BackgroundWindow>()->isVisible());
    QVERIFY(f.notifier.messages.isEmpty());
}

void TestStartup::realTimerEndsTheSplash()
{
    ProgramFixture f;
    f.program->start();
    // The timer is set to 800 ms; the 10000 ms limit leaves room for a slow machine.
    WAIT_VERIFY_WITH_TIMEOUT(!f.program->window<AboutWindow>(), 10000);
    QVERIFY(f.program->window<MainMenu>());
    QCOMPARE(f.program->window<MainMenu>()->windowTitle(), "  Vemsa! --- 10. lecke");
}

void TestStartup::windowManagerCannotCloseTheSplash()
{
    ProgramFixture f;
    f.program->start();
    AboutWindow* about = f.program->window<AboutWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // A close request from outside the program, as the window manager sends it.
    QCloseEvent request;
    // A QCloseEvent built in code is not spontaneous, so it would look like the program's own
    // close() without this flag.
    QSpontaneKeyEvent::setSpontaneous(&request);
    qApp->notify(about, &request);
    QVERIFY(!request.isAccepted());
    QVERIFY(about->isVisible());
    QVERIFY(!f.state().aboutShown);
    // A refused close must leave the timer running, or the splash would never end by itself.
    QVERIFY(splashTimerOf(about)->isActive());
}

// The close box that the stress run presses reaches a window as the window
// manager's does: the splash refuses it, the menu takes it.
void TestStartup::closeBoxActsAsTheWindowManagersDoes()
{
    ProgramFixture f;
    f.program->start();
    settle();
    // Also makes sure that the next line does not get a null window.
    QVERIFY(f.program->window<AboutWindow>());
    pressCloseBox(f.program->window<AboutWindow>());
    settle();
    QVERIFY(f.program->window<AboutWindow>());
    f.program->window<AboutWindow>()->endSplash();
    settle();
    QVERIFY(f.program->window<MainMenu>());
    pressCloseBox(f.program->window<MainMenu>());
    settle();
    QVERIFY(!f.program->window<MainMenu>());
    QVERIFY(f.program->window<BackgroundWindow>());
}

// The splash closes once the learner has dismissed the information message
// that was opened during the first 800 ms.
void TestStartup::splashTimerWaitsForTheInformationMessage()
{
    ProgramFixture f;
    f.program->start();
    // QPointer turns null when the window is deleted, which the final wait relies on.
    QPointer<AboutWindow> about = f.program->window<AboutWindow>();
    bool openWhileShown = false;
    // Runs while the message is open. It captures locals by reference, so showInformation() has to
    // be called within this function.
    f.notifier.whileShown = [&] {
        about->endSplash();
        // Gives a splash that closes too early the chance to do so before the check.
        QCoreApplication::processEvents();
        openWhileShown = about && about->isVisible() && !f.program->window<MainMenu>();
    };
    about->showInformation();
    // Fails too if the callback never ran, since the flag starts as false.
    QVERIFY(openWhileShown);
    QVERIFY(f.program->window<MainMenu>());
    WAIT_VERIFY(!about);
    QVERIFY(f.state().aboutShown);
}

// Supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
