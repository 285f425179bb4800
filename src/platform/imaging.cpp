#include "platform/imaging.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace platform {

namespace {
// A picture whose declared size is beyond this is refused before decoding:
// a small file can declare an enormous picture (a decompression bomb).
constexpr qint64 maxDeclaredPixels = 64LL * 1024 * 1024;
// What the decoder may allocate at most, in megabytes.
constexpr int decoderAllocationLimitMb = 256;
} // namespace

bool ImagingControl::Load(const std::string& path, int, int) {
    if (path.empty())
        return false;
    QImageReader::setAllocationLimit(decoderAllocationLimitMb);
    QImageReader reader(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "gif" && format != "jpeg")
        return false;
    const QSize declared = reader.size();
    if (!declared.isValid() ||
        static_cast<qint64>(declared.width()) * declared.height() > maxDeclaredPixels)
        return false;
    if (displaySize_.isValid() && format == "jpeg" && declared.width() > 2 * displaySize_.width() &&
        declared.height() > 2 * displaySize_.height())
        reader.setScaledSize(declared.scaled(displaySize_ * 2, Qt::KeepAspectRatioByExpanding));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    picture_ = QPixmap::fromImage(image);
    return true;
}

} // namespace platform
