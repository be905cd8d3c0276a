#pragma once

#include <QLabel>

// A label that breaks its lines at spaces only, as the program's forms were
// designed: a word such as "(-hat/-het)" is never split at its hyphens. Its
// text stays whole for screen readers.
//
// Where the face that stands in for the design's is wider, so that the caption
// would not fit its box, the label draws it a little narrower (down to 80 %),
// keeping its height and weight.
class DesignLabel : public QLabel {
    Q_OBJECT
public:
    DesignLabel(const QString& caption, QWidget* parent);

    // The font the caption is drawn in, and the lines it takes in the label.
    QFont drawnFont() const;
    QStringList wrappedLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption's font and lines for the text, font and size they were
    // worked out for: a repaint reuses them.
    struct Layout {
        QString text;
        QFont font;
        QSize size;
        QFont drawnFont;
        QStringList lines;
    };

    const Layout& layout() const;
    QFont fittingFont() const;
    QStringList linesIn(const QFont& font) const;
    bool fits(const QFont& font) const;

    mutable Layout layout_;
};
