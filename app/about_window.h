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
// the menu opens. aboutShown tells the two forms apart.
class AboutWindow : public Form {
    Q_OBJECT
public:
    AboutWindow(ProgramState& state, Notifier& notifier);

    void load() override;
    // The form the menu's "&About..." gives: arrow pointer, "&OK" shown, no start-up timer.
    void applyMenuForm();

    // The handlers of the two timers and of the two clickable controls.
    void timer1Tick();
    void timer2Tick();
    void image2Click();
    void command1Click();

    BevelPanel* SSPanel1;
    BevelPanel* SSPanel2;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label4;
    PictureBox* Image1;
    PictureBox* Image2;
    QLabel* Label6;
    QPushButton* Command1;
    PictureBox* Image3;
    PictureBox* Image4;
    PictureBox* Image5;
    QTimer* Timer1;
    QTimer* Timer2;

signals:
    // Timer1 asks for the menu just before the splash closes.
    void menuRequested();
    // The window's first frame is on screen; what can wait for it runs now.
    void firstFrameDrawn();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ProgramState& state_;
    Notifier& notifier_;
    bool informationOpen_ = false;
    void afterFirstFrame();

    bool firstFrameDrawn_ = false;
    // The hourglass waits for the splash's first frame: loading a pointer
    // from the cursor theme would hold the first frame back.
    bool waitCursorDue_ = true;
    bool startupDue_ = false;
};
