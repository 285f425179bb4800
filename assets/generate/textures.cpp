// The three style backgrounds. Each is computed as one periodic tile, so that the GIF file
// tiles seamlessly behind a page; the editor picture is the same tile repeated.
#include "artwork.h"
#include "gif_writer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kEditorWidth = 445;
constexpr int kEditorHeight = 351;

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void mix(float* p, double r, double g, double b, double amount) {
    p[0] = static_cast<float>(p[0] + (r - p[0]) * amount);
    p[1] = static_cast<float>(p[1] + (g - p[1]) * amount);
    p[2] = static_cast<float>(p[2] + (b - p[2]) * amount);
}

// Dark polished marble: black and dark green-grey clouds crossed by pale grey-green veins.
FloatImage classicTile() {
    constexpr int size = 256;
    FloatImage image(size, size);
    const PeriodicFractal turbulence(size, size, 3, 3, 4, 11);
    const PeriodicFractal turbulence2(size, size, 2, 2, 4, 21);
    const PeriodicFractal clouds(size, size, 3, 3, 5, 12);
    const PeriodicFractal grain(size, size, 32, 32, 2, 13);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = static_cast<double>(x) / size;
            const double v = static_cast<double>(y) / size;
            const double cloud = std::pow(clouds.at(x, y), 1.6);
            float* p = image.at(x, y);
            p[0] = static_cast<float>(6 + 62 * cloud);
            p[1] = static_cast<float>(8 + 74 * cloud);
            p[2] = static_cast<float>(8 + 68 * cloud);
            const double g = (grain.at(x, y) - 0.5) * 10;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<float>(p[c] + g);
            const double t1 = kTwoPi * (u + v) + 7.0 * turbulence.at(x, y);
            const double t2 = kTwoPi * (u - 2 * v) + 6.0 * turbulence2.at(x, y);
            // Fine bright veins, each inside a soft haze of paler stone.
            const double near1 = 1 - std::abs(std::sin(t1));
            const double near2 = 1 - std::abs(std::sin(t2));
            const double haze = 0.35 * std::pow(near1, 5) + 0.2 * std::pow(near2, 6);
            mix(p, 70, 84, 76, haze);
            const double vein = std::pow(near1, 40) + 0.6 * std::pow(near2, 60);
            mix(p, 140, 162, 146, std::clamp(vein, 0.0, 0.9));
        }
    }
    image.shiftMeanTo(39, 40, 40);
    return image;
}

// A disc of the kaleidoscope, in the coordinates of the folded quarter tile.
struct Disc {
    double x;
    double y;
    double radius;
};

// The kaleidoscope: one eighth of the tile is drawn and mirrored across both diagonals of a
// quarter and across the quarter's edges, which also makes the tile repeat without a seam.
FloatImage modernTile() {
    constexpr int size = 160;
    constexpr int half = size / 2;
    const PeriodicFractal relief(size, size, 6, 6, 4, 31);
    const PeriodicFractal patches(size, size, 4, 4, 3, 32);
    const Disc discs[] = {{0, 0, 16},  {80, 80, 16}, {80, 0, 12}, {40, 40, 10},
                          {64, 20, 7}, {34, 7, 5.5}, {80, 40, 6}, {58, 58, 4}};
    auto fold = [](double c) { return c < half ? c : size - c; };
    // Height of the embossed ground, in folded coordinates.
    auto height = [&](double qx, double qy) {
        const double r0 = std::hypot(qx, qy);
        const double r1 = std::hypot(half - qx, half - qy);
        return 0.6 * relief.at(qx, qy) + 0.25 * std::sin(r0 * 0.55) + 0.2 * std::sin(r1 * 0.7);
    };
    FloatImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double qx = fold(x + 0.5);
            double qy = fold(y + 0.5);
            if (qy > qx)
                std::swap(qx, qy);
            // Light from the upper left on the folded relief.
            const double slope = height(qx - 1, qy - 1) - height(qx + 1, qy + 1);
            const double light = std::clamp(1.0 + 0.9 * slope, 0.35, 1.7);
            float* p = image.at(x, y);
            const double gold = relief.at(qy * 1.7, qx * 1.7);
            p[0] = static_cast<float>((150 + 40 * gold) * light);
            p[1] = static_cast<float>((118 + 30 * gold) * light);
            p[2] = static_cast<float>((40 + 16 * gold) * light);
            const double patch = smoothstep(0.55, 0.6, patches.at(qx, qy));
            mix(p, 22 * light, 26 * light, 66 * light, patch);
            for (const Disc& d : discs) {
                const double dist = std::hypot(qx - d.x, qy - d.y);
                if (dist > d.radius + 1.5)
                    continue;
                const double ring = std::max(2.5, d.radius * 0.28);
                const double shade = std::clamp(
                    1.15 - 0.5 * ((qx - d.x) + (qy - d.y)) / (d.radius * 1.4), 0.55, 1.45);
                const double outline = 1 - smoothstep(d.radius + 0.3, d.radius + 1.3, dist);
                mix(p, 35, 18, 12, outline);
                const double inRing = 1 - smoothstep(d.radius - 0.7, d.radius + 0.3, dist);
                mix(p, 240 * shade, 88 * shade, 30 * shade, inRing);
                const double inDisc = 1 - smoothstep(d.radius - ring - 0.7, d.radius - ring, dist);
                mix(p, 38 * shade, 78 * shade, 200 * shade, inDisc);
                const double glint = 1 - smoothstep(0.0, d.radius * 0.3,
                                                    std::hypot(qx - d.x + d.radius * 0.3,
                                                               qy - d.y + d.radius * 0.3));
                mix(p, 170, 200, 255, 0.6 * glint * inDisc);
            }
        }
    }
    image.shiftMeanTo(90, 73, 48);
    return image;
}

// Height of the tread plate's raised lozenges at a point of the tile (cells of 32 pixels,
// the lozenges turning a quarter turn from one cell to the next).
double treadHeight(double x, double y) {
    constexpr double cell = 32;
    const int i = static_cast<int>(std::floor(x / cell));
    const int j = static_cast<int>(std::floor(y / cell));
    const double cx = (i + 0.5) * cell;
    const double cy = (j + 0.5) * cell;
    const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
    const double ax = std::numbers::sqrt2 / 2;
    const double ay = sign * std::numbers::sqrt2 / 2;
    const double s = (x - cx) * ax + (y - cy) * ay;
    const double t = -(x - cx) * ay + (y - cy) * ax;
    constexpr double halfLength = 13.5;
    constexpr double halfWidth = 3.8;
    const double along = s / halfLength;
    if (std::abs(along) >= 1)
        return 0;
    const double width = halfWidth * (1 - along * along);
    const double across = t / width;
    if (std::abs(across) >= 1)
        return 0;
    return 3.0 * std::sqrt(1 - across * across) * std::pow(1 - along * along, 0.35);
}

// Light silver tread plate lit from the upper left. Computed four times finer and averaged.
FloatImage coolTile() {
    constexpr int size = 64;
    constexpr int fine = 4;
    const PeriodicFractal brushed(size, size, 2, 24, 3, 41);
    const double lx = -0.55;
    const double ly = -0.55;
    const double lz = 0.63;
    FloatImage image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double sum = 0;
            for (int sy = 0; sy < fine; ++sy) {
                for (int sx = 0; sx < fine; ++sx) {
                    const double px = x + (sx + 0.5) / fine;
                    const double py = y + (sy + 0.5) / fine;
                    const double e = 0.25;
                    const double dx = (treadHeight(px + e, py) - treadHeight(px - e, py)) / (2 * e);
                    const double dy = (treadHeight(px, py + e) - treadHeight(px, py - e)) / (2 * e);
                    const double n = std::sqrt(dx * dx + dy * dy + 1);
                    const double diffuse = std::max(0.0, (-dx * lx - dy * ly + lz) / n);
                    // Mirror-like sheen where the surface faces the light.
                    const double sheen = std::pow(std::max(0.0, diffuse), 24);
                    sum += 0.3 + 0.7 * diffuse / lz + 0.35 * sheen;
                }
            }
            const double light = sum / (fine * fine);
            const double streak = (brushed.at(x, y) - 0.5) * 16;
            float* p = image.at(x, y);
            p[0] = static_cast<float>(200 * light + streak);
            p[1] = static_cast<float>(203 * light + streak);
            p[2] = static_cast<float>(207 * light + streak);
        }
    }
    image.shiftMeanTo(211, 213, 215);
    return image;
}

void writeStyle(Output& out, const QString& pictureName, const QString& gifName,
                const FloatImage& tile) {
    const QImage reduced = reduceColours(tile.toImage());
    const QByteArray gif = encodeGif(reduced);
    // Read the file back to make sure any browser or image reader sees the same picture.
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    const QImage decoded = reader.read().convertToFormat(QImage::Format_RGB32);
    if (decoded != reduced)
        out.fail(QStringLiteral("the GIF file does not read back: ") + gifName);
    out.file(gifName, gif);
    out.png(pictureName, tiled(reduced, kEditorWidth, kEditorHeight));
}

} // namespace

void makeTextures(Output& out) {
    writeStyle(out, QStringLiteral("Classic"), QStringLiteral("classic.gif"), classicTile());
    writeStyle(out, QStringLiteral("Modern"), QStringLiteral("modern.gif"), modernTile());
    writeStyle(out, QStringLiteral("Cool"), QStringLiteral("cool.gif"), coolTile());
}

} // namespace assetgen
