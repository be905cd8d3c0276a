#pragma once

#include <QWidget>
#include <memory>

class QSvgRenderer;

// A picture of the program's resources, loaded once and shared by the boxes
// that show it. Two boxes show the same picture when they hold the same one.
using Picture = std::shared_ptr<QSvgRenderer>;

// Loads an SVG picture from the resources, for example ":/pictures/vemsa.svg".
Picture loadPicture(const QString& path);

// An image box: shows its picture stretched to the whole box, sharp at any scale.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const char* name, const QRect& rect, Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);
    // A thin black line around the picture.
    void setSingleBorder(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    bool border_ = false;
};
