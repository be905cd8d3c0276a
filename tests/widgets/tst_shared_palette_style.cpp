#include "common/shared_palette_style.h"
#include "program_fixture.h"

#include <QImage>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

Q_DECLARE_METATYPE(WindowId)

namespace {

// Fusion, noting the palettes it is asked to draw with.
class PaletteRecordingStyle : public QProxyStyle {
public:
    PaletteRecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        note(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        note(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QSet<qint64> paletteKeys;

private:
    void note(const QStyleOption* option) const
    {
        if (option)
            paletteKeys.insert(option->palette.cacheKey());
    }
};

}  // namespace

// A window built again draws with the palettes of its last build, so that the
// style finds the pixmaps it keeps of buttons and frames instead of piling up
// new ones; and what is drawn is what the style draws without the sharing.
class TestSharedPaletteStyle : public QObject {
    Q_OBJECT
private slots:
    void rebuiltWindowDrawsWithTheSamePalettes_data();
    void rebuiltWindowDrawsWithTheSamePalettes();
    void drawsTheSamePixels_data();
    void drawsTheSamePixels();
    void coloursKeepTheirPaletteThroughManyBuilds();

private:
    // Opens the window, draws it and returns the picture; closes it again.
    QImage drawOnce(ProgramFixture& f, WindowId id);
};

QImage TestSharedPaletteStyle::drawOnce(ProgramFixture& f, WindowId id)
{
    QPointer<Form> window = f.program->show(id);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    const QImage picture = window->grab().toImage();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window ? QImage() : picture;
}

void TestSharedPaletteStyle::rebuiltWindowDrawsWithTheSamePalettes_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addRow("exercise 1") << WindowId::modalForm;
    QTest::addRow("exercises 2 and 3") << WindowId::signQuestions;
    QTest::addRow("exercise 5") << WindowId::gapText;
}

void TestSharedPaletteStyle::rebuiltWindowDrawsWithTheSamePalettes()
{
    QFETCH(WindowId, window);
    auto* recording = new PaletteRecordingStyle;
    QApplication::setStyle(new SharedPaletteStyle(recording));
    ProgramFixture f;
    f.openMenu();
    QVERIFY(!drawOnce(f, window).isNull());
    const QSet<qint64> firstBuild = recording->paletteKeys;
    recording->paletteKeys.clear();
    QVERIFY(!drawOnce(f, window).isNull());
    QVERIFY(!recording->paletteKeys.isEmpty());
    QVERIFY2(firstBuild.contains(recording->paletteKeys), "the second build drew with palettes of its own");
}

void TestSharedPaletteStyle::drawsTheSamePixels_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addRow("menu") << 0;
    QTest::addRow("About") << -1;
    QTest::addRow("exercise 1") << 1;
    QTest::addRow("exercise 2") << 2;
    QTest::addRow("exercise 3") << 3;
    QTest::addRow("exercise 5") << 5;
}

// The window as the menu opens it, an exercise with its own jump disabled and
// then started: enabled, disabled and focused controls alike.
QImage startedWindow(int exercise)
{
    ProgramFixture f;
    Form* window = f.openFromMenu(exercise);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    if (exercise > 0)
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
    return window->grab().toImage();
}

void TestSharedPaletteStyle::drawsTheSamePixels()
{
    QFETCH(int, exercise);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage plain = startedWindow(exercise);
    QApplication::setStyle(new SharedPaletteStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QImage shared = startedWindow(exercise);
    QVERIFY(!plain.isNull());
    QCOMPARE(shared, plain);
}

void TestSharedPaletteStyle::coloursKeepTheirPaletteThroughManyBuilds()
{
    SharedPalettes palettes;
    const auto build = [](const QColor& back) {
        // A palette made afresh, as each build of a window makes one.
        QPalette palette;
        palette.setColor(QPalette::Window, back);
        return palette;
    };
    const qint64 teal = palettes.shared(build(QColor(0x00, 0x80, 0x80))).cacheKey();
    const qint64 grey = palettes.shared(build(QColor(0x80, 0x80, 0x80))).cacheKey();
    QVERIFY(teal != grey);
    // Far more builds than the store remembers palettes of.
    for (int round = 0; round < 5000; ++round) {
        QCOMPARE(palettes.shared(build(QColor(0x00, 0x80, 0x80))).cacheKey(), teal);
        QCOMPARE(palettes.shared(build(QColor(0x80, 0x80, 0x80))).cacheKey(), grey);
    }
}

QTEST_MAIN(TestSharedPaletteStyle)
#include "tst_shared_palette_style.moc"
