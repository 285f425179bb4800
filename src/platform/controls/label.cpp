#include "platform/controls/label.h"

#include "platform/controls/colour.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void Label::setForeColor(std::int32_t colour) {
    foreColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colorFromBgr(colour));
    setPalette(p);
}

void Label::setBackColor(std::int32_t colour) {
    backColor_ = colour;
    if (colour < 0) {
        setAutoFillBackground(false);
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromBgr(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace platform
