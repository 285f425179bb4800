/*
 * Turns pictures into GIF bytes. histogram() counts the distinct colours with alpha forced opaque.
 * reduceColours() shrinks a picture with more than maxColours colours by median cut, mapping each
 * colour to its nearest palette entry. encodeGif() writes a GIF89a stream with a single global
 * colour table and one image, whose indices are LZW-packed by BitWriter and split into sub-blocks.
 * encodeGif() returns empty bytes for a picture with no colours or more than 256, so a picture
 * must be cut to at most 256 colours before it is encoded.
 */
#include "gif_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace assetgen {
namespace {

struct ColourCount {
    QRgb colour;
    long count;
};

// Axis 0 is red, axis 1 is green, and any other axis is blue.
int channel(QRgb c, int axis) {
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// One box of the median cut: a run of colours and the channel with the widest spread.
struct Box {
    std::vector<ColourCount> colours;
    int axis = 0;
    int spread = 0;

    // Starting at -1 means the first axis always counts as the widest. On ties the earlier axis
    // wins, so red is preferred over green and green over blue.
    void measure() {
        spread = -1;
        for (int a = 0; a < 3; ++a) {
            int low = 255;
            int high = 0;
            for (const ColourCount& cc : colours) {
                low = std::min(low, channel(cc.colour, a));
                high = std::max(high, channel(cc.colour, a));
            }
            if (high - low > spread) {
                spread = high - low;
                axis = a;
            }
        }
    }
    long weight() const {
        long sum = 0;
        for (const ColourCount& cc : colours)
            sum += cc.count;
        return sum;
    }
    // The average colour weighted by pixel count, rounded to nearest by adding 0.5.
    QRgb mean() const {
        double sums[3] = {0, 0, 0};
        const double total = static_cast<double>(weight());
        for (const ColourCount& cc : colours)
            for (int a = 0; a < 3; ++a)
                sums[a] += channel(cc.colour, a) * static_cast<double>(cc.count);
        return qRgb(static_cast<int>(sums[0] / total + 0.5),
                    static_cast<int>(sums[1] / total + 0.5),
                    static_cast<int>(sums[2] / total + 0.5));
    }
};

std::vector<ColourCount> histogram(const QImage& image) {
    std::map<QRgb, long> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    std::vector<ColourCount> result;
    result.reserve(counts.size());
    for (const auto& [colour, count] : counts)
        result.push_back({colour, count});
    return result;
}

std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours) {
    std::vector<Box> boxes(1);
    boxes[0].colours = std::move(colours);
    boxes[0].measure();
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box whose colours spread widest, weighted by how many pixels it covers.
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            // Weighting spread by the square root of the pixel count favours busy boxes. A spread
            // of 100 over 400 pixels scores 2000, while a spread of 200 over 25 pixels scores only
            // 1000. Boxes holding a single colour cannot be split, and when none is left the loop
            // stops below maxColours.
            const double score =
                boxes[i].spread * std::sqrt(static_cast<double>(boxes[i].weight()));
            if (score > bestScore) {
                bestScore = score;
                best = static_cast<int>(i);
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[static_cast<size_t>(best)];
        const int axis = box.axis;
        // The stable sort keeps equal channel values in histogram order.
        std::stable_sort(box.colours.begin(), box.colours.end(),
                         [axis](const ColourCount& a, const ColourCount& b) {
                             return channel(a.colour, axis) < channel(b.colour, axis);
                         });
        const long half = box.weight() / 2;
        long running = 0;
        size_t cut = 1;
        // Finds the first prefix holding at least half the pixels, but always leaves one colour
        // for each side. For counts 5, 1, 1, 3 (total 10, half 5), it cuts after the first colour.
        for (size_t i = 0; i + 1 < box.colours.size(); ++i) {
            running += box.colours[i].count;
            cut = i + 1;
            if (running >= half)
                break;
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + static_cast<long>(cut), box.colours.end());
        box.colours.resize(cut);
        box.measure();
        upper.measure();
        // Both halves are measured before push_back(), because push_back() may reallocate boxes
        // and leave the box reference dangling.
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(box.mean());
    return palette;
}

QRgb nearest(QRgb colour, const std::vector<QRgb>& palette) {
    QRgb best = palette.front();
    int bestDistance = 1 << 30;
    for (QRgb p : palette) {
        const int dr = qRed(p) - qRed(colour);
        const int dg = qGreen(p) - qGreen(colour);
        const int db = qBlue(p) - qBlue(colour);
        // Squared differences weighted 3, 4 and 2 for red, green and blue. The maximum, 9 * 65025,
        // stays below the 1 << 30 starting value. On ties the earlier palette entry is kept.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Packs variable-width codes into bytes, least significant bit first.
class BitWriter {
public:
    void write(int code, int width) {
        // Before each call fewer than 8 bits are left, so a 12-bit code fits easily in the 32-bit
        // buffer.
        buffer_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish() {
        // Pads the last partial byte with zero bits, then resets the writer.
        if (bits_ > 0)
            bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
        buffer_ = 0;
        bits_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
};

QByteArray lzw(const std::vector<std::uint8_t>& indices, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    // next[code * 256 + byte] is the code of the string `code` followed by `byte`, 0 if none.
    std::vector<std::uint16_t> next(4096 * 256, 0);
    BitWriter out;
    int codeSize = minCodeSize + 1;
    int maxCode = endCode;
    out.write(clearCode, codeSize);
    int current = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        const std::uint16_t found = next[static_cast<size_t>(current) * 256 + k];
        if (found != 0) {
            current = found;
            continue;
        }
        // Emits the longest known string, gives the extended string the next code, and widens the
        // codes once that code reaches 1 << codeSize. With minCodeSize 2, codes start at 3 bits
        // and switch to 4 when code 8 is assigned.
        out.write(current, codeSize);
        ++maxCode;
        next[static_cast<size_t>(current) * 256 + k] = static_cast<std::uint16_t>(maxCode);
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // At 4095, the largest 12-bit code, a clear code is sent and the dictionary and code width
        // start over.
        if (maxCode == 4095) {
            out.write(clearCode, codeSize);
            std::fill(next.begin(), next.end(), 0);
            codeSize = minCodeSize + 1;
            maxCode = endCode;
        }
        current = k;
    }
    // Flushes the pending string before the end code.
    out.write(current, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

// Little endian, as GIF requires: 300 is written as 0x2C, 0x01.
void put16(QByteArray& bytes, int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

QImage reduceColours(const QImage& image, int maxColours) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    std::vector<ColourCount> colours = histogram(source);
    // A picture that already has few enough colours is returned as converted, unchanged.
    if (static_cast<int>(colours.size()) <= maxColours)
        return source;
    const std::vector<QRgb> palette = medianCut(colours, maxColours);
    std::map<QRgb, QRgb> mapping;
    // Nearest colours are looked up once per distinct colour, not once per pixel.
    for (const ColourCount& cc : colours)
        mapping[cc.colour] = nearest(cc.colour, palette);
    QImage result(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            result.setPixel(x, y, mapping[source.pixel(x, y) | 0xFF000000u]);
    return result;
}

QByteArray encodeGif(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const std::vector<ColourCount> colours = histogram(source);
    if (colours.empty() || colours.size() > 256)
        return {};
    std::map<QRgb, std::uint8_t> index;
    for (size_t i = 0; i < colours.size(); ++i)
        index[colours[i].colour] = static_cast<std::uint8_t>(i);
    // The smallest table of at least two entries that holds every colour. For 5 colours, tableBits
    // is 3 and the table has 8 entries; the last three are filled with black.
    int tableBits = 1;
    while ((1u << tableBits) < colours.size())
        ++tableBits;

    QByteArray gif("GIF89a");
    put16(gif, source.width());
    put16(gif, source.height());
    // 0x80 marks a global table, 7 << 4 declares 8 bits per channel, and the low bits hold
    // tableBits - 1, meaning 2^tableBits entries.
    gif.push_back(static_cast<char>(0x80 | (7 << 4) | (tableBits - 1))); // global colour table
    gif.push_back('\0');                                                 // background index
    gif.push_back('\0');                                                 // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(i)].colour
                                                            : qRgb(0, 0, 0);
        gif.push_back(static_cast<char>(qRed(c)));
        gif.push_back(static_cast<char>(qGreen(c)));
        gif.push_back(static_cast<char>(qBlue(c)));
    }
    // The image descriptor: one image at (0, 0) covering the whole screen.
    gif.push_back(',');
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, source.width());
    put16(gif, source.height());
    gif.push_back('\0'); // no local table, not interlaced

    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(source.width()) * source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            pixels.push_back(index[source.pixel(x, y) | 0xFF000000u]);
    // GIF's LZW needs a minimum code size of at least 2, so a 2-entry table still uses 2.
    const int minCodeSize = std::max(2, tableBits);
    gif.push_back(static_cast<char>(minCodeSize));
    const QByteArray data = lzw(pixels, minCodeSize);
    // The data goes out in sub-blocks of up to 255 bytes, each preceded by its length. A
    // zero-length block ends the data and ';' ends the file.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        gif.push_back(static_cast<char>(length));
        gif.append(data.mid(at, length));
    }
    gif.push_back('\0');
    gif.push_back(';');
    return gif;
}

} // namespace assetgen
