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
    // The size the picture will be shown at; large files are decoded down to
    // about this size, which keeps memory and time small.
    void setDisplaySize(QSize size) { displaySize_ = size; }

    // Decodes the file. The two numbers are accepted for the callers' sake and
    // not used. False, with the previous picture kept, when the file is missing,
    // is not a picture, is damaged, or is larger than any picture we show.
    bool Load(const std::string& path, int = 0, int = 0);

    const QPixmap& Picture() const { return picture_; }

private:
    QSize displaySize_;
    QPixmap picture_;
};

} // namespace platform
