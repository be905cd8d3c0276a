#include "app/navigation.h"

#include "common/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

using Kind = ControlChange::Kind;

// What each target window gets when it is opened for an exercise.
const std::vector<ControlChange> intoExercise1 {
    { "Command10", Kind::Disable },
    { "Label7", Kind::Caption, QStringLiteral("1.") },
    { "Label3", Kind::Show },
    { "Label3", Kind::Caption, QStringLiteral("-hat/-het") },
};
const std::vector<ControlChange> intoExercise2 { { "Command6", Kind::Disable }, { "Label3", Kind::Show } };
const std::vector<ControlChange> intoExercise3 { { "Command7", Kind::Disable }, { "Label3", Kind::Show } };
const std::vector<ControlChange> intoExercise5 { { "Command11", Kind::Disable } };
// From exercise 1 the sign-question window gets its header from the opener.
const std::vector<ControlChange> intoExercise2FromExercise1 {
    { "Command6", Kind::Disable },
    { "Label2", Kind::Caption, QStringLiteral("2. Answer the question according to the signs.") },
};
const std::vector<ControlChange> intoExercise3FromExercise1 {
    { "Command7", Kind::Disable },
    { "Label2", Kind::Caption, QStringLiteral("3. Put in the missing word or suffix.") },
};

void setCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        setButtonCaption(button, caption);
}

}  // namespace

const std::vector<NavigationRow>& navigationTable()
{
    static const std::vector<NavigationRow> table {
        { WindowId::alap, "AniButton1", 1, WindowId::h10d1, intoExercise1 },
        { WindowId::alap, "AniPushButton1", 2, WindowId::h10d4, intoExercise2 },
        { WindowId::alap, "AniButton4", 3, WindowId::h10d4, intoExercise3 },
        { WindowId::alap, "AniPushButton3", 5, WindowId::d5, intoExercise5 },
        { WindowId::h10d1, "Command5", 2, WindowId::h10d4, intoExercise2FromExercise1 },
        { WindowId::h10d1, "Command6", 3, WindowId::h10d4, intoExercise3FromExercise1 },
        { WindowId::h10d1, "Command8", 5, WindowId::d5, intoExercise5 },
        { WindowId::h10d4, "Command5", 1, WindowId::h10d1, intoExercise1 },
        { WindowId::h10d4, "Command11", 5, WindowId::d5, intoExercise5 },
        { WindowId::d5, "Command5", 1, WindowId::h10d1, intoExercise1 },
        { WindowId::d5, "Command6", 2, WindowId::h10d4, intoExercise2 },
        { WindowId::d5, "Command7", 3, WindowId::h10d4, intoExercise3 },
        { WindowId::h10d1, "Command3", std::nullopt, WindowId::alap, {} },
        { WindowId::h10d4, "Command3", std::nullopt, WindowId::alap, {} },
        { WindowId::d5, "Command3", std::nullopt, WindowId::alap, {} },
    };
    return table;
}

const char* windowName(WindowId id)
{
    switch (id) {
    case WindowId::hatter:
        return "hatter";
    case WindowId::sobre:
        return "sobre";
    case WindowId::alap:
        return "alap";
    case WindowId::h10d1:
        return "h10d1";
    case WindowId::h10d4:
        return "h10d4";
    case WindowId::d5:
        return "d5";
    }
    Q_UNREACHABLE();
}

void applyChanges(QWidget* window, const std::vector<ControlChange>& changes)
{
    for (const ControlChange& change : changes) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(change.control));
        // A row that names no control of its target is a fault in the table:
        // it stops the program in every build rather than pass unnoticed.
        if (!control)
            qFatal("Navigation: %s has no control %s", qPrintable(window->objectName()), change.control);
        switch (change.kind) {
        case Kind::Disable:
            control->setEnabled(false);
            break;
        case Kind::Show:
            control->show();
            break;
        case Kind::Caption:
            setCaption(control, change.caption);
            break;
        }
    }
}
