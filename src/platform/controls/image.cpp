/*
 * Draws the picture scaled to fill the control, inset for the border when borderStyle is 1, and
 * raises Click for a left press and release inside it. Each setter stores its value and asks for a
 * repaint; setPictureFile goes through setPicture, so an empty path clears the picture.
 */
#include "platform/controls/image.h"

#include "platform/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

Image::Image(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void Image::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Image::setPictureFile(const QString& path) {
    pictureFile_ = path;
    setPicture(path.isEmpty() ? QPixmap() : readPicture(path));
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only style 1 has a border: the picture is inset 2 pixels a side (a 40 x 30 control draws it
    // in 36 x 26), and the sunken panel is drawn over the full rect afterwards.
    const int border = borderStyle_ == 1 ? 2 : 0;
    const QRect inside = rect().adjusted(border, border, -border, -border);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(inside, picture_);
    }
    if (border)
        qDrawWinPanel(&painter, rect(), palette(), true);
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && pressed_ &&
        rect().contains(event->position().toPoint())) {
        pressed_ = false;
        emit Click();
    }
}

void Image::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace platform
