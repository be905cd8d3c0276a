#pragma once

#include <QLabel>

// A raised panel with a centred caption, font and colours, able to hold other
// controls placed relative to its top-left corner.
class BevelPanel : public QLabel {
    Q_OBJECT
public:
    BevelPanel(QWidget* parent, const char* name, const QRect& rect, const QString& caption = {});
};
