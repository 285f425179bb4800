/*
 * Carries the BGR colour properties onto the palette roles QLabel draws with, and paints a bullet
 * label's disc in place of its text.
 */
#include "platform/controls/label.h"

#include "platform/controls/colour.h"

#include <QFontInfo>
#include <QPainter>

#include <cmath>

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void Label::setForeColor(std::int32_t colour) {
    foreColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colorFromBgr(colour));
    setPalette(p);
}

void Label::setBackColor(std::int32_t colour) {
    backColor_ = colour;
    // Any negative colour, as the default -1, stops the background being filled and leaves the
    // palette's Window colour as it was.
    if (colour < 0) {
        setAutoFillBackground(false);
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromBgr(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

BulletLabel::BulletLabel(QWidget* parent) : Label(parent) {}

QRectF BulletLabel::bulletRect() const {
    // Half the font's pixel size, rounded: 11 gives 5.5, so 6. The disc ends 1 pixel in from the
    // right edge, and the floor puts an odd pixel below it (height 13 gives top 3).
    const qreal across = std::round(QFontInfo(font()).pixelSize() / 2.0);
    return {width() - 1 - across, std::floor((height() - across) / 2), across, across};
}

void BulletLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawEllipse(bulletRect());
}

} // namespace platform
