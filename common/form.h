#pragma once

#include <QSet>
#include <QWidget>

class QKeyEvent;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QShortcutEvent;

// A fixed-layout window: an optional menu bar above a client area whose controls
// stand at their design places. The client area has the design size, grown where
// needed so that every control it shows lies wholly inside it.
//
// Return and Enter click the focused button, or the default button when no
// button has the focus; in every box of the window they write nothing. A
// button's access key clicks it at once; where a button and the menu bar share
// one ("S&olution" and "&Options"), it clicks the button. An Alt chord never
// types into a box, also where its button is disabled or there is none.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const char* name, const QSize& designSize, Qt::WindowFlags flags = Qt::Window);

    // Runs once each time the window opens, after its
    // controls are built and before it is shown.
    virtual void load() { }

    // The parent of the window's controls.
    QWidget* client() const { return client_; }

    // The window's menu bar, made on first use.
    QMenuBar* menuBar();

    // The button that Enter clicks when no button has the focus; none with nullptr.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    // Ctrl+Return starts a new line in this multi-line box; in every other box
    // it counts as Enter.
    void allowLineBreaks(QPlainTextEdit* box);

    // Alt held with a key, as an access key is pressed; AltGr, which types
    // letters, is not Alt (under Windows it comes as Ctrl+Alt).
    static bool isAltChord(const QKeyEvent& key);

protected:
    // Each window's constructor calls this once its controls are built: the
    // client area grows to hold every shown control and the window takes its size.
    void finishDesign();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window does not close while one of its message boxes is open.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static bool typesAltChord(const QKeyEvent& key);
    bool keepsAltFromTheMenuBar(const QEvent& event);
    void pressEnter();
    bool clickForAccessKey(QObject* watched, const QShortcutEvent& shortcut);
    QPushButton* buttonFor(const QKeySequence& accessKey) const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QSet<const QObject*> lineBreakBoxes_;
    // An Alt chord has acted since Alt was last let go.
    bool altChordPressed_ = false;
    QSize designSize_;
};
