#include "common/controls.h"

#include "common/design_label.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    auto* label = place(new DesignLabel(caption, parent), name, rect);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& rect, const QString& caption, const QFont& font)
{
    auto* button = place(new QPushButton(caption, parent), name, rect);
    button->setFont(font);
    return button;
}

void setTextColour(QWidget* control, const QColor& text)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    control->setPalette(palette);
}

void setBackColour(QWidget* control, const QColor& back)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::Base, back);
    control->setPalette(palette);
}
