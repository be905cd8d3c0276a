#pragma once

#include "common/one_line_text_box.h"
#include "common/picture_box.h"
#include "exercises/exercise_window.h"
#include "exercises/gap_text/gap_text_tables.h"
#include "exercises/sign_questions/sign_tables.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>

// How the tests reach a window's controls: an exercise window's by their role
// where navigation has them, the rest by their fixed objectNames (an exercise
// window's own controls, the numbered controls, the menu items, the main
// menu's and the About window's controls). A control that is missing, or of
// another class, stops the test with its name: the window or the test is at
// fault.

template <class Control = QWidget> Control* controlOf(const QWidget* window, ControlRole role)
{
    const auto* exercise = qobject_cast<const ExerciseWindow*>(window);
    auto* control = exercise ? qobject_cast<Control*>(exercise->control(role)) : nullptr;
    if (!control) {
        qFatal("%s has no %s in role %d", qPrintable(window->objectName()), Control::staticMetaObject.className(),
            int(role));
    }
    return control;
}

inline QPushButton* buttonOf(const QWidget* window, ControlRole role)
{
    return controlOf<QPushButton>(window, role);
}

inline QLabel* labelOf(const QWidget* window, ControlRole role)
{
    return controlOf<QLabel>(window, role);
}

template <class Child = QWidget> Child* childNamed(const QObject* window, const QString& name)
{
    auto* child = window->findChild<Child*>(name);
    if (!child) {
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), Child::staticMetaObject.className(),
            qPrintable(name));
    }
    return child;
}

// The controls of the exercise windows that the tests reach by their fixed
// objectNames, which differ from window to window.
enum class NamedControl {
    startButton,
    solutionButton,
    helpButton,
    nextButton,
    plusInvitationLabel,
    plusButton,
    keyTableButton,
    keyTableLabel,
    logBox,
    sentenceHeadBox,
    sentenceTailBox,
    personBox,
};

// The objectName of the control in exercise 1's window (h10d1), the
// sign-question window (h10d4) and exercise 5's (d5); null where it has none.
inline const char* designedName(const QString& window, NamedControl control)
{
    const QStringList windows { "h10d1", "h10d4", "d5" };
    const qsizetype column = windows.indexOf(window);
    const auto names = [column](const char* modalForm, const char* signQuestions, const char* gapText) {
        return column < 0 ? nullptr : std::array { modalForm, signQuestions, gapText }[std::size_t(column)];
    };
    switch (control) {
    case NamedControl::startButton:
        return names("Command1", "Command1", "Command1");
    case NamedControl::solutionButton:
        return names("Command4", "Command8", "Command4");
    case NamedControl::helpButton:
        return names("Command12", "Command4", "Command9");
    case NamedControl::nextButton:
        return names("Command2", "Command2", "Command2");
    case NamedControl::plusInvitationLabel:
        return names("Label5", "Label1", nullptr);
    case NamedControl::plusButton:
        return names("Command9", "Plus", nullptr);
    case NamedControl::keyTableButton:
        return names("Command11", "Command9", "Command10");
    case NamedControl::keyTableLabel:
        return names("Label6", "Label5", "Label3");
    case NamedControl::logBox:
        return names("Text3", "Text4", nullptr);
    case NamedControl::sentenceHeadBox:
        return names(nullptr, "Text2", nullptr);
    case NamedControl::sentenceTailBox:
        return names(nullptr, "Text3", nullptr);
    case NamedControl::personBox:
        return names(nullptr, nullptr, "Combo1");
    }
    return nullptr;
}

template <class Control = QWidget> Control* controlOf(const QWidget* window, NamedControl control)
{
    const char* name = designedName(window->objectName(), control);
    if (!name)
        qFatal("%s has no control %d", qPrintable(window->objectName()), int(control));
    return childNamed<Control>(window, QString::fromLatin1(name));
}

inline QPushButton* buttonOf(const QWidget* window, NamedControl control)
{
    return controlOf<QPushButton>(window, control);
}

inline QLabel* labelOf(const QWidget* window, NamedControl control)
{
    return controlOf<QLabel>(window, control);
}

// An exercise window's "On&Top" item.
inline QAction* onTopItemOf(const QObject* window)
{
    return childNamed<QAction>(window, QStringLiteral("mnuOntop"));
}

// Gap 0 to 23 of exercise 5's text.
inline OneLineTextBox* gapBox(const QObject* window, int gap)
{
    return childNamed<OneLineTextBox>(window, QStringLiteral("Text1_%1").arg(gap));
}

inline QList<OneLineTextBox*> gapBoxes(const QObject* window)
{
    QList<OneLineTextBox*> gaps;
    for (int gap = 0; gap < int(gapCount); ++gap)
        gaps << gapBox(window, gap);
    return gaps;
}

// A fixed word of exercise 5's text: word 9 is a single-line box, the others
// are like the gaps.
inline QWidget* wordBox(const QObject* window, int word)
{
    return childNamed(window, QStringLiteral("Text2_%1").arg(word));
}

// A sign picture of exercises 2 and 3: the person signs 0 to 5, then the
// permission sign and the prohibition sign.
inline PictureBox* signPicture(const QObject* window, int sign)
{
    return childNamed<PictureBox>(window, QStringLiteral("Image1_%1").arg(sign));
}

inline QList<PictureBox*> signPictures(const QObject* window)
{
    QList<PictureBox*> pictures;
    for (int sign = 0; sign <= prohibitionSignPicture; ++sign)
        pictures << signPicture(window, sign);
    return pictures;
}

// The main menu's "&End", "&Help" and "&About...".
inline QPushButton* endButtonOf(const QObject* menu)
{
    return childNamed<QPushButton>(menu, QStringLiteral("Command1"));
}

inline QMenu* helpMenuOf(const QObject* menu)
{
    return childNamed<QMenu>(menu, QStringLiteral("mnuHelp"));
}

inline QAction* aboutItemOf(const QObject* menu)
{
    return childNamed<QAction>(menu, QStringLiteral("mnuabout"));
}

// The About window's "&OK", its animated picture with the frames 1 to 3 that
// the frame timer puts on it in turn, the information picture, and the splash
// timer.
inline QPushButton* okButtonOf(const QObject* about)
{
    return childNamed<QPushButton>(about, QStringLiteral("Command1"));
}

inline PictureBox* animatedPictureOf(const QObject* about)
{
    return childNamed<PictureBox>(about, QStringLiteral("Image1"));
}

inline PictureBox* framePictureOf(const QObject* about, int frame)
{
    return childNamed<PictureBox>(about, QStringLiteral("Image%1").arg(frame + 2));
}

inline QTimer* frameTimerOf(const QObject* about)
{
    return childNamed<QTimer>(about, QStringLiteral("Timer2"));
}

inline PictureBox* informationPictureOf(const QObject* about)
{
    return childNamed<PictureBox>(about, QStringLiteral("Image2"));
}

inline QTimer* splashTimerOf(const QObject* about)
{
    return childNamed<QTimer>(about, QStringLiteral("Timer1"));
}
