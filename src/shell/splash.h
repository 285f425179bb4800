#pragma once
// The splash window: the start-up picture, a sound, and the figure's head
// blinking between two poses five times in about two seconds. Its controls come
// from src/ui/splash.ui.

#include "platform/multimedia.h"

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class Splash;
}
namespace platform {
class Label;
class PictureBox;
} // namespace platform

class Splash : public QWidget {
    Q_OBJECT

public:
    explicit Splash(QWidget* parent = nullptr);
    ~Splash() override;

    platform::PictureBox* PicView = nullptr;
    platform::PictureBox* PicView2 = nullptr; // the head's second pose, inside PicView
    platform::Label* Label2 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::MMControl MMControl1;

    // The whole sequence: shows the splash, blinks, then hides it and shows the
    // main window. Returns when the main window is showing; the caller then
    // unloads the splash.
    void Form_Load();

    // The program directory with exactly one trailing "/".
    std::string CurrentDirectory();

private:
    std::unique_ptr<Ui::Splash> ui_;
};
