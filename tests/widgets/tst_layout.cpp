#include "app/translations.h"
#include "common/animated_button.h"
#include "common/bevel_panel.h"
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

// The width a button has for its caption: an animated button's picture takes
// a square at its left end.
qreal captionRoom(const QPushButton* button)
{
    const qreal room = button->width() - 4;
    return dynamic_cast<const AnimatedButton*>(button) ? room - button->height() : room;
}

// Whether a panel's caption, wrapped at its spaces, fits inside its frame.
bool fitsPanel(const BevelPanel* panel)
{
    const QRect inside = panel->contentsRect();
    // Room below without end, so that every line the caption needs counts.
    const QRect needed = QFontMetrics(panel->font())
                             .boundingRect(QRect(0, 0, inside.width(), 100 * inside.height()),
                                 int(panel->alignment()) | Qt::TextWordWrap, panel->text());
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

// Names the shown controls of a window whose text does not fit them.
QStringList clippedControls(const QWidget* window)
{
    QStringList clipped;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        const qreal needed = QFontMetricsF(button->font()).horizontalAdvance(shownCaption(button->text()));
        if (needed > captionRoom(button))
            clipped << button->objectName();
    }
    for (const QLabel* shown : window->findChildren<QLabel*>()) {
        const auto* panel = qobject_cast<const BevelPanel*>(shown);
        if (panel && panel->isVisible() && !fitsPanel(panel))
            clipped << panel->objectName();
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

// Where a label's lines of text stand in its parent, each as wide as its text
// and placed by the label's alignment.
QList<QRectF> textLines(const DesignLabel* label)
{
    const QFontMetricsF metrics(label->drawnFont());
    const QRectF inside = label->contentsRect().translated(label->pos());
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    QList<QRectF> lines;
    qreal top = inside.top();
    for (const QString& line : label->wrappedLines()) {
        const qreal width = metrics.horizontalAdvance(line);
        const qreal left = horizontal & Qt::AlignHCenter ? inside.center().x() - width / 2
            : horizontal & Qt::AlignRight                ? inside.right() - width
                                                         : inside.left();
        lines << QRectF(left, top, width, metrics.height());
        top += metrics.lineSpacing();
    }
    return lines;
}

// Names the shown labels whose text a control stacked above them hides in
// part ("label under control"): a caption may fit its own box and still run
// under its neighbour.
QStringList coveredLabels(const QWidget* window)
{
    QStringList covered;
    for (const QLabel* shown : window->findChildren<QLabel*>()) {
        const auto* label = dynamic_cast<const DesignLabel*>(shown);
        if (!label || !label->isVisible())
            continue;
        const QObjectList& siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (!above || !above->isVisible())
                continue;
            const QRectF area = QRectF(above->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
            const QList<QRectF> lines = textLines(label);
            if (std::any_of(lines.begin(), lines.end(), [&area](const QRectF& line) { return line.intersects(area); }))
                covered << label->objectName() + " under " + above->objectName();
        }
    }
    return covered;
}

}  // namespace

// Every window with all its controls shown, as the learner sees it at the
// scale of the screen (QT_SCALE_FACTOR) and in the language VEMSA_TEST_LANGUAGE
// names (none: English): nothing outside the window, no caption cut off or
// hidden under another control.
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
        QTest::mouseClick(buttonOf(exerciseWindow, NamedControl::keyTableButton), Qt::LeftButton);
        QTest::mouseClick(buttonOf(exerciseWindow, NamedControl::startButton), Qt::LeftButton);
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(controlsOutsideClient(window), QStringList());
    QCOMPARE(clippedControls(window), QStringList());
    QCOMPARE(coveredLabels(window), QStringList());
    // Start's other captions, which the end of a run and a switch between
    // exercises 2 and 3 give it.
    if (auto* exerciseWindow = qobject_cast<ExerciseWindow*>(window)) {
        const QPushButton* start = buttonOf(exerciseWindow, NamedControl::startButton);
        for (const char* caption : { "&Restart", "&Start&" }) {
            const QString shown = shownCaption(QCoreApplication::translate("ExerciseWindow", caption));
            QVERIFY2(QFontMetricsF(start->font()).horizontalAdvance(shown) <= captionRoom(start), qPrintable(shown));
        }
    }
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString language = qEnvironmentVariable("VEMSA_TEST_LANGUAGE");
    if (!language.isEmpty() && !installTranslations(application, language))
        qFatal("no translation of the language %s", qPrintable(language));
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_layout.moc"
