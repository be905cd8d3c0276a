#pragma once

#include "common/picture_box.h"

#include <QPushButton>
#include <QTimer>
#include <vector>

// A push button that plays a short loop of small pictures beside its caption.
class AnimatedButton : public QPushButton {
    Q_OBJECT
public:
    AnimatedButton(
        QWidget* parent, const char* name, const QRect& rect, const QString& caption, std::vector<Picture> frames);

    std::size_t currentFrame() const { return current_; }
    void nextFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::vector<Picture> frames_;
    std::size_t current_ = 0;
    QTimer timer_;
};
