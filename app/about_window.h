#pragma once

#include "common/form.h"
#include "common/picture_box.h"

class BevelPanel;
class Notifier;
class QLabel;
class QPushButton;
class QTimer;
struct ProgramState;

// The About window "sobre": the start-up splash, and later the About box that
// the menu opens. aboutShown tells the two forms apart. Each control keeps its
// short fixed objectName (Command1, Image1), by which the tests and screen
// readers find it.
class AboutWindow : public Form {
    Q_OBJECT
public:
    AboutWindow(ProgramState& state, Notifier& notifier);

    void load() override;
    // The form the menu's "&About..." gives: arrow pointer, "&OK" shown, no splash timer.
    void applyMenuForm();

    // The handlers of the two timers and of the two clickable controls.
    void endSplash();  // the splash timer: the menu, then the splash closes
    void nextFrame();  // the frame timer: the animated picture's next frame
    void showInformation();  // the information picture
    void closeAboutBox();  // "&OK"

signals:
    // The splash timer asks for the menu just before the splash closes.
    void menuRequested();
    // The window's first frame is on screen; what can wait for it runs now.
    void firstFrameDrawn();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void afterFirstFrame();
    // What the window shows, as a screen reader is told it when the About
    // box opens.
    QString spokenTexts() const;

    ProgramState& state_;
    Notifier& notifier_;

    BevelPanel* contentPanel_;
    BevelPanel* titlePanel_;
    QLabel* subtitleLabel_;
    QLabel* textbookLabel_;
    QLabel* imprintLabel_;
    PictureBox* animatedPicture_;
    PictureBox* informationPicture_;
    QLabel* informationInvitationLabel_;
    QPushButton* closeButton_;
    // The animated picture's three frames, kept hidden: the frame timer puts
    // their pictures on it in turn.
    PictureBox* frame1Picture_;
    PictureBox* frame2Picture_;
    PictureBox* frame3Picture_;
    QTimer* splashTimer_;
    QTimer* frameTimer_;

    bool informationOpen_ = false;
    bool textsTold_ = false;
    bool firstFrameDrawn_ = false;
    // The hourglass waits for the splash's first frame: loading a pointer
    // from the cursor theme would hold the first frame back.
    bool waitCursorDue_ = true;
    bool splashEndDue_ = false;
};
