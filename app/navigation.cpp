#include "app/navigation.h"

#include "app/main_menu.h"
#include "common/animated_button.h"
#include "common/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ControlChange::Kind;
using Role = ControlRole;

// What each target window gets when it is opened for an exercise.
const std::vector<ControlChange> intoExercise1 {
    { Role::exercise1Button, Kind::Disable },
    { Role::exerciseNumberLabel, Kind::Caption, QStringLiteral("1.") },
    { Role::suffixLabel, Kind::Show },
    { Role::suffixLabel, Kind::Caption, QStringLiteral("-hat/-het") },
};
const std::vector<ControlChange> intoExercise2 { { Role::exercise2Button, Kind::Disable },
    { Role::promptLabel, Kind::Show } };
const std::vector<ControlChange> intoExercise3 { { Role::exercise3Button, Kind::Disable },
    { Role::promptLabel, Kind::Show } };
const std::vector<ControlChange> intoExercise5 { { Role::exercise5Button, Kind::Disable } };
// From exercise 1 the sign-question window gets its header from the opener.
const std::vector<ControlChange> intoExercise2FromExercise1 {
    { Role::exercise2Button, Kind::Disable },
    { Role::taskLabel, Kind::Caption, QStringLiteral("2. Answer the question according to the signs.") },
};
const std::vector<ControlChange> intoExercise3FromExercise1 {
    { Role::exercise3Button, Kind::Disable },
    { Role::taskLabel, Kind::Caption, QStringLiteral("3. Put in the missing word or suffix.") },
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
        { WindowId::alap, 1, WindowId::h10d1, intoExercise1 },
        { WindowId::alap, 2, WindowId::h10d4, intoExercise2 },
        { WindowId::alap, 3, WindowId::h10d4, intoExercise3 },
        { WindowId::alap, 5, WindowId::d5, intoExercise5 },
        { WindowId::h10d1, 2, WindowId::h10d4, intoExercise2FromExercise1 },
        { WindowId::h10d1, 3, WindowId::h10d4, intoExercise3FromExercise1 },
        { WindowId::h10d1, 5, WindowId::d5, intoExercise5 },
        { WindowId::h10d4, 1, WindowId::h10d1, intoExercise1 },
        { WindowId::h10d4, 5, WindowId::d5, intoExercise5 },
        { WindowId::d5, 1, WindowId::h10d1, intoExercise1 },
        { WindowId::d5, 2, WindowId::h10d4, intoExercise2 },
        { WindowId::d5, 3, WindowId::h10d4, intoExercise3 },
        { WindowId::h10d1, std::nullopt, WindowId::alap, {} },
        { WindowId::h10d4, std::nullopt, WindowId::alap, {} },
        { WindowId::d5, std::nullopt, WindowId::alap, {} },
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

QAbstractButton* navigationButton(const NavigationRow& row, Form* source)
{
    QAbstractButton* button = nullptr;
    if (auto* menu = qobject_cast<MainMenu*>(source); menu && row.exerciseNo)
        button = menu->exerciseButton(*row.exerciseNo);
    else if (auto* exercise = qobject_cast<ExerciseWindow*>(source))
        button = row.exerciseNo ? exercise->jumpButton(*row.exerciseNo) : exercise->exitButton_;
    if (!button) {
        qFatal("Navigation: %s has no button for %s", qPrintable(source->objectName()),
            row.exerciseNo ? qPrintable(QStringLiteral("exercise %1").arg(*row.exerciseNo)) : "Exit");
    }
    return button;
}

QWidget* changedControl(const ControlChange& change, Form* target)
{
    auto* exercise = qobject_cast<ExerciseWindow*>(target);
    QWidget* control = exercise ? exercise->control(change.control) : nullptr;
    if (!control)
        qFatal("Navigation: %s has no control in role %d", qPrintable(target->objectName()), int(change.control));
    return control;
}

void applyChanges(Form* target, const std::vector<ControlChange>& changes)
{
    for (const ControlChange& change : changes) {
        QWidget* control = changedControl(change, target);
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
