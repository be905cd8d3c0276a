#pragma once

#include <QWidget>

class QMenuBar;
class QPlainTextEdit;
class QPushButton;

// A fixed-layout window: an optional menu bar above a client area whose controls
// stand at their design places. The client area has the design size, grown where
// needed so that every control it shows lies wholly inside it.
//
// Return and Enter click the focused button, or the default button when no
// button has the focus.
class Form : public QWidget {
public:
    Form(const char* name, const QSize& designSize, Qt::WindowFlags flags = Qt::Window);

    // The window's Load: runs once each time the window opens, after its
    // controls are built and before it is shown.
    virtual void load() { }

    // The parent of the window's controls.
    QWidget* client() const { return client_; }

    // The window's menu bar, made on first use.
    QMenuBar* menuBar();

    // The button that Enter clicks when no button has the focus; none with nullptr.
    void setDefaultButton(QPushButton* button);
    // A multi-line box takes Return itself; this hands Return and Enter in the
    // box to the window, while Ctrl+Return still starts a new line in it.
    void passEnterToWindow(QPlainTextEdit* box);

protected:
    // Each window's constructor calls this once its controls are built: the
    // client area grows to hold every shown control and the window takes its size.
    void finishDesign();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressEnter();

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QSize designSize_;
};
