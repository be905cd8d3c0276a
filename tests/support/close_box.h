#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// The close box as the window manager works it: a close event that reaches the
// window from outside the program, so the widget sees it as spontaneous.
inline void pressCloseBox(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}
