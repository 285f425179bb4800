/*
 * Supplies the helpers shared by the picture code. The xorshift Random seeds PeriodicNoise
 * lattices, and PeriodicFractal sums several of them into values that repeat exactly over one
 * tile. FloatImage holds float RGB while a picture is computed; shiftMeanTo sets its average
 * colour and toImage rounds it to 8 bits. Output writes each result through QSaveFile and keeps a
 * single ok_ flag that any failure clears for good. fittedFont, tiled and the swirl logo, which is
 * built from ribbon outlines along one spine path, complete the set.
 */
#include "artwork.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace assetgen {

// Xorshift with shifts 13, 17 and 5 maps a nonzero state to a nonzero state, and the constructor
// replaces a zero seed, so the sequence never sticks at 0.
std::uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps the top 24 bits and divides by 2^24, so the result is a multiple of 1/16777216 from 0 up
// to (2^24 - 1)/2^24, and never reaches 1.
double Random::uniform() {
    return static_cast<double>(next() >> 8) / static_cast<double>(1u << 24);
}

// The lattice is filled row by row from its own Random, so equal seeds give equal lattices. Both
// periods must be positive, because lattice() takes remainders by them.
PeriodicNoise::PeriodicNoise(int periodX, int periodY, std::uint32_t seed)
    : periodX_(periodX), periodY_(periodY), values_(static_cast<size_t>(periodX) * periodY) {
    Random random(seed);
    for (double& v : values_)
        v = random.uniform();
}

// Folds any cell index, negative included, into the period. For periodX 4, x = -1 gives (-1 % 4) =
// -1, then (-1 + 4) % 4 = 3, so cell -1 reads the same value as cell 3.
double PeriodicNoise::lattice(int x, int y) const {
    x = ((x % periodX_) + periodX_) % periodX_;
    y = ((y % periodY_) + periodY_) % periodY_;
    return values_[static_cast<size_t>(y) * periodX_ + x];
}

// Blends the four surrounding lattice values bilinearly, weighted by the quintic fade 6t^5 - 15t^4
// + 10t^3. Its slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without
// a crease. At x = 2.5, t = 0.5 and the fade is also 0.5. The result stays between the four
// lattice values.
double PeriodicNoise::at(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom =
        lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Octave o has its cell counts shifted left by o. For cellsX 4 and 3 octaves that is 4, 8 and 16
// cells. Each octave is seeded with seed * 7919 + o, which wraps in unsigned arithmetic.
PeriodicFractal::PeriodicFractal(int width, int height, int cellsX, int cellsY, int octaves,
                                 std::uint32_t seed)
    : width_(width), height_(height), cellsX_(cellsX), cellsY_(cellsY) {
    for (int o = 0; o < octaves; ++o)
        octaves_.emplace_back(cellsX << o, cellsY << o, seed * 7919u + static_cast<unsigned>(o));
}

// Pixel px becomes px * cellsX * 2^o / width lattice cells, so px = width is exactly one whole
// period of every octave and the sum repeats across tiles. Amplitudes halve (0.5, 0.25, ...) and
// the sum is divided by their total, which makes the result a weighted mean of noise values.
double PeriodicFractal::at(double px, double py) const {
    double sum = 0;
    double amplitude = 0.5;
    double norm = 0;
    for (size_t o = 0; o < octaves_.size(); ++o) {
        const double scale = static_cast<double>(1 << o);
        sum += amplitude *
               octaves_[o].at(px * cellsX_ * scale / width_, py * cellsY_ * scale / height_);
        norm += amplitude;
        amplitude *= 0.5;
    }
    return sum / norm;
}

void FloatImage::shiftMeanTo(double r, double g, double b) {
    const double target[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        // Clipping at 0 and 255 moves the mean again, so settle it in a few rounds.
        for (int round = 0; round < 4; ++round) {
            double sum = 0;
            for (size_t i = static_cast<size_t>(c); i < rgb.size(); i += 3)
                sum += rgb[i];
            // Moves this channel's mean onto the target. For a mean of 100 and a target of 120,
            // every value rises by 20 and is then clamped to 0..255.
            const double shift = target[c] - sum / (static_cast<double>(rgb.size()) / 3);
            for (size_t i = static_cast<size_t>(c); i < rgb.size(); i += 3)
                rgb[i] = static_cast<float>(std::clamp(rgb[i] + shift, 0.0, 255.0));
        }
    }
}

// Rounds each channel to the nearest integer and clamps it to 0..255. RGB32 ignores alpha, so the
// picture is opaque.
QImage FloatImage::toImage() const {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            auto to8 = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            image.setPixel(x, y, qRgb(to8(p[0]), to8(p[1]), to8(p[2])));
        }
    }
    return image;
}

// QSaveFile writes to a temporary file and replaces the target only on commit(). A failed open,
// encode or commit therefore leaves no half-written PNG. The name gets ".png" appended.
void Output::png(const QString& name, const QImage& image) {
    QSaveFile file(QDir(directory_).filePath(name + QStringLiteral(".png")));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        fail(QStringLiteral("cannot write picture ") + name);
}

// The name is used as given. Empty bytes and short writes are also reported as failures.
void Output::file(const QString& name, const QByteArray& bytes) {
    QSaveFile file(QDir(directory_).filePath(name));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit())
        fail(QStringLiteral("cannot write file ") + name);
}

void Output::fail(const QString& message) {
    // Once ok_ is false it stays false, because nothing here sets it back.
    std::fprintf(stderr, "korvu_assetgen: %s\n", message.toLocal8Bit().constData());
    ok_ = false;
}

// Tries pixel sizes downwards from maxPixels and returns the first whose advance is at most
// maxWidth. If no size down to 6 fits, or maxPixels is below 6, the font comes back at 6 pixels.
QFont fittedFont(const QString& text, int maxWidth, int maxPixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    for (int pixels = maxPixels; pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= maxWidth)
            return font;
    }
    font.setPixelSize(6);
    return font;
}

// Reads the tile with modulo wrap-around, so the tile must not be empty.
QImage tiled(const QImage& tile, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, tile.pixel(x % tile.width(), y % tile.height()));
    return image;
}

// The outline of a ribbon that follows a path; at each fraction t of the way it is
// width(t) wide and shifted sideways by shift(t) times its own half width.
template <typename Width, typename Shift>
QPolygonF ribbon(const QPainterPath& spine, Width width, Shift shift, int steps) {
    // Samples steps + 1 points along the spine. The left edges are collected forwards and the
    // right edges appended backwards, so the outline runs round the ribbon as one loop.
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double angle = spine.angleAtPercent(t) * std::numbers::pi / 180;
        // angleAtPercent counts anticlockwise with y up; the normal in screen coordinates:
        const QPointF normal(-std::sin(angle), -std::cos(angle));
        const double half = width(t) / 2;
        // With shift 1 the centre moves a full half width to the left, so the ribbon's right edge
        // lies on the spine.
        const QPointF centre = spine.pointAtPercent(t) + normal * (half * shift(t));
        left << centre + normal * half;
        right << centre - normal * half;
    }
    QPolygonF outline = left;
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        outline << right[i];
    return outline;
}

void drawSwirlLogo(QPainter& painter, double x, double y, double size) {
    // A lower-case e drawn as one twisted ribbon: it curls out of the middle, runs along the
    // bar, swells round the bowl and thins out at the lower right. A cyan strand winds
    // round the blue one as the ribbon turns.
    painter.save();
    painter.translate(x, y);
    // Spine coordinates live in a 32 x 32 box; a size of 64 doubles them. save() and restore()
    // leave the caller's painter as it was.
    painter.scale(size / 32.0, size / 32.0);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath spine;
    spine.moveTo(12.5, 12.5);
    spine.cubicTo(8.5, 13.0, 9.0, 17.5, 13.0, 16.8);
    spine.lineTo(25.0, 15.8);
    spine.cubicTo(25.5, 8.5, 20.5, 4.6, 15.8, 4.8);
    spine.cubicTo(9.0, 5.0, 4.6, 10.5, 4.8, 17.0);
    spine.cubicTo(5.0, 23.8, 10.0, 28.0, 16.5, 27.6);
    spine.cubicTo(21.5, 27.3, 25.0, 25.5, 27.5, 22.0);
    // Width runs from about 3.1 at t = 0, through a peak of 6.6 at t = 0.42 (where 0.08 + t =
    // 0.5), down to about 1 from t = 0.92 on, where the min clamps the sine's argument at pi.
    auto width = [](double t) {
        return 1.0 + 5.6 * std::pow(std::sin(std::numbers::pi * std::min(1.0, 0.08 + t)), 0.7);
    };
    auto centred = [](double) { return 0.0; };
    painter.setPen(QPen(QColor(0, 20, 90), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient deep(0, 4, 0, 28);
    deep.setColorAt(0, QColor(30, 90, 230));
    deep.setColorAt(1, QColor(10, 35, 160));
    painter.setBrush(deep);
    painter.drawPolygon(ribbon(spine, width, centred, 200));
    auto strand = [&](double t) { return width(t) * 0.5; };
    // The twist goes through 2.5 sine periods along the spine. The strand's half width is width/4,
    // so its centre swings up to 0.9 * width/4 off the spine. Its outer edge then reaches at most
    // 0.475 * width, which is inside the blue ribbon's half width of 0.5 * width.
    auto twist = [](double t) { return 0.9 * std::sin(2 * std::numbers::pi * 2.5 * t); };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 230, 255));
    painter.drawPolygon(ribbon(spine, strand, twist, 200));
    // The glint's half width is 0.07 * width, and the same twist moves it only 0.063 * width
    // sideways, so it stays close to the spine.
    auto glint = [&](double t) { return width(t) * 0.14; };
    painter.setBrush(QColor(220, 255, 255, 220));
    painter.drawPolygon(ribbon(spine, glint, twist, 200));
    painter.restore();
}

} // namespace assetgen
