#include "app/about_text.h"
#include "app/about_window.h"
#include "app/main_menu.h"
#include "program_fixture.h"
#include "windows.h"

#include <QApplication>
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
    void timer2CyclesThreeFrames();
    void timer2LeavesAnUnknownPictureAlone();
    void realTimer2AdvancesTheFrame();
    void image2ShowsTheInformationMessage();
    void clickOnImage2OpensTheMessage();
    void shownControlsLieInsideTheWindow();

private:
    std::unique_ptr<ProgramFixture> f;
    AboutWindow* openFromMenu();
};

void TestAboutWindow::init()
{
    f = std::make_unique<ProgramFixture>();
    f->program->start();
    f->program->window<AboutWindow>()->timer1Tick();
    QTRY_VERIFY(!f->program->window<AboutWindow>());
}

void TestAboutWindow::cleanup()
{
    f.reset();
}

AboutWindow* TestAboutWindow::openFromMenu()
{
    f->program->window<MainMenu>()->aboutAction_->trigger();
    return f->program->window<AboutWindow>();
}

void TestAboutWindow::menuFormShowsOkAndArrow()
{
    AboutWindow* about = openFromMenu();
    QVERIFY(about && about->isVisible());
    QVERIFY(about->Command1->isVisible());
    QVERIFY(about->Command1->isEnabled());
    // Drawn and settled: the start-up form's hourglass never comes.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCoreApplication::processEvents();
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!about->Timer1->isActive());
    QVERIFY(about->Timer2->isActive());
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestAboutWindow::menuFormLeavesTheMenuUsable()
{
    openFromMenu();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(f->program->window<MainMenu>()->isVisible());
    QVERIFY(f->program->window<MainMenu>()->isEnabled());
}

void TestAboutWindow::okClosesAndItOpensAgainInMenuForm()
{
    for (int round = 0; round < 3; ++round) {
        AboutWindow* about = openFromMenu();
        QVERIFY(about->Command1->isVisible());
        QTest::mouseClick(about->Command1, Qt::LeftButton);
        QTRY_VERIFY(!f->program->window<AboutWindow>());
        QCOMPARE(f->state().aboutShown, 1);
    }
}

void TestAboutWindow::timer2CyclesThreeFrames()
{
    AboutWindow* about = openFromMenu();
    QCOMPARE(about->Image1->picture(), about->Image3->picture());
    const Picture expected[]
        = { about->Image4->picture(), about->Image5->picture(), about->Image3->picture(), about->Image4->picture() };
    for (const Picture& next : expected) {
        about->timer2Tick();
        QCOMPARE(about->Image1->picture(), next);
    }
}

void TestAboutWindow::timer2LeavesAnUnknownPictureAlone()
{
    AboutWindow* about = openFromMenu();
    const Picture other = loadPicture(":/pictures/information.svg");
    about->Image1->setPicture(other);
    about->timer2Tick();
    QCOMPARE(about->Image1->picture(), other);
}

void TestAboutWindow::realTimer2AdvancesTheFrame()
{
    AboutWindow* about = openFromMenu();
    QTRY_COMPARE_WITH_TIMEOUT(about->Image1->picture(), about->Image4->picture(), 5000);
}

void TestAboutWindow::image2ShowsTheInformationMessage()
{
    openFromMenu()->image2Click();
    QCOMPARE(f->notifier.messages.size(), 1);
    const RecordingNotifier::Message& shown = f->notifier.messages.first();
    QCOMPARE(shown.text, aboutInformation());
    QCOMPARE(shown.style, MessageStyle::Information);
    QCOMPARE(shown.title, "About Vemsa!");
    QVERIFY(f->program->window<AboutWindow>());
}

void TestAboutWindow::clickOnImage2OpensTheMessage()
{
    AboutWindow* about = openFromMenu();
    QTest::mouseClick(about->Image2, Qt::LeftButton);
    QCOMPARE(f->notifier.messages.size(), 1);
}

void TestAboutWindow::shownControlsLieInsideTheWindow()
{
    AboutWindow* about = openFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(controlsOutsideClient(about), QStringList());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
