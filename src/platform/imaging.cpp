#include "platform/imaging.h"

#include "platform/files.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// A small file can declare an enormous picture, so what a file declares is
// checked before anything is decoded.
// Baseline JPEG is decoded scaled down while it is read.
constexpr qint64 maxJpegPixels = 64LL * 1024 * 1024;
// Progressive JPEG: the decoder keeps every coefficient of the whole picture,
// whatever size it delivers.
constexpr qint64 maxProgressiveJpegPixels = 16LL * 1024 * 1024;
// GIF is decoded at full size onto its whole logical screen.
constexpr qint64 maxGifPixels = 8LL * 1024 * 1024;
// What the decoder may allocate for one picture at most, in megabytes.
constexpr int decoderAllocationLimitMb = 256;
// Marker segments looked through for a JPEG frame header before giving up.
constexpr int maxJpegSegments = 4096;

qint64 pixels(QSize size) {
    return static_cast<qint64>(size.width()) * size.height();
}

// The logical screen of a GIF file, which the decoder allocates whole.
std::optional<QSize> gifScreen(QIODevice& file) {
    const QByteArray header = file.read(10);
    if (header.size() < 10 || !header.startsWith("GIF8"))
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
    return QSize(byte(6) | (byte(7) << 8), byte(8) | (byte(9) << 8));
}

struct JpegFrame {
    QSize size;
    bool progressive = false;
};

// The first frame header of a JPEG file, found by walking its marker segments.
std::optional<JpegFrame> jpegFrame(QIODevice& file) {
    const auto readByte = [&file]() -> int {
        char c = 0;
        return file.getChar(&c) ? static_cast<unsigned char>(c) : -1;
    };
    const auto readWord = [&]() -> int {
        const int high = readByte();
        const int low = readByte();
        return high < 0 || low < 0 ? -1 : (high << 8) | low;
    };
    if (readWord() != 0xFFD8)
        return std::nullopt;
    for (int segment = 0; segment < maxJpegSegments; ++segment) {
        if (readByte() != 0xFF)
            return std::nullopt;
        int marker = readByte();
        while (marker == 0xFF)
            marker = readByte();
        if (marker < 0 || marker == 0xD9 || marker == 0xDA)
            return std::nullopt; // end of picture or image data before any frame header
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        const int length = readWord();
        if (length < 2)
            return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            readByte(); // sample precision
            const int height = readWord();
            const int width = readWord();
            if (height < 0 || width < 0)
                return std::nullopt;
            const bool progressive =
                marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            return JpegFrame{QSize(width, height), progressive};
        }
        if (!file.seek(file.pos() + length - 2))
            return std::nullopt;
    }
    return std::nullopt;
}

// The size a picture of `size` is kept at: no more than twice the display size
// in each direction. The image stretches it anyway.
QSize keptSize(QSize size, QSize display) {
    if (!display.isValid() || display.isEmpty())
        return size;
    return QSize(std::min(size.width(), 2 * display.width()),
                 std::min(size.height(), 2 * display.height()));
}

} // namespace

bool ImagingControl::Load(const std::string& path, int, int) {
    picture_ = QPixmap();
    // Only a regular file: reading a pipe or a device could wait forever.
    if (fileKind(path) != FileKind::RegularFile)
        return false;
    QFile file(toQt(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;

    QImageReader::setAllocationLimit(decoderAllocationLimitMb);
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (!file.seek(0))
        return false;
    if (format == "gif") {
        const std::optional<QSize> screen = gifScreen(file);
        if (!screen || pixels(*screen) > maxGifPixels)
            return false;
    } else if (format == "jpeg") {
        const std::optional<JpegFrame> frame = jpegFrame(file);
        if (!frame ||
            pixels(frame->size) > (frame->progressive ? maxProgressiveJpegPixels : maxJpegPixels))
            return false;
    } else {
        return false;
    }
    if (!file.seek(0))
        return false;

    const QSize declared = reader.size();
    const qint64 declaredPixels = pixels(declared);
    if (!declared.isValid() || declaredPixels == 0 ||
        declaredPixels > (format == "gif" ? maxGifPixels : maxJpegPixels))
        return false;
    const QSize kept = keptSize(declared, displaySize_);
    if (format == "jpeg" && kept != declared)
        reader.setScaledSize(kept);

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    const QSize keptImage = keptSize(image.size(), displaySize_);
    if (keptImage != image.size())
        image = image.scaled(keptImage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture_ = QPixmap::fromImage(image);
    return !picture_.isNull();
}

} // namespace platform
