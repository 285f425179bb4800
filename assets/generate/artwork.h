// The artwork generator's shared helpers: a seeded random source, periodic noise,
// and the writer that puts every finished file into the output directory.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <vector>

namespace assetgen {

// A small deterministic random source (xorshift32), so every run draws the same.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    double uniform(); // in [0, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint32_t state_;
};

// Smooth value noise on a lattice that wraps around after periodX x periodY cells,
// so a texture sampled over exactly one period tiles without a seam.
class PeriodicNoise {
public:
    PeriodicNoise(int periodX, int periodY, std::uint32_t seed);
    // x, y in lattice cells; the result lies in [0, 1].
    double at(double x, double y) const;

private:
    double lattice(int x, int y) const;
    int periodX_;
    int periodY_;
    std::vector<double> values_;
};

// Fractal sum of periodic noise octaves over a tile of width x height pixels. The base lattice
// has cellsX x cellsY cells over the tile and each octave doubles it, so the sum stays periodic.
class PeriodicFractal {
public:
    PeriodicFractal(int width, int height, int cellsX, int cellsY, int octaves, std::uint32_t seed);
    double at(double px, double py) const; // roughly in [0, 1]

private:
    int width_;
    int height_;
    int cellsX_;
    int cellsY_;
    std::vector<PeriodicNoise> octaves_;
};

// A floating-point RGB picture used while a texture is being computed.
struct FloatImage {
    int width = 0;
    int height = 0;
    std::vector<float> rgb; // width * height * 3
    FloatImage(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0.0f) {}
    float* at(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // Shifts every channel so that the picture's average colour is the given one.
    void shiftMeanTo(double r, double g, double b);
    QImage toImage() const;
};

// Collects the finished files in the output directory and remembers any failure.
class Output {
public:
    explicit Output(QString directory) : directory_(std::move(directory)) {}
    void png(const QString& name, const QImage& image);
    void file(const QString& name, const QByteArray& bytes);
    void fail(const QString& message);
    bool ok() const { return ok_; }

private:
    QString directory_;
    bool ok_ = true;
};

// A bold sans-serif font at the largest pixel size (not above maxPixels) at which the
// text fits into maxWidth pixels.
QFont fittedFont(const QString& text, int maxWidth, int maxPixels, bool bold = true);

// The tiled repetition of a tile, cut to width x height from its top-left corner.
QImage tiled(const QImage& tile, int width, int height);

// The program's swirl logo, drawn into the square of the given size at (x, y).
void drawSwirlLogo(QPainter& painter, double x, double y, double size);

// The drawings, one function per group of files.
void makeTextures(Output& out);
void makeIcons(Output& out);
void makeSlotPictures(Output& out);
void makeFigurePictures(Output& out);
void makeCreditsPictures(Output& out);
void makeSounds(Output& out);
void makeHelp(Output& out);

} // namespace assetgen
