#pragma once

#include <QLabel>

// A label that breaks its lines at spaces only, as the program's forms were
// designed: a word such as "(-hat/-het)" is never split at its hyphens. Its
// text stays whole for screen readers.
class DesignLabel : public QLabel {
public:
    DesignLabel(const QString& caption, QWidget* parent);

    // The lines the caption takes in the label's width.
    QStringList wrappedLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
