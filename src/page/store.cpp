/*
 * Keeps one program-wide cache of pictures by name, reading each from the resources the first time
 * it is asked for.
 */
#include "page/store.h"

#include "platform/pictures.h"

#include <QString>

store& store::instance() {
    static store theStore;
    return theStore;
}

QPixmap store::picture(const std::string& name) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end())
        return found->second;
    QPixmap picture;
    // "blank" and "temp" are never read from the resources, so they stay null until setPicture
    // gives one.
    if (name != "blank" && name != "temp")
        picture = platform::readPicture(QStringLiteral(":/pictures/") +
                                        QString::fromStdString(name) + QStringLiteral(".png"));
    // A picture that is missing is stored too, so it is not read again.
    pictures_[name] = picture;
    return picture;
}

void store::setPicture(const std::string& name, const QPixmap& picture) {
    pictures_[name] = picture;
}
