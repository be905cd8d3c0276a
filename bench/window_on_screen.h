#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <thread>

// Waits, ten seconds at most, until the window is on screen; false where it
// never came. Qt alone: the probes that measure memory link no Qt Test.
inline bool waitUntilOnScreen(const QWidget& window)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
