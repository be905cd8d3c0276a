/*
 * Checks how a window is centred on its screen and kept on top of others, on real widgets. The
 * on-top checks read the window flag and the visibility, not the stacking the window manager
 * gives. Each test builds its own window, so none depends on another having run.
 */
#include "common/placement.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void centreFormCentresOnScreen_data();
    void centreFormCentresOnScreen();
    void topmostBeforeShowOnlySetsTheFlag();
    void topmostOnShownWindowKeepsItShownInPlace();
    void onTopItemTogglesCheckAndPlacement();
};

void TestPlacement::centreFormCentresOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("menu") << QSize(399, 461);
    QTest::addRow("odd sizes") << QSize(363, 227);
    // The expected corner goes negative here: on a 1920 x 1080 screen it is (-540, -460), so the
    // window overhangs evenly and is not clamped to the edge.
    QTest::addRow("larger than the screen") << QSize(3000, 2000);
}

void TestPlacement::centreFormCentresOnScreen()
{
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size);
    // Starts off centre, so that a call that moved nothing would fail.
    window.move(5, 7);
    centreForm(&window);
    // The full screen, not the available area: a task bar does not shift the centre.
    const QRect screen = window.screen()->geometry();
    const QPoint expected(
        screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2);
    QCOMPARE(window.pos(), expected);
    QCOMPARE(window.size(), size);
}

void TestPlacement::topmostBeforeShowOnlySetsTheFlag()
{
    QWidget window;
    setTopmost(&window, true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.isVisible());
}

void TestPlacement::topmostOnShownWindowKeepsItShownInPlace()
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt hides a shown window when its flags change, so visibility and geometry are both checked
    // after each switch.
    setTopmost(&window, true);
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), QRect(100, 80, 300, 200));
    setTopmost(&window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), QRect(100, 80, 300, 200));
}

void TestPlacement::onTopItemTogglesCheckAndPlacement()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QMenuBar(&window);
    layout->setMenuBar(bar);
    QAction* item = addOnTopMenu(bar, &window);
    QCOMPARE(item->text(), "On&Top");
    QCOMPARE(bar->actions().first()->text(), "&Options");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!item->isChecked());

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());

    // The second trigger must undo both the check mark and the flag.
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
