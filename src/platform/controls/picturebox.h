#pragma once
// A picture box: a background colour, a picture drawn at its own size from the
// top-left corner (neither stretched nor tiled) behind its child controls, and an
// optional single border drawn over the edge. Children are placed relative to the
// box's top-left corner.
//
// Mouse events are reported in the box's scale: scaleMode 3 pixels (the default),
// 1 twips (15 per pixel).

#include <QPixmap>
#include <QWidget>

#include <cstdint>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int scaleMode READ scaleMode WRITE setScaleMode)
    // A resource path such as ":/pictures/Face.png"; a missing one shows nothing.
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // 0x00BBGGRR
    std::int32_t backColor() const { return backColor_; }
    void setBackColor(std::int32_t colour);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode; }

    // A null picture means none.
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    QString pictureFile() const { return pictureFile_; }
    void setPictureFile(const QString& path);

signals:
    void Click();
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    float scaled(qreal pixels) const {
        return static_cast<float>(scaleMode_ == 1 ? pixels * 15 : pixels);
    }

    std::int32_t backColor_ = 0x00C0C0C0;
    int borderStyle_ = 0;
    int scaleMode_ = 3;
    QPixmap picture_;
    QString pictureFile_;
    bool pressed_ = false;
};

} // namespace platform
