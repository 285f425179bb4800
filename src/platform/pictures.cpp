/*
 * Reads pictures with the PNG reader forced for ".png" names, and builds the program icon from
 * one.
 */
#include "platform/pictures.h"

#include <QImageReader>

namespace platform {

QPixmap readPicture(const QString& path) {
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return QPixmap(path);
    QImageReader reader(path, "png");
    // Stops the reader from asking every format plugin about the file.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QIcon programIcon() {
    return QIcon(readPicture(QStringLiteral(":/pictures/AppIcon.png")));
}

} // namespace platform
