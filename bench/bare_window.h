#pragma once

#include "common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

// The About window's design size.
inline QSize bareWindowSize()
{
    return twipsSize(5445, 3405);
}

// The yardstick of the benchmark: a plain window with what the start-up splash
// has of its own (the About window in its start-up form: its flags with
// stays-on-top, its design size, its title), shown the way the splash is shown.
inline std::unique_ptr<QWidget> makeBareWindow()
{
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    window->setWindowTitle(QStringLiteral("  About Vemsa!"));
    window->setFixedSize(bareWindowSize());
    return window;
}

// Centred on its screen, then shown, as centreForm() and load() do it.
inline void showBareWindow(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize size = window.frameGeometry().size();
        window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
    window.show();
}
