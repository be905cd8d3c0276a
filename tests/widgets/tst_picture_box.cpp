#include "common/picture_box.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Pictures are read once, shared by the boxes that show them and drawn at the
// size and pixel ratio asked for.
class TestPictureBox : public QObject {
    Q_OBJECT
private slots:
    void onePictureForEveryBoxOfAResource();
    void pixmapFollowsSizeAndPixelRatio_data();
    void pixmapFollowsSizeAndPixelRatio();
};

void TestPictureBox::onePictureForEveryBoxOfAResource()
{
    const Picture first = loadPicture(":/pictures/information.svg");
    QCOMPARE(loadPicture(":/pictures/information.svg"), first);
    QVERIFY(loadPicture(":/pictures/vemsa.svg") != first);
    QVERIFY(first);
}

void TestPictureBox::pixmapFollowsSizeAndPixelRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("design size") << QSize(40, 33) << 1.0;
    QTest::newRow("scale 1.5") << QSize(40, 33) << 1.5;
    QTest::newRow("scale 2") << QSize(40, 33) << 2.0;
    QTest::newRow("another size") << QSize(24, 24) << 1.0;
    QTest::newRow("no room") << QSize(0, 24) << 1.0;
}

void TestPictureBox::pixmapFollowsSizeAndPixelRatio()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    // Drawing never leaves the painter without a device to draw on.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter")));
    const Picture picture = loadPicture(":/pictures/information.svg");
    picture->pixmap(QSize(7, 7), 1.0);
    const QPixmap& pixmap = picture->pixmap(size, ratio);
    if (size.isEmpty()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
    // The picture fills the pixmap: its middle is drawn.
    const QImage image = pixmap.toImage();
    QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
