/*
 * Plays a loop of pictures on a push button. Each timer tick moves current_ on one frame and asks
 * for a repaint, and paintEvent draws that frame over the ordinary button. Hiding stops the timer
 * but leaves current_ alone, so the loop goes on from the same picture when shown again.
 */
#include "common/animated_button.h"

#include "common/controls.h"

#include <QPainter>

namespace {
constexpr int frameIntervalMs = 400;
}

AnimatedButton::AnimatedButton(
    QWidget* parent, const char* name, const QRect& rect, const QString& caption, std::vector<Picture> frames)
    : QPushButton(caption, parent), frames_(std::move(frames))
{
    place(this, name, rect);
    timer_.setInterval(frameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &AnimatedButton::nextFrame);
}

void AnimatedButton::nextFrame()
{
    if (frames_.empty())
        return;
    // Wraps to the first picture: with 3 frames, 2 becomes (2 + 1) % 3 = 0. The check above keeps
    // the divisor from being zero.
    current_ = (current_ + 1) % frames_.size();
    update();
}

void AnimatedButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (frames_.empty())
        return;
    // The picture stands in a square at the left end of the button.
    const int margin = 4;
    // A button 40 high gets a picture 32 by 32.
    const int side = height() - 2 * margin;
    QPainter painter(this);
    painter.drawPixmap(margin, margin, frames_[current_]->pixmap(QSize(side, side), devicePixelRatioF()));
}

// The loop plays only while the button can be seen.
void AnimatedButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    timer_.start();
}

void AnimatedButton::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QPushButton::hideEvent(event);
}
