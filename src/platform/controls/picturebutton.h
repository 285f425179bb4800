#pragma once
// A toolbar button: a 32 x 32 picture above its caption. An "&" in the caption
// marks the access key. Click is raised when the user presses it.

#include <QToolButton>

namespace platform {

class PictureButton : public QToolButton {
    Q_OBJECT
    // A resource path such as ":/pictures/SaveButton.png"; a missing one shows no picture.
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit PictureButton(QWidget* parent = nullptr);

    QString pictureFile() const { return pictureFile_; }
    void setPictureFile(const QString& path);

signals:
    void Click();

private:
    QString pictureFile_;
};

} // namespace platform
