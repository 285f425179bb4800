#pragma once
// A command button; Click is raised when the user presses it.

#include <QPushButton>

namespace platform {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

signals:
    void Click();
};

} // namespace platform
