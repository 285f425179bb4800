// The credits window's pictures: a cartoon of a cheerful crow on a fence post on a sunny
// day, and a pointing hand.
#include "artwork.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The shared dark line colour for the crow and the hand.
const QColor kDark(25, 25, 35);

// Paints the whole 160 x 120 backdrop, so it must run before the fence and the crow, which are
// painted over it.
void sunnyDay(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, QColor(95, 170, 245));
    sky.setColorAt(1, QColor(200, 232, 255));
    p.fillRect(0, 0, 160, 120, sky);
    // A smiling sun with its rays.
    const QPointF sun(134, 24);
    p.setPen(QPen(QColor(255, 200, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 12; ++k) {
        // Twelve rays, 30 degrees apart, running from radius 16 to 21. That leaves a 3-pixel gap
        // outside the 13-pixel sun disc drawn after them.
        const double a = k * std::numbers::pi / 6;
        p.drawLine(sun + QPointF(16 * std::cos(a), 16 * std::sin(a)),
                   sun + QPointF(21 * std::cos(a), 21 * std::sin(a)));
    }
    // The gradient's centre is shifted up and left, so the brightest spot sits off-centre, like a
    // highlight.
    QRadialGradient glow(sun - QPointF(4, 4), 16);
    glow.setColorAt(0, QColor(255, 250, 170));
    glow.setColorAt(1, QColor(255, 205, 40));
    p.setPen(QPen(QColor(230, 150, 20), 1.2));
    p.setBrush(glow);
    p.drawEllipse(sun, 13, 13);
    p.setPen(QPen(QColor(150, 80, 10), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPoint(sun + QPointF(-4, -3));
    p.drawPoint(sun + QPointF(4, -3));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock.
    // Starting at 200 and sweeping 140 covers the lower part of the box: the smile.
    p.drawArc(QRectF(sun.x() - 6, sun.y() - 4, 12, 9), 200 * 16, 140 * 16);
    // A cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    // Four overlapping ellipses merge into a single cloud shape. The pen is already off, so they
    // show no seams.
    for (const QPointF c : {QPointF(22, 20), QPointF(32, 15), QPointF(43, 20), QPointF(33, 23)})
        p.drawEllipse(c, 9, 7);
    // Rolling hills.
    QPainterPath far;
    // Each hill is closed through the bottom corners, so it fills everything below its crest.
    far.moveTo(0, 78);
    far.cubicTo(40, 58, 80, 66, 110, 74);
    far.cubicTo(130, 79, 150, 70, 160, 68);
    far.lineTo(160, 120);
    far.lineTo(0, 120);
    p.setBrush(QColor(120, 195, 95));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 96);
    near.cubicTo(50, 84, 110, 88, 160, 98);
    near.lineTo(160, 120);
    near.lineTo(0, 120);
    p.setBrush(QColor(75, 165, 60));
    p.drawPath(near);
    // A fixed seed scatters the same 14 flowers on every run, within x 70..156 and y 100..117 on
    // the near hill. Odd i gives yellow and even i gives white.
    Random random(77);
    for (int i = 0; i < 14; ++i) {
        const QPointF f(random.range(70, 156), random.range(100, 117));
        p.setBrush(i % 2 ? QColor(255, 240, 90) : QColor(255, 255, 255));
        p.drawEllipse(f, 1.6, 1.6);
    }
}

void fence(QPainter& p) {
    p.setPen(QPen(QColor(90, 55, 25), 1.2));
    p.setBrush(QColor(165, 110, 60));
    // The rails are drawn before the post. The post covers x 36..56, which hides the rails' left
    // ends behind it, and its lighter ellipse caps the top at y 69..75.
    p.drawRect(QRectF(50, 90, 110, 5));
    p.drawRect(QRectF(50, 104, 110, 5));
    for (const double x : {92.0, 130.0})
        p.drawRect(QRectF(x, 84, 8, 36));
    QLinearGradient wood(36, 0, 56, 0);
    wood.setColorAt(0, QColor(190, 130, 70));
    wood.setColorAt(1, QColor(130, 80, 35));
    p.setBrush(wood);
    p.drawRect(QRectF(36, 72, 20, 48));
    p.setBrush(QColor(205, 150, 90));
    p.drawEllipse(QRectF(36, 69, 20, 6));
}

void crow(QPainter& p) {
    const QColor feathers(35, 35, 50);
    // The legs come first so the body, whose ellipse reaches down to y 65, covers their upper
    // ends. They end at y 71, on the post's cap.
    p.setPen(QPen(QColor(240, 150, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 62), QPointF(42, 71));
    p.drawLine(QPointF(50, 62), QPointF(50, 71));
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(feathers);
    QPolygonF tail;
    tail << QPointF(31, 52) << QPointF(14, 60) << QPointF(17, 66) << QPointF(33, 62);
    // The tail goes in before the body so the body overlaps its root.
    p.drawPolygon(tail);
    QRadialGradient sheen(QPointF(44, 48), 18);
    sheen.setColorAt(0, QColor(70, 75, 115));
    sheen.setColorAt(1, feathers);
    p.setBrush(sheen);
    p.drawEllipse(QPointF(45, 53), 16, 12);
    p.drawEllipse(QPointF(60, 38), 11, 10);
    // Tuft on the head.
    p.setPen(QPen(feathers, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 28.5), QPointF(55, 23));
    p.drawLine(QPointF(61, 28.5), QPointF(61, 22));
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(QColor(20, 20, 30));
    // A darker ellipse over the body's left half reads as the folded wing.
    p.drawEllipse(QPointF(42, 53), 10, 7);
    // Beak, open in a grin.
    QPolygonF upper;
    upper << QPointF(67, 35) << QPointF(82, 40) << QPointF(68, 42);
    QPolygonF lower;
    lower << QPointF(68, 42) << QPointF(79, 43) << QPointF(67, 47);
    p.setPen(QPen(QColor(160, 90, 10), 1.0));
    p.setBrush(QColor(255, 185, 40));
    // The lower beak is drawn first so the upper one overlaps it where they meet at (68, 42).
    p.drawPolygon(lower);
    p.drawPolygon(upper);
    p.setPen(QPen(QColor(230, 90, 90), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(58, 40, 10, 8), 200 * 16, 150 * 16);
    // A bright eye.
    p.setPen(QPen(kDark, 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(63, 35), 3.8, 4.2);
    p.setBrush(kDark);
    // The pupil sits 1.2 to the right of the eye's centre, looking towards the beak, and the small
    // white dot above it is the glint.
    p.drawEllipse(QPointF(64.2, 35.5), 1.9, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(63.6, 34.6), 0.7, 0.7);
}

// Composes the scene back to front: background, fence, then the crow on top of the post.
QImage photo() {
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sunnyDay(p);
    fence(p);
    crow(p);
    return image;
}

// A gloved right hand seen from the back, its index finger pointing up at the photo.
QImage hand() {
    // Painted in premultiplied ARGB with a transparent background, then converted to plain ARGB32
    // on return.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(9.5, 1.5, 6, 17), 3, 3);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(9.5, 12.5, 16, 14), 4.5, 4.5);
    // Uniting the finger and the fist gives one outline, with no line where the two shapes meet.
    shape = shape.united(fist);
    p.setPen(QPen(kDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    // The three folded fingers beside the pointing one.
    p.setPen(QPen(kDark, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 13), QPointF(15.5, 18.5));
    p.drawLine(QPointF(19, 13), QPointF(19, 17.5));
    p.drawLine(QPointF(22.4, 13), QPointF(22.4, 17.5));
    // The thumb folded across the front.
    p.setPen(QPen(kDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7.5, 18, 11, 5), 2.5, 2.5);
    p.setBrush(QColor(90, 150, 235));
    // The blue band across the bottom, y 26..31, is the cuff.
    p.drawRect(QRectF(10.5, 26, 14, 5));
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void makeCreditsPictures(Output& out) {
    out.png(QStringLiteral("Photo"), photo());
    out.png(QStringLiteral("Hand"), hand());
}

} // namespace assetgen
