// The cartoon baby of the splash window, its head for the face with the following eyes,
// the pupil and the banner. The whole figure is drawn by one function; the splash's second
// picture and the face are cut from it at the head's place, so the head always lines up.
#include "artwork.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace assetgen {
namespace {

// Where the head's box lies in the splash picture, and its size (also the face's size).
constexpr int kHeadLeft = 55;
// headBox() copies this rectangle out of the full figure, and figure() translates by the same
// corner before drawHead(). That shared corner keeps the cropped face aligned with the splash
// picture.
constexpr int kHeadTop = 8;
constexpr int kHeadWidth = 165;
constexpr int kHeadHeight = 181;

// Eye centres in the head's box. The face box moves the pupils round these points, so
// the whites are drawn big enough to hold a pupil anywhere on its circle.
const QPointF kLeftEye(54.4, 62.5);
const QPointF kRightEye(80.6, 58.5);
const QPointF kLeftPupil(55.5, 61.5);
const QPointF kRightPupil(81.5, 61.5);
// With pupils of radius 5.5, these radii leave about 7 pixels of white round a centred pupil.
constexpr double kWhiteRadiusX = 12.6;
constexpr double kWhiteRadiusY = 13.4;

const QColor kOutline(70, 35, 20);
const QColor kSkin(255, 210, 175);
const QColor kSuit(110, 175, 235);

enum class Pose { Smiling, Slurping };

// ground fills the whole picture before anything else. pupils false leaves empty whites, and stars
// false skips the star field.
struct FigureLook {
    QColor ground;
    Pose pose;
    bool pupils;
    bool stars;
};

// All line work shares the brown outline with round caps and joins; only the width varies.
QPen outline(double width = 2.0) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A dark radial iris with a white highlight of 0.3 radius, placed up and to the left. For radius
// 5.5 the highlight has radius 1.65 at an offset of (-1.93, -2.09).
void drawPupil(QPainter& p, QPointF centre, double radius) {
    QRadialGradient iris(centre, radius);
    iris.setColorAt(0, QColor(20, 20, 30));
    iris.setColorAt(0.75, QColor(45, 35, 30));
    iris.setColorAt(1, QColor(15, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.38), radius * 0.3, radius * 0.3);
}

// The head in its box's coordinates (165 x 181).
void drawHead(QPainter& p, const FigureLook& look) {
    // The far ear peeps out behind the head.
    p.setPen(outline());
    // The far ear is drawn first so the head covers most of it.
    p.setBrush(kSkin.darker(108));
    p.drawEllipse(QPointF(20, 90), 6, 11);
    QPainterPath head;
    head.addEllipse(QPointF(82, 76), 64, 61);
    QPainterPath cheeks;
    cheeks.addEllipse(QPointF(78, 104), 59, 41);
    // Head and cheeks are united so they share one outline.
    head = head.united(cheeks);
    QRadialGradient skin(QPointF(60, 50), 120);
    skin.setColorAt(0, kSkin.lighter(110));
    skin.setColorAt(0.7, kSkin);
    skin.setColorAt(1, QColor(235, 170, 135));
    p.setBrush(skin);
    p.setPen(outline(2.4));
    p.drawPath(head);
    // Near ear.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(146, 86), 9, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(1.5));
    p.drawArc(QRectF(141, 79, 9, 14), 60 * 16, 200 * 16);
    // A curl of hair on top.
    QPainterPath curl;
    curl.moveTo(78, 17);
    curl.cubicTo(70, 2, 100, -2, 99, 11);
    curl.cubicTo(98, 18, 88, 18, 89, 11);
    curl.cubicTo(90, 7, 95, 8, 94, 11);
    p.setPen(QPen(QColor(135, 80, 35), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curl);
    p.drawArc(QRectF(98, 12, 16, 14), 90 * 16, 70 * 16);
    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    // The slurping cheeks blush wider: ellipses of 14 x 12 instead of 11 x 9.
    const double blush = look.pose == Pose::Slurping ? 12 : 9;
    p.setBrush(QColor(255, 120, 120, 90));
    p.drawEllipse(QPointF(38, 94), blush + 2, blush);
    p.drawEllipse(QPointF(104, 88), blush + 2, blush);
    // Eyebrows.
    p.setPen(outline(2.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(42, 40, 22, 12), 30 * 16, 120 * 16);
    p.drawArc(QRectF(70, 35, 22, 12), 30 * 16, 120 * 16);
    // Only the smiling pose has open eyes. Their whites are drawn whether or not pupils are added.
    if (look.pose == Pose::Smiling) {
        for (const QPointF eye : {kLeftEye, kRightEye}) {
            p.setPen(outline(1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(eye, kWhiteRadiusX, kWhiteRadiusY);
        }
        if (look.pupils) {
            drawPupil(p, kLeftPupil, 5.5);
            drawPupil(p, kRightPupil, 5.5);
        }
    } else {
        // Eyes squeezed shut with delight.
        p.setPen(outline(2.4));
        p.setBrush(Qt::NoBrush);
        // Each arc covers the lower part of a 20 x 14 box round the eye centre, which gives a
        // closed, upturned eye.
        p.drawArc(QRectF(kLeftEye.x() - 10, kLeftEye.y() - 8, 20, 14), 200 * 16, 140 * 16);
        p.drawArc(QRectF(kRightEye.x() - 10, kRightEye.y() - 8, 20, 14), 200 * 16, 140 * 16);
    }
    // Button nose.
    p.setPen(outline(1.6));
    p.setBrush(kSkin.darker(106));
    p.drawEllipse(QPointF(67, 84), 6, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(65, 82.5), 1.8, 1.2);
    if (look.pose == Pose::Smiling) {
        QPainterPath mouth;
        mouth.moveTo(47, 99);
        mouth.quadTo(58, 103, 86, 96);
        mouth.quadTo(82, 118, 66, 119);
        mouth.quadTo(50, 118, 47, 99);
        p.setPen(outline(2.0));
        p.setBrush(QColor(150, 30, 45));
        p.drawPath(mouth);
        // The clip keeps the tongue ellipse inside the mouth shape; restore() removes the clip
        // before the nose-free parts that follow.
        p.save();
        p.setClipPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 120, 140));
        p.drawEllipse(QPointF(66, 120), 12, 8);
        p.restore();
    } else {
        // Lips pursed round a slurp.
        p.setPen(outline(2.0));
        p.setBrush(QColor(225, 90, 100));
        p.drawEllipse(QPointF(66, 106), 9, 8);
        p.setBrush(QColor(110, 20, 35));
        p.drawEllipse(QPointF(66, 106), 4, 3.6);
        // Little lines round the lips: the sound of a good slurp.
        p.setPen(outline(1.4));
        p.drawLine(QPointF(51, 100), QPointF(45, 97));
        p.drawLine(QPointF(50, 107), QPointF(43, 107));
        p.drawLine(QPointF(51, 114), QPointF(45, 117));
    }
    // Collar of the sleep suit under the chin.
    p.setPen(outline(2.0));
    p.setBrush(Qt::white);
    QPainterPath collar;
    collar.moveTo(46, 146);
    collar.quadTo(60, 166, 80, 150);
    collar.quadTo(100, 166, 116, 142);
    collar.quadTo(82, 160, 46, 146);
    p.drawPath(collar);
}

void drawStars(QPainter& p) {
    // A fixed seed gives the same stars on every run.
    Random random(2024);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const double x = random.range(0, 270);
        const double y = random.range(0, 330);
        const bool nearFigure = x > 35 && x < 240 && y > 0 && y < 340;
        // Skips candidates inside the figure's band, x 35..240, except in the upper corners, where
        // y < 150 and x < 50 or x > 228. So (100, 200) is dropped and (45, 100) is kept.
        if (nearFigure && !(y < 150 && (x < 50 || x > 228)))
            continue;
        // Shades run from 120 to 254, with blue at 255 - shade/3, so stars lean bluish. This draw
        // only happens for kept stars, so skipped stars shift which later numbers each star gets.
        const int shade = 120 + static_cast<int>(random.range(0, 135));
        p.setBrush(QColor(shade, shade, 255 - shade / 3));
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
}

void drawBox(QPainter& p) {
    QPolygonF top;
    top << QPointF(28, 262) << QPointF(236, 262) << QPointF(252, 246) << QPointF(44, 246);
    QPolygonF side;
    side << QPointF(236, 262) << QPointF(252, 246) << QPointF(252, 318) << QPointF(236, 334);
    p.setPen(outline(2.0));
    p.setBrush(QColor(250, 200, 70));
    // Top and side are drawn as parallelograms behind the front face, which is filled last over
    // their shared edge.
    p.drawPolygon(top);
    p.setBrush(QColor(200, 120, 30));
    p.drawPolygon(side);
    QLinearGradient front(0, 262, 0, 334);
    front.setColorAt(0, QColor(245, 160, 50));
    front.setColorAt(1, QColor(215, 120, 30));
    p.setBrush(front);
    p.drawRect(QRectF(28, 262, 208, 72));
    // The product's name in toy-block lettering, one colour per letter.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(44);
    const QString name = QStringLiteral("KORVU");
    const QColor colours[] = {QColor(230, 40, 40), QColor(40, 110, 230), QColor(40, 170, 70),
                              QColor(150, 60, 200), QColor(240, 230, 60)};
    const QFontMetricsF metrics(font);
    // Each letter is followed by an extra 4 pixels. Across five letters that adds 16 pixels in the
    // four gaps, so starting 8 pixels further left keeps the spaced word centred on x 132.
    double x = 132 - metrics.horizontalAdvance(name) / 2 - 8;
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath letter;
        letter.addText(QPointF(x, 318), font, name.mid(i, 1));
        p.setPen(QPen(QColor(60, 25, 10), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // There are exactly five colours for the name's five letters; colours[i] follows the
        // letter index.
        p.setBrush(colours[i]);
        p.drawPath(letter);
        x += metrics.horizontalAdvance(name.mid(i, 1)) + 4;
    }
}

// Body, arms and crossed legs, behind the head.
void drawBody(QPainter& p) {
    p.setPen(outline(2.2));
    QLinearGradient suit(70, 0, 210, 0);
    suit.setColorAt(0, kSuit.lighter(115));
    suit.setColorAt(1, kSuit.darker(115));
    p.setBrush(suit);
    QPainterPath legs;
    // The legs are drawn first so the torso overlaps them, and the feet are drawn over both.
    legs.addRoundedRect(QRectF(62, 226, 150, 34), 17, 17);
    p.drawPath(legs);
    QPainterPath torso;
    torso.moveTo(92, 158);
    torso.cubicTo(74, 168, 70, 205, 80, 244);
    torso.lineTo(196, 244);
    torso.cubicTo(206, 205, 200, 168, 178, 156);
    torso.closeSubpath();
    p.drawPath(torso);
    // Feet, soles to the front.
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(98, 248), 14, 10);
    p.drawEllipse(QPointF(176, 248), 14, 10);
    p.setPen(outline(1.2));
    for (const double fx : {90.0, 168.0})
        for (int t = 0; t < 4; ++t)
            p.drawEllipse(QPointF(fx + t * 4.5 + (fx > 100 ? 4 : 0), 240), 1.8, 1.8);
    // Arms down to the hands on the knees.
    p.setPen(outline(2.2));
    p.setBrush(suit);
    QPainterPath leftArm;
    leftArm.moveTo(92, 166);
    leftArm.cubicTo(70, 180, 62, 205, 72, 222);
    leftArm.lineTo(86, 220);
    leftArm.cubicTo(84, 205, 92, 190, 100, 182);
    leftArm.closeSubpath();
    p.drawPath(leftArm);
    QPainterPath rightArm;
    rightArm.moveTo(178, 164);
    rightArm.cubicTo(202, 178, 210, 205, 200, 222);
    rightArm.lineTo(186, 220);
    rightArm.cubicTo(188, 205, 180, 190, 172, 182);
    rightArm.closeSubpath();
    p.drawPath(rightArm);
    p.setBrush(kSkin);
    // The hands are drawn over the ends of the arms, at the knees.
    p.drawEllipse(QPointF(79, 226), 10, 9);
    p.drawEllipse(QPointF(193, 226), 10, 9);
    // Buttons down the front.
    p.setBrush(Qt::white);
    p.setPen(outline(1.2));
    for (int b = 0; b < 3; ++b)
        p.drawEllipse(QPointF(137, 196 + b * 15), 3, 3);
}

QImage figure(const FigureLook& look) {
    QImage image(270, 355, QImage::Format_RGB32);
    image.fill(look.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The order is stars, box, body, head: each later part covers the earlier ones.
    if (look.stars)
        drawStars(p);
    drawBox(p);
    drawBody(p);
    p.save();
    p.translate(kHeadLeft, kHeadTop);
    drawHead(p, look);
    // restore() undoes the head translation before the caption, which is placed in whole-picture
    // coordinates at y 338..354.
    p.restore();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    p.setPen(QColor(175, 175, 175));
    p.drawText(QRectF(0, 338, 270, 16), Qt::AlignCenter, QStringLiteral("page builder"));
    return image;
}

QImage headBox(const QImage& whole) {
    return whole.copy(kHeadLeft, kHeadTop, kHeadWidth, kHeadHeight);
}

QImage pupil() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A radius of 15.5 leaves half a pixel of margin in the 32 x 32 picture, so antialiasing is
    // not cut off at the edges.
    drawPupil(p, QPointF(16, 16), 15.5);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage banner() {
    QImage image(395, 40, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(QColor(235, 235, 235));
    // The bevel is drawn before antialiasing is switched on, so its 1-pixel lines stay crisp:
    // light along the top and left, grey along the bottom and right.
    p.drawLine(0, 0, 394, 0);
    p.drawLine(0, 0, 0, 39);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(1, 39, 394, 39);
    p.drawLine(394, 1, 394, 39);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawSwirlLogo(p, 10, 4, 32);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(26);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 22);
    p.setFont(font);
    const QRectF letters(60, 0, 240, 40);
    p.setPen(QColor(240, 240, 240));
    // The light copy is drawn 1 pixel down and to the right first, and the grey text goes over it,
    // which gives an engraved look.
    p.drawText(letters.translated(1, 1), Qt::AlignCenter, QStringLiteral("KORVU"));
    p.setPen(QColor(120, 120, 120));
    p.drawText(letters, Qt::AlignCenter, QStringLiteral("KORVU"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    small.setItalic(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(small);
    p.setPen(QColor(100, 100, 100));
    p.drawText(QRectF(300, 0, 88, 40), Qt::AlignCenter, QStringLiteral("page builder"));
    return image;
}

} // namespace

void makeFigurePictures(Output& out) {
    const QColor black(0, 0, 0);
    out.png(QStringLiteral("Splash1"), figure({black, Pose::Smiling, true, true}));
    // Splash2 and Face are head crops of whole figures. Face has a grey ground, no stars and no
    // pupils, so its whites are left empty.
    out.png(QStringLiteral("Splash2"), headBox(figure({black, Pose::Slurping, true, true})));
    out.png(QStringLiteral("Face"),
            headBox(figure({QColor(192, 192, 192), Pose::Smiling, false, false})));
    out.png(QStringLiteral("Pupil"), pupil());
    out.png(QStringLiteral("Banner"), banner());
}

} // namespace assetgen
