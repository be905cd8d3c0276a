// The bare counterpart of vemsa_startup_probe: a QApplication and one plain
// window like the splash, with the same first-frame probe linked in.

#include "bench/bare_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = makeBareWindow();
    showBareWindow(*window);
    return QApplication::exec();
}
