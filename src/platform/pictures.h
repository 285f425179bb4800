#pragma once
// Reading the program's own pictures.
//
// Every built-in picture is a PNG file. Asked to guess a file's format, Qt
// first loads every image-format plugin there is and asks each one about the
// file (about 30 ms and over a megabyte, at start-up), although PNG is read by
// Qt itself. So a PNG file is read as PNG straight away, and the plugins are
// loaded only when a user's GIF or JPEG picture is read (platform/imaging.h).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

// The picture in `path` (a file or a Qt resource); null when it cannot be read.
// A name ending in ".png" is read as PNG only; any other is read as Qt guesses.
QPixmap readPicture(const QString& path);

// The program's icon, for the title bar of each of its windows.
QIcon programIcon();

} // namespace platform
