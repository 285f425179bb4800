/*
 * Paints the background colour, then the picture unscaled from the top-left, then the optional
 * sunken border. Each press, release and move is reported with its button and modifier codes, and
 * its position through scaled(). A left press followed by a left release inside the box also
 * raises Click, after MouseUp.
 */
#include "platform/controls/picturebox.h"

#include "platform/controls/colour.h"
#include "platform/controls/mouse.h"
#include "platform/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void PictureBox::setBackColor(std::int32_t colour) {
    backColor_ = colour;
    update();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setPictureFile(const QString& path) {
    pictureFile_ = path;
    setPicture(path.isEmpty() ? QPixmap() : readPicture(path));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colorFromBgr(backColor_));
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    if (borderStyle_ == 1)
        qDrawWinPanel(&painter, rect(), palette(), true);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    const QPointF p = event->position();
    emit MouseDown(mouseButtons(event->button()), shiftKeys(event->modifiers()), scaled(p.x()),
                   scaled(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit MouseUp(mouseButtons(event->button()), shiftKeys(event->modifiers()), scaled(p.x()),
                 scaled(p.y()));
    // A release outside the box raises no Click; pressed_ then stays set until the next press
    // resets it.
    if (event->button() == Qt::LeftButton && pressed_ && rect().contains(p.toPoint())) {
        pressed_ = false;
        emit Click();
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // A move reports all buttons held, not the one that changed. With mouse tracking on, it also
    // comes with none held, giving 0.
    emit MouseMove(mouseButtons(event->buttons()), shiftKeys(event->modifiers()), scaled(p.x()),
                   scaled(p.y()));
}

} // namespace platform
