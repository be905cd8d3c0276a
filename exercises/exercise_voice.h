#pragma once

#include "drills/spoken_text.h"
#include "exercises/reaction_speech.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QPushButton;
class QWidget;

// What an exercise window tells a screen reader without moving the focus:
// its task with its keys, the item, the answers' verdict and the end of a
// run. What is told while another window is active (a message box that has
// just closed, before the window manager has made this one active again)
// waits until the window is active.
class ExerciseVoice : public QObject {
    Q_OBJECT
public:
    // `keyButtons` gives the window's buttons whose keys the task names, Start
    // first; a null or hidden one is left out.
    ExerciseVoice(QWidget* window, std::function<std::vector<const QPushButton*>()> keyButtons);

    // Speaks a text: at once where the window is active, else as it becomes
    // active.
    void say(const SpokenText& text);

    // The window's task as a screen reader tells it, followed by the access
    // keys of the window's buttons: spoken as the window first becomes active,
    // again whenever it changes while the window is active, and on F1. It is
    // not the window's description, which a screen reader reads again each
    // time the window becomes active, after every message box.
    // The keys are those of the moment it is told: a run's end makes Start
    // "&Restart", and exercise 3 after 2 makes it "&Start" again. `howTo` says
    // how to work through the exercise, "%1" standing for Start's key; where
    // it is empty, as in exercises 1 to 3, each answer is typed and Enter
    // pressed.
    void setTask(int exercise, const QString& task, const QString& howTo = {});
    QString task() const;

    // What the answer box is described with, which is told as the item is
    // drawn, with what the box holds then.
    void setItem(const SpokenText& item) { item_ = item; }
    const SpokenText& item() const { return item_; }

    // Tells one entry of what a reaction is heard as; `boxText` is what the
    // answer box holds, for the item. A box is shown, not told.
    void tell(Heard heard, const QString& boxText);

    // Start's key as a screen reader says it, such as "Alt+S".
    QString startKey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Keys: Alt+S Start, ..." for the buttons on show.
    QString accessKeys() const;
    SpokenText itemWith(const QString& boxText) const;

    QWidget* window_;
    std::function<std::vector<const QPushButton*>()> keyButtons_;
    int exercise_ = 0;
    QString task_;
    QString howTo_;
    SpokenText item_;
    SpokenText due_;
};
