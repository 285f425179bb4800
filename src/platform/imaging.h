#pragma once
// The hidden imaging control beside each picture slot: it decodes a GIF or JPEG
// file into a picture that the slot's image then shows stretched. Each slot has
// its own, so loading into one never changes what another shows.

#include <QPixmap>
#include <QSize>

#include <string>

namespace platform {

class ImagingControl {
public:
    // The size the picture will be shown at. A larger picture is kept at no
    // more than twice this size in each direction (large JPEG files are decoded
    // down to it), which keeps memory and time small.
    void setDisplaySize(QSize size) { displaySize_ = size; }

    // Decodes the file. The two numbers are accepted for the callers' sake and
    // not used. False, with no picture held afterwards, when the file is
    // missing or not a regular file, is not a GIF or JPEG picture, is damaged,
    // or declares a picture too large to decode in reasonable time and memory.
    bool Load(const std::string& path, int = 0, int = 0);

    // The decoded picture; null before the first successful load and after a
    // failed one.
    const QPixmap& Picture() const { return picture_; }

private:
    QSize displaySize_;
    QPixmap picture_;
};

} // namespace platform
