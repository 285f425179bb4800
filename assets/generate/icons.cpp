// The window icon and the eight toolbar pictures, 32 x 32 with a transparent ground.
#include "artwork.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The dark outline colour shared by ink, edgedStroke and several drawings, so changing it
// recolours those edges together.
const QColor kInk(25, 25, 35);

// A QImage starts with undefined pixel data, so the fill to transparent is what gives every
// drawing its see-through ground.
QImage canvas() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Converts the premultiplied drawing format to plain ARGB, so the colours of half-transparent edge
// pixels are stored unscaled by their alpha.
void save(Output& out, const QString& name, const QImage& image) {
    out.png(name, image.convertToFormat(QImage::Format_ARGB32));
}

QPen ink(double width = 1.0) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A stroke with a dark edge: the dark pen first, the coloured one on top.
void edgedStroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width) {
    // The dark pen is 2.2 wider, leaving a 1.1-pixel rim on each side: for width 2.6 it is 4.8.
    // Drawn in the other order, the dark stroke would hide the coloured one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QImage projector() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Light beam first, so the lens sits on it.
    QPolygonF beam;
    beam << QPointF(27, 17.5) << QPointF(32, 12) << QPointF(32, 29) << QPointF(27, 22.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120, 170));
    p.drawPolygon(beam);
    // Film running from the reels into the body.
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    p.drawLine(QPointF(10, 14.5), QPointF(15, 8.5));
    p.drawLine(QPointF(16, 8.5), QPointF(21, 14.5));
    for (const QPointF centre : {QPointF(9.5, 8), QPointF(21.5, 8)}) {
        QRadialGradient metal(centre - QPointF(2, 2), 8);
        metal.setColorAt(0, QColor(170, 170, 185));
        metal.setColorAt(1, QColor(60, 60, 75));
        p.setPen(ink(1.0));
        p.setBrush(metal);
        p.drawEllipse(centre, 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 35, 45));
        for (int k = 0; k < 3; ++k) {
            // Three holes 120 degrees apart on a circle of radius 3.4, turned by 0.4 radians: for
            // k = 0 the hole sits about 3.1 right of and 1.3 below the hub.
            const double a = k * 2 * std::numbers::pi / 3 + 0.4;
            p.drawEllipse(centre + QPointF(3.4 * std::cos(a), 3.4 * std::sin(a)), 1.6, 1.6);
        }
        p.setBrush(QColor(230, 230, 240));
        p.drawEllipse(centre, 1.2, 1.2);
    }
    QLinearGradient body(0, 14, 0, 26);
    body.setColorAt(0, QColor(130, 135, 150));
    body.setColorAt(1, QColor(55, 58, 70));
    p.setPen(ink(1.0));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 14.5, 19, 11), 2, 2);
    p.setBrush(QColor(40, 40, 50));
    p.drawRect(QRectF(22.5, 16.5, 4.5, 7));
    p.setBrush(QColor(150, 210, 255));
    p.drawEllipse(QRectF(25.5, 16.5, 3, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 80, 60));
    p.drawEllipse(QPointF(7, 18), 1.2, 1.2);
    p.setBrush(kInk);
    p.drawRect(QRectF(5.5, 25.5, 3, 4));
    p.drawRect(QRectF(17.5, 25.5, 3, 4));
    return image;
}

QImage openTin() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(5.5, 15);
    body.lineTo(5.5, 27);
    // Qt counts angles counter-clockwise from three o'clock, so starting at 180 and sweeping 180
    // runs from the left point through the bottom to the right: the tin's lower rim.
    body.arcTo(QRectF(5.5, 24, 17, 6), 180, 180);
    body.lineTo(22.5, 15);
    body.closeSubpath();
    QLinearGradient metal(5, 0, 23, 0);
    metal.setColorAt(0, QColor(120, 120, 135));
    metal.setColorAt(0.35, QColor(240, 240, 248));
    metal.setColorAt(1, QColor(105, 105, 120));
    p.setPen(ink(1.0));
    p.setBrush(metal);
    p.drawPath(body);
    // The label round the tin.
    p.save();
    p.setClipPath(body);
    QLinearGradient label(5, 0, 23, 0);
    label.setColorAt(0, QColor(150, 20, 20));
    label.setColorAt(0.35, QColor(245, 70, 60));
    label.setColorAt(1, QColor(130, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(label);
    QPainterPath band;
    band.moveTo(5, 18.5);
    band.arcTo(QRectF(5, 15.5, 18, 6), 180, 180);
    band.lineTo(23, 25);
    // The band is bounded by the lower halves of two ellipses 6.5 pixels apart (the negative sweep
    // traces the second one back to the left), so the label bends round the cylinder; the clip
    // trims its ends to the body.
    band.arcTo(QRectF(5, 22, 18, 6), 0, -180);
    band.closeSubpath();
    p.drawPath(band);
    p.restore();
    p.setPen(ink(1.0));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QRectF(5.5, 12, 17, 6));
    p.setBrush(QColor(45, 45, 55));
    p.drawEllipse(QRectF(7.3, 13.2, 13.4, 3.6));
    // The lid, lifted on its hinge at the back right and leaning open.
    p.save();
    // The origin moves to the hinge and the axes turn 28 degrees; with y pointing down, a negative
    // angle tilts the lid counter-clockwise. Its ellipses are drawn about (0, 0), and restore
    // undoes both the move and the turn.
    p.translate(19.0, 8.0);
    p.rotate(-28);
    p.setBrush(QColor(95, 95, 110));
    p.drawEllipse(QRectF(-8.5, -3.6, 17, 7.2));
    QLinearGradient lid(-8, -4, 8, 4);
    lid.setColorAt(0, QColor(245, 245, 250));
    lid.setColorAt(1, QColor(140, 140, 155));
    p.setBrush(lid);
    p.drawEllipse(QRectF(-8.5, -4.6, 17, 7.2));
    p.setPen(QPen(QColor(120, 120, 135), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-5.8, -3.0, 11.6, 4.0));
    p.restore();
    return image;
}

QImage sheet() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // Corners on half pixels put the 1-pixel outline on whole pixels instead of smearing it over
    // two.
    page.moveTo(7.5, 2.5);
    page.lineTo(19.5, 2.5);
    page.lineTo(25.5, 8.5);
    page.lineTo(25.5, 29.5);
    page.lineTo(7.5, 29.5);
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(page.translated(1.5, 1.5));
    p.setPen(ink(1.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPolygonF fold;
    fold << QPointF(19.5, 2.5) << QPointF(19.5, 8.5) << QPointF(25.5, 8.5);
    p.setBrush(QColor(205, 205, 215));
    p.drawPolygon(fold);
    p.setPen(QPen(QColor(120, 140, 190), 1.0));
    for (int row = 0; row < 6; ++row) {
        const double y = 12.5 + 3 * row;
        // Six rules 3 pixels apart, y 12.5 to 27.5; only the last, row 5, stops short at x 17.5.
        p.drawLine(QPointF(10.5, y), QPointF(row == 5 ? 17.5 : 22.5, y));
    }
    return image;
}

QImage lifeRing() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    QPainterPath ring;
    // With the path's default odd-even fill the inner ellipse becomes a hole, so the clip and the
    // final outline both form a ring from radius 6.5 to 13.5.
    ring.addEllipse(c, 13.5, 13.5);
    ring.addEllipse(c, 6.5, 6.5);
    p.save();
    p.setClipPath(ring);
    for (int k = 0; k < 8; ++k) {
        QPainterPath slice;
        slice.moveTo(c);
        // Pie slices of 45 degrees from 22.5 on, red for even k; their radius of 14 overshoots the
        // ring and the clip trims them to it.
        slice.arcTo(QRectF(2, 2, 28, 28), 22.5 + 45 * k, 45);
        slice.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 == 0 ? QColor(225, 35, 30) : QColor(250, 250, 250));
        p.drawPath(slice);
    }
    // The gradient lightens the upper left and darkens the far side; the drawRect below covers the
    // whole picture, but the clip still set confines the shading to the ring.
    QRadialGradient shine(QPointF(10, 9), 20);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 90));
    p.setBrush(shine);
    p.drawRect(0, 0, 32, 32);
    p.restore();
    p.setPen(QPen(QColor(200, 170, 110), 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10, 10);
    p.setPen(ink(1.1));
    p.drawPath(ring);
    return image;
}

// Legs first, so the torso hides their tops; the head, spanning y 2.2 to 10.8, stays clear of the
// shoulders at 11.5. The figure is 14 pixels wide about cx, so twoFigures' centres 9 and 23 make
// the two bodies meet at x 16.
void figure(QPainter& p, double cx, const QColor& colour) {
    p.setPen(ink(1.0));
    p.setBrush(QColor(40, 40, 60));
    p.drawRoundedRect(QRectF(cx - 4.5, 21, 3.8, 9), 1.5, 1.5);
    p.drawRoundedRect(QRectF(cx + 0.7, 21, 3.8, 9), 1.5, 1.5);
    QPainterPath body;
    body.moveTo(cx - 7, 24);
    body.lineTo(cx - 7, 16);
    body.cubicTo(cx - 7, 12.5, cx - 4, 11.5, cx, 11.5);
    body.cubicTo(cx + 4, 11.5, cx + 7, 12.5, cx + 7, 16);
    body.lineTo(cx + 7, 24);
    body.closeSubpath();
    QLinearGradient shade(cx - 7, 0, cx + 7, 0);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(130));
    p.setBrush(shade);
    p.drawPath(body);
    p.setBrush(QColor(250, 205, 165));
    p.drawEllipse(QPointF(cx, 6.5), 4.3, 4.3);
}

QImage twoFigures() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    figure(p, 9, QColor(40, 95, 215));
    figure(p, 23, QColor(215, 60, 50));
    return image;
}

QImage genderSymbols() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor female(225, 45, 125);
    const QColor male(35, 95, 225);
    QPainterPath venus;
    venus.addEllipse(QPointF(11, 10.5), 6.3, 6.3);
    venus.moveTo(11, 16.8);
    venus.lineTo(11, 29);
    venus.moveTo(7, 24.5);
    venus.lineTo(15, 24.5);
    QPainterPath mars;
    mars.addEllipse(QPointF(19, 19.5), 6.3, 6.3);
    mars.moveTo(23.5, 15);
    mars.lineTo(29, 9.5);
    mars.moveTo(23.5, 9.5);
    mars.lineTo(29, 9.5);
    mars.lineTo(29, 15);
    edgedStroke(p, venus, female, 2.6);
    edgedStroke(p, mars, male, 2.6);
    // Lay the female ring back over the male one where they cross on the left, so the
    // two symbols interlock.
    p.save();
    // Only the 6 x 6 square where the rings cross at the left gets the female symbol again;
    // unclipped, all of it would lie on top and the interlocking would be lost.
    p.setClipRect(QRectF(12, 12, 6, 6));
    edgedStroke(p, venus, female, 2.6);
    p.restore();
    return image;
}

QImage questionMark() {
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hook;
    hook.moveTo(9.5, 10.5);
    hook.cubicTo(9.5, 4.5, 22.5, 3.5, 22.5, 10);
    hook.cubicTo(22.5, 14.5, 16, 15.5, 16, 20.5);
    hook.lineTo(16, 21);
    p.setBrush(Qt::NoBrush);
    // A 7.2-wide dark pen under a 4.6-wide blue one leaves a 1.3-pixel rim on each side, as
    // edgedStroke does, but with a gradient brush for the blue.
    p.setPen(QPen(kInk, 7.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    QLinearGradient blue(0, 3, 0, 22);
    blue.setColorAt(0, QColor(90, 170, 255));
    blue.setColorAt(1, QColor(20, 70, 200));
    p.setPen(QPen(QBrush(blue), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(ink(1.1));
    p.setBrush(QColor(30, 90, 215));
    p.drawEllipse(QPointF(16, 27), 3.0, 3.0);
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shine;
    shine.moveTo(11, 8.5);
    shine.cubicTo(12, 6.5, 14.5, 5.5, 17, 5.7);
    p.drawPath(shine);
    return image;
}

// Five rows of three pixels per letter.
void pixelText(QPainter& p, const char* text, int x, int y, const QColor& colour) {
    struct Glyph {
        char letter;
        const char* rows[5];
    };
    static const Glyph glyphs[] = {{'E', {"111", "100", "110", "100", "111"}},
                                   {'X', {"101", "101", "010", "101", "101"}},
                                   {'I', {"111", "010", "010", "010", "111"}},
                                   {'T', {"111", "010", "010", "010", "010"}}};
    // Each character advances x by 4, a 3-pixel glyph and a gap; one without a glyph draws nothing
    // but still takes its place. "EXIT" at x = 9 puts its letters at 9, 13, 17 and 21.
    for (; *text; ++text, x += 4) {
        for (const Glyph& g : glyphs) {
            if (g.letter != *text)
                continue;
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 3; ++c)
                    if (g.rows[r][c] == '1')
                        p.fillRect(x + c, y + r, 1, 1, colour);
        }
    }
}

QImage exitDoor() {
    QImage image = canvas();
    QPainter p(&image);
    // The sign comes before antialiasing is switched on, so it stays pixel-sharp: a dark 22 x 9
    // block, a green face one pixel inside it, and text leaving three pixels of green at the left
    // and two at the right.
    p.fillRect(5, 0, 22, 9, kInk);
    p.fillRect(6, 1, 20, 7, QColor(20, 160, 70));
    pixelText(p, "EXIT", 9, 2, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ink(1.0));
    p.setBrush(QColor(105, 60, 25));
    p.drawRect(QRectF(7.5, 11.5, 17, 20));
    p.setBrush(QColor(15, 15, 25));
    p.drawRect(QRectF(9.5, 13.5, 13, 18));
    // The door stands ajar, swung in on its left hinge.
    QPolygonF leaf;
    // The hinge edge at x 9.5 spans the opening's full height; the free edge at 18.5 is shorter, y
    // 15.5 to 29.5, so the door appears turned inward.
    leaf << QPointF(9.5, 13.5) << QPointF(18.5, 15.5) << QPointF(18.5, 29.5) << QPointF(9.5, 31.5);
    QLinearGradient wood(9, 0, 19, 0);
    wood.setColorAt(0, QColor(205, 130, 60));
    wood.setColorAt(1, QColor(150, 85, 35));
    p.setBrush(wood);
    p.drawPolygon(leaf);
    p.setPen(QPen(QColor(110, 60, 20), 0.8));
    p.setBrush(Qt::NoBrush);
    QPolygonF panel;
    panel << QPointF(11.5, 16.5) << QPointF(16.5, 17.5) << QPointF(16.5, 21.5) << QPointF(11.5, 21);
    p.drawPolygon(panel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(QPointF(17, 23), 1.0, 1.0);
    return image;
}

} // namespace

void makeIcons(Output& out) {
    QImage icon = canvas();
    {
        QPainter p(&icon);
        drawSwirlLogo(p, 0, 0, 32);
    }
    save(out, QStringLiteral("AppIcon"), icon);
    save(out, QStringLiteral("PreviewButton"), projector());
    save(out, QStringLiteral("OpenButton"), openTin());
    save(out, QStringLiteral("NewButton"), sheet());
    save(out, QStringLiteral("SaveButton"), lifeRing());
    save(out, QStringLiteral("BundleButton"), twoFigures());
    save(out, QStringLiteral("OptionsButton"), genderSymbols());
    save(out, QStringLiteral("HelpButton"), questionMark());
    save(out, QStringLiteral("QuitButton"), exitDoor());
}

} // namespace assetgen
