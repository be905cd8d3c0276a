#include "program_fixture.h"

#include <QTest>

namespace {

// The controls of a window that can take the focus at this moment.
QStringList focusStops(const QWidget* window)
{
    QStringList stops;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)
            && control->focusProxy() == nullptr && !control->objectName().isEmpty())
            stops << control->objectName();
    }
    stops.sort();
    return stops;
}

// Presses Tab from the focused control until the focus comes back to it and
// names the controls it passed, in order; stops early after `bound` presses.
QStringList tabCycle(QWidget* window, int bound = 100)
{
    QStringList visited;
    const QWidget* first = QApplication::focusWidget();
    if (!first)
        return visited;
    visited << first->objectName();
    for (int press = 0; press < bound; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        const QWidget* now = QApplication::focusWidget();
        if (!now || now == first || now->window() != window)
            break;
        visited << now->objectName();
    }
    return visited;
}

QStringList sequence(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("%1_%2").arg(prefix).arg(i);
    return names;
}

QStringList without(QStringList names, const QString& name)
{
    names.removeOne(name);
    return names;
}

}  // namespace

// A learner without a mouse reaches every control of every window with Tab,
// in the designed order where the window has one.
class TestKeyboardReach : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
};

void TestKeyboardReach::tabReachesEveryControl_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("designedOrder");
    QTest::addRow("menu") << 0 << QStringList();
    QTest::addRow("About") << -1 << QStringList();
    QTest::addRow("exercise 1") << 1 << QStringList();
    // Start, Text2, Text1, Next, Exit, Help, 1, 2, 3, Text3, Plus, Char,
    // Solution, Text4, 5, less what is hidden or disabled when it opens.
    // The jump to the window's own exercise is disabled.
    const QStringList signOrder { "Command1", "Text2", "Text1", "Command2", "Command3", "Command4", "Command5",
        "Command6", "Command7", "Text3", "Plus", "Command9", "Command8", "Text4", "Command11" };
    QTest::addRow("exercise 2") << 2 << without(signOrder, "Command6");
    QTest::addRow("exercise 3") << 3 << without(signOrder, "Command7");
    // The gaps, then Start, Solution, 1, 2, 3, Exit, Next, Help, Char, the
    // first 14 fixed words, the person field and the last five fixed words.
    QStringList gapOrder = sequence("Text1", 0, 23);
    gapOrder << "Command1"
             << "Command4"
             << "Command5"
             << "Command6"
             << "Command7"
             << "Command3"
             << "Command2"
             << "Command9"
             << "Command10";
    gapOrder << sequence("Text2", 0, 13) << "Combo1" << sequence("Text2", 14, 18);
    QTest::addRow("exercise 5") << 5 << gapOrder;
}

void TestKeyboardReach::tabReachesEveryControl()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, designedOrder);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(window);
    QVERIFY(activate(window));
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);

    const QStringList cycle = tabCycle(window);
    QStringList reached = cycle;
    reached.sort();
    QCOMPARE(reached, focusStops(window));
    if (!designedOrder.isEmpty())
        QCOMPARE(cycle, designedOrder);
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboard_reach.moc"
