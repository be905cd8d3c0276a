#pragma once

#include <QWidget>

// The background window "hatter": an empty light-grey window shown maximised
// behind the menu and the exercises for the whole run.
class BackgroundWindow : public QWidget {
    Q_OBJECT
public:
    BackgroundWindow();
};
