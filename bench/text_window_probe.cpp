// The second yardstick of the benchmark's memory: what a program that shows
// text needs at the least. A window with one label, one multi-line box and
// one button, one message box shown and closed, and one small SVG picture
// drawn; then it ends, and the benchmark reads its peak memory from outside.

#include "bench/window_on_screen.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// A sign like the program's own: a figure in a frame.
const char* const picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="42" height="43" viewBox="0 0 42 43">
<rect x="1" y="1" width="40" height="41" fill="#ffffff" stroke="#000000"/>
<circle cx="21" cy="12" r="5" fill="#800000"/>
<path d="M21 17 L21 30 M12 22 L30 22 M21 30 L14 40 M21 30 L28 40" stroke="#000000" stroke-width="2"/>
</svg>)";

QPixmap drawnPicture(const QSize& size)
{
    QSvgRenderer renderer { QByteArray(picture) };
    QPixmap drawn(size);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    return drawn;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Write the \"-hat/-het\" modal form of the verbs."));
    auto* box = new QPlainTextEdit(QStringLiteral(" sétál"));
    auto* button = new QPushButton(QStringLiteral("&Next"));
    auto* sign = new QLabel;
    sign->setPixmap(drawnPicture(QSize(42, 43)));
    for (QWidget* control : std::initializer_list<QWidget*> { label, box, button, sign })
        layout->addWidget(control);
    window.resize(614, 388);
    window.show();
    if (!waitUntilOnScreen(window)) {
        std::fputs("text_window_probe: the window never came on screen\n", stderr);
        return 1;
    }
    box->setFocus();
    // The message box is answered as soon as it is on screen.
    QTimer::singleShot(0, &application, [] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTimer::singleShot(100, shown, &QMessageBox::accept);
    });
    QMessageBox message(QMessageBox::Warning, QStringLiteral("  Vemsa!"),
        QStringLiteral("It's wrong. Try again. Pay attention to the spelling too."), QMessageBox::Ok, &window);
    message.exec();
    QCoreApplication::processEvents();
    return 0;
}
