#include "common/animated_button.h"
#include "common/controls.h"
#include "common/design_label.h"
#include "exercises/exercise_window.h"
#include "program_fixture.h"
#include "window_controls.h"
#include "windows.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using Role = ControlRole;

namespace {

// Names the shown controls of a window whose text does not fit them.
QStringList clippedControls(const QWidget* window)
{
    QStringList clipped;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || dynamic_cast<const AnimatedButton*>(button))
            continue;
        const qreal needed = QFontMetricsF(button->font()).horizontalAdvance(shownCaption(button->text()));
        if (needed > button->width() - 4)
            clipped << button->objectName();
    }
    for (const QLabel* shown : window->findChildren<QLabel*>()) {
        // DesignLabel has no meta-object of its own: findChildren would hand out every QLabel.
        const auto* label = dynamic_cast<const DesignLabel*>(shown);
        if (!label || !label->isVisible())
            continue;
        const QFontMetricsF metrics(label->drawnFont());
        const QStringList lines = label->wrappedLines();
        bool fits
            = qreal(lines.size() - 1) * metrics.lineSpacing() + metrics.height() <= label->contentsRect().height() + 1;
        for (const QString& line : lines)
            fits = fits && metrics.horizontalAdvance(line) <= label->contentsRect().width() + 0.5;
        if (!fits)
            clipped << label->objectName();
    }
    return clipped;
}

}  // namespace

// Every window with all its controls shown, as the learner sees it at the
// scale of the screen (QT_SCALE_FACTOR): nothing outside the window, no caption
// cut off.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();
};

void TestLayout::everyWindow_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("menu") << 0;
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 5") << 5;
    QTest::addRow("About") << -1;
}

void TestLayout::everyWindow()
{
    QFETCH(int, exercise);
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    QVERIFY(window);
    if (auto* exerciseWindow = qobject_cast<ExerciseWindow*>(window)) {
        // The key table is the widest line of every exercise window.
        QTest::mouseClick(buttonOf(exerciseWindow, Role::keyTableButton), Qt::LeftButton);
        QTest::mouseClick(buttonOf(exerciseWindow, Role::startButton), Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(controlsOutsideClient(window), QStringList());
    QCOMPARE(clippedControls(window), QStringList());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
