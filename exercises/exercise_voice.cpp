#include "exercises/exercise_voice.h"

#include "common/announcer.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <utility>

namespace {

QString spokenHowToAnswer()
{
    //: Spoken to a screen reader after the task. %1 is the access key of Start, such as "Alt+S".
    return ExerciseVoice::tr("%1 starts; type each answer and press Enter.");
}

// A button's access key as a screen reader says it ("Alt+S"), and its caption
// without the "&".
QString spokenKey(const QPushButton* button)
{
    return QKeySequence::mnemonic(button->text()).toString(QKeySequence::NativeText);
}

QString spokenCaption(const QPushButton* button)
{
    return QString(button->text()).remove(QLatin1Char('&'));
}

}  // namespace

ExerciseVoice::ExerciseVoice(QWidget* window, std::function<std::vector<const QPushButton*>()> keyButtons)
    : QObject(window), window_(window), keyButtons_(std::move(keyButtons))
{
    window->installEventFilter(this);
}

void ExerciseVoice::say(const SpokenText& text)
{
    if (window_->isActiveWindow())
        Announcer::of(window_)->announce(text);
    else
        due_.add(text);
}

bool ExerciseVoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowActivate && !due_.isEmpty())
        Announcer::of(window_)->announce(std::exchange(due_, {}));
    return QObject::eventFilter(watched, event);
}

void ExerciseVoice::setTask(int exercise, const QString& task, const QString& howTo)
{
    exercise_ = exercise;
    task_ = task;
    howTo_ = howTo.isEmpty() ? spokenHowToAnswer() : howTo;
}

QString ExerciseVoice::task() const
{
    //: Spoken to a screen reader as an exercise window opens and on F1. %1 is the exercise's number, %2 its task,
    //: %3 how to work through it.
    const QString task = tr("Exercise %1: %2 %3").arg(exercise_).arg(task_, howTo_.arg(startKey()));
    return task + QLatin1Char(' ') + accessKeys();
}

QString ExerciseVoice::startKey() const
{
    return spokenKey(keyButtons_().front());
}

QString ExerciseVoice::accessKeys() const
{
    QStringList keys;
    for (const QPushButton* button : keyButtons_()) {
        if (button && button->isVisibleTo(window_) && !spokenKey(button).isEmpty())
            //: Spoken to a screen reader. %1 is an access key such as "Alt+S", %2 the caption of its button.
            keys << tr("%1 %2").arg(spokenKey(button), spokenCaption(button));
    }
    //: Spoken to a screen reader as the last of the window's keys.
    keys << tr("Escape back to where you type");
    //: Spoken to a screen reader after the task. %1 is the list of the window's keys with their buttons.
    return tr("Keys: %1. F1 says this again.").arg(keys.join(QStringLiteral(", ")));
}

// One utterance in the interface's voice after the item: each utterance of its
// own costs the learner the word "notification" besides, and the box reads its
// text in its own language as the learner moves in it.
SpokenText ExerciseVoice::itemWith(const QString& boxText) const
{
    SpokenText spoken = item_;
    const QString held = boxText.trimmed();
    if (!held.isEmpty())
        //: Spoken to a screen reader after a new item. %1 is what the answer box already holds: Hungarian.
        spoken.add(tr("Already in the box: %1.").arg(held));
    return spoken;
}

void ExerciseVoice::tell(Heard heard, const QString& boxText)
{
    switch (heard) {
    case Heard::rightAnswer:
        //: Spoken to a screen reader after a right answer.
        say(tr("Right."));
        return;
    case Heard::rightAnswerComesAgain:
        //: Spoken to a screen reader after a right answer to an item answered wrong before, which is asked again
        //: later.
        say(tr("Right. It comes again later."));
        return;
    case Heard::task:
        say(task());
        return;
    case Heard::item:
        say(itemWith(boxText));
        return;
    case Heard::restartKey:
        //: Spoken to a screen reader at the end of a run. %1 is the access key of the Restart button, such as "Alt+R".
        say(tr("%1 restarts the exercise.").arg(startKey()));
        return;
    case Heard::warningBox:
    case Heard::messageBox:
        return;
    }
}
