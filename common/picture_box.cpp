#include "common/picture_box.h"

#include "common/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

Picture loadPicture(const QString& path)
{
    return std::make_shared<QSvgRenderer>(path);
}

PictureBox::PictureBox(QWidget* parent, const char* name, const QRect& rect, Picture picture)
    : QWidget(parent), picture_(std::move(picture))
{
    place(this, name, rect);
}

void PictureBox::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::setSingleBorder(bool on)
{
    border_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF inside = border_ ? QRectF(rect()).adjusted(1, 1, -1, -1) : QRectF(rect());
    if (picture_) {
        picture_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        picture_->render(&painter, inside);
    }
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
