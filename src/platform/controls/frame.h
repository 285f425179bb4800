#pragma once
// A frame: a captioned box that groups the option buttons placed in it.

#include <QGroupBox>

namespace platform {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

} // namespace platform
