#pragma once
// An image: shows its picture stretched to its size, inside an optional single
// border, and is clicked. It takes the pointer events over it, so the control
// beneath it sees neither movements nor clicks there.

#include <QPixmap>
#include <QWidget>

namespace platform {

class Image : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle)
    // A resource path such as ":/pictures/ClickUsualPic.png"; a missing one shows nothing.
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit Image(QWidget* parent = nullptr);

    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    QString pictureFile() const { return pictureFile_; }
    void setPictureFile(const QString& path);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int borderStyle_ = 0;
    QPixmap picture_;
    QString pictureFile_;
    bool pressed_ = false;
};

} // namespace platform
