// A small GIF89a writer: reduces a picture to at most 256 colours and packs it with LZW.
#pragma once

#include <QByteArray>
#include <QImage>

namespace assetgen {

// The picture reduced to at most 256 colours (median cut, nearest colour, no dithering),
// as an RGB32 picture holding only palette colours.
QImage reduceColours(const QImage& image, int maxColours = 256);

// The GIF89a file of a picture that holds at most 256 distinct colours (see reduceColours).
// Returns an empty array when the picture has more.
QByteArray encodeGif(const QImage& image);

} // namespace assetgen
