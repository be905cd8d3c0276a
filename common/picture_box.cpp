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

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    picture_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    picture_->render(&painter, QRectF(rect()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
