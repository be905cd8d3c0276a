#pragma once

#include <QWidget>

class QMenuBar;

// A fixed-layout window: an optional menu bar above a client area whose controls
// stand at their design places. The client area has the design size, grown where
// needed so that every control it shows lies wholly inside it.
class Form : public QWidget {
public:
    Form(const char* name, const QSize& designSize, Qt::WindowFlags flags = Qt::Window);

    // The parent of the window's controls.
    QWidget* client() const { return client_; }

    // The window's menu bar, made on first use.
    QMenuBar* menuBar();

protected:
    // Each window's constructor calls this once its controls are built: the
    // client area grows to hold every shown control and the window takes its size.
    void finishDesign();

private:
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QSize designSize_;
};
