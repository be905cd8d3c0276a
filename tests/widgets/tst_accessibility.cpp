#include "common/accessibility.h"

#include <QAccessible>
#include <QLineEdit>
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
    default:
        return std::make_unique<QAccessibleEvent>(object, type);
    }
}

}  // namespace

// What of a window's changes reaches screen readers: everything about a
// window on screen, and of a window not yet shown only its controls' coming
// and going, never the hundreds of text, name and state changes of its
// building.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void changesReachScreenReadersOnceTheWindowShows_data();
    void changesReachScreenReadersOnceTheWindowShows();
};

void TestAccessibility::changesReachScreenReadersOnceTheWindowShows_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("aboutTheWindow");
    QTest::addColumn<QAccessible::Event>("event");
    QTest::addColumn<bool>("reaches");
    const QAccessible::Event changes[] = { QAccessible::NameChanged, QAccessible::DescriptionChanged,
        QAccessible::StateChanged, QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextCaretMoved,
        QAccessible::ObjectHide };
    for (QAccessible::Event change : changes) {
        QTest::addRow("a control's change %x in a hidden window", change) << false << false << change << false;
        QTest::addRow("a control's change %x in a shown window", change) << true << false << change << true;
        QTest::addRow("the hidden window's change %x", change) << false << true << change << true;
    }
    for (QAccessible::Event structural : { QAccessible::ObjectCreated, QAccessible::ObjectDestroyed,
             QAccessible::ObjectShow, QAccessible::Focus, QAccessible::ParentChanged })
        QTest::addRow("a control's event %x in a hidden window", structural) << false << false << structural << true;
}

void TestAccessibility::changesReachScreenReadersOnceTheWindowShows()
{
    QFETCH(bool, shown);
    QFETCH(bool, aboutTheWindow);
    QFETCH(QAccessible::Event, event);
    QFETCH(bool, reaches);
    QWidget window;
    auto* box = new QLineEdit(&window);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const auto change = makeEvent(aboutTheWindow ? static_cast<QObject*>(&window) : box, event);
    QCOMPARE(reachesScreenReaders(*change), reaches);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
