/*
 * Sets up a tool button with its 32 x 32 icon above the text, focusable by Tab and click, and
 * forwards clicked as Click. A null picture gives an empty icon.
 */
#include "platform/controls/picturebutton.h"

#include "platform/pictures.h"

#include <QPixmap>

namespace platform {

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::Click);
}

void PictureButton::setPictureFile(const QString& path) {
    pictureFile_ = path;
    const QPixmap picture = readPicture(path);
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

} // namespace platform
