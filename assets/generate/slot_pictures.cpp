// The picture slots' placeholders ("click here ..." with an arrow) and their highlighted
// forms (the mirrored arrow with "you've" and "clicked ..."). The drawing is 88 x 43 pixels
// in every size, centred on a mid-grey ground.
#include "artwork.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace assetgen {
namespace {

constexpr int kDrawingWidth = 88;
constexpr int kDrawingHeight = 43;
const QColor kGround(128, 128, 128);
const QColor kLettering(100, 45, 10);

// The arrow in the placeholder's arrangement: down from the upper left, then right.
QPainterPath arrowShaft() {
    QPainterPath shaft;
    shaft.moveTo(8, 5);
    shaft.lineTo(8, 17);
    shaft.quadTo(8, 26, 17, 26);
    shaft.lineTo(40, 26);
    return shaft;
}

QPolygonF arrowHead() {
    QPolygonF head;
    head << QPointF(40.5, 18.5) << QPointF(54.5, 26) << QPointF(40.5, 33.5);
    return head;
}

void drawArrow(QPainter& p) {
    const QPainterPath shaft = arrowShaft();
    const QPolygonF head = arrowHead();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 9.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shaft);
    p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 0, 0), 6.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(head);
    // White highlights along the lit edges.
    QPainterPath shine;
    shine.moveTo(6.6, 7);
    shine.lineTo(6.6, 17);
    shine.quadTo(6.6, 24.4, 15, 24.4);
    shine.lineTo(36, 24.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shine);
    p.drawLine(QPointF(42.5, 21.8), QPointF(49.5, 25.4));
}

void drawWord(QPainter& p, const QString& word, const QFont& font, double x, double baseline) {
    p.setFont(font);
    p.setPen(kLettering);
    p.drawText(QPointF(x, baseline), word);
}

QImage slotPicture(int width, int height, bool highlighted) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate((width - kDrawingWidth) / 2, (height - kDrawingHeight) / 2);
    p.setClipRect(0, 0, kDrawingWidth, kDrawingHeight);
    if (!highlighted) {
        drawArrow(p);
        const QString words = QStringLiteral("click here ...");
        drawWord(p, words, fittedFont(words, 71, 11), 16, 12);
        return image;
    }
    p.save();
    p.translate(kDrawingWidth, 0);
    p.scale(-1, 1);
    drawArrow(p);
    p.restore();
    const QString first = QStringLiteral("you've");
    const QString second = QStringLiteral("clicked ...");
    // Both words in one size: the size at which the longer one fits its place.
    const QFont font = fittedFont(second, 52, 11);
    drawWord(p, first, font, 3, 12);
    drawWord(p, second, font, 86 - QFontMetricsF(font).horizontalAdvance(second), 41.5);
    return image;
}

} // namespace

void makeSlotPictures(Output& out) {
    struct Slot {
        const char* name;
        int width;
        int height;
    };
    const Slot kinds[] = {{"UsualPic", 169, 55},
                          {"ColumnsPic", 161, 61},
                          {"BulletedPic", 165, 105},
                          {"MultiPic", 161, 51},
                          {"MultiPicLink", 89, 43}};
    for (const Slot& s : kinds) {
        const QString name = QString::fromLatin1(s.name);
        out.png(QStringLiteral("Click") + name, slotPicture(s.width, s.height, false));
        out.png(QStringLiteral("HighLite") + name, slotPicture(s.width, s.height, true));
    }
}

} // namespace assetgen
