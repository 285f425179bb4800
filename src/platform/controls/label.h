#pragma once
// A label: a caption in its own font and colours. backColor -1 (the default)
// leaves the background transparent. A bullet label draws a filled round bullet
// in place of its caption.

#include <QLabel>

#include <cstdint>
#include <string>

namespace platform {

class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int backColor READ backColor WRITE setBackColor)

public:
    explicit Label(QWidget* parent = nullptr);

    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string& caption);

    // 0x00BBGGRR
    std::int32_t foreColor() const { return foreColor_; }
    void setForeColor(std::int32_t colour);
    std::int32_t backColor() const { return backColor_; }
    void setBackColor(std::int32_t colour);

private:
    std::int32_t foreColor_ = 0;
    std::int32_t backColor_ = -1;
};

// A bullet in the label's text colour, as a symbol font draws its bullet
// character: a disc half the font's em across (6 pixels at 11), against the
// label's right edge and centred in its height. The caption is kept but not drawn.
class BulletLabel : public Label {
    Q_OBJECT

public:
    explicit BulletLabel(QWidget* parent = nullptr);

    // Where the bullet is drawn, in the label's pixels.
    QRectF bulletRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
