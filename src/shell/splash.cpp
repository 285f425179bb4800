#include "shell/splash.h"

#include "page/store.h"
#include "platform/controls/centre.h"
#include "platform/controls/fonts.h"
#include "platform/controls/label.h"
#include "platform/controls/picturebox.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/skip.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/settingsfile.h"
#include "ui_splash.h"

#include <QCoreApplication>
#include <QFrame>

namespace {

double now() {
    return platform::services().clock->seconds();
}

} // namespace

Splash::Splash(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Splash>()) {
    ui_->setupUi(this);
    platform::useFontStandIns(*this);
    setWindowIcon(platform::programIcon());
    // No caption and no control box: no title bar at all.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // The fixed border, which no window manager draws here: a thin line along
    // the window's edges, over the controls and through to the mouse.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setGeometry(rect());
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->raise();
    PicView = ui_->PicView;
    PicView2 = ui_->PicView2;
    Label2 = ui_->Label2;
    Label1 = ui_->Label1;
}

Splash::~Splash() = default;

std::string Splash::CurrentDirectory() {
    return shell::AppDirectory();
}

void Splash::Form_Load() {
    platform::skipOnError([&] { platform::centreOnScreen(*this); });
    // The splash's sound plays whatever the sound setting says.
    platform::skipOnError([&] {
        MMControl1.FileName = CurrentDirectory() + "!suckcop.wav";
        MMControl1.Command("Open");
    });
    platform::skipOnError([&] {
        PicView2->move(PicView2->x(), 8);
        PicView2->move(55, PicView2->y());
    });
    platform::skipOnError([&] {
        PicView->setPicture(store::instance().picture("Splash1"));
        PicView2->setPicture(store::instance().picture("Splash2"));
    });
    platform::skipOnError([&] {
        show();
        Label1->repaint();
    });

    double start = 0;
    platform::skipOnError([&] { start = now(); });
    // Each cycle: the sound, one turn of the event loop, the second pose for
    // 0.2 seconds, the first pose for 0.2 seconds. No events are handled
    // during the two poses.
    while (now() - start < 2.0) {
        platform::skipOnError([&] { MMControl1.Command("Play"); });
        platform::skipOnError([] { QCoreApplication::processEvents(); });
        platform::skipOnError([&] {
            const double shown = now();
            while (now() - shown < 0.2) {
                PicView2->setVisible(true);
                PicView2->repaint();
            }
        });
        platform::skipOnError([&] {
            const double hidden = now();
            while (now() - hidden < 0.2) {
                PicView2->setVisible(false);
                PicView->repaint();
            }
        });
    }

    platform::skipOnError([&] { MMControl1.Command("Close"); });
    platform::skipOnError([&] {
        hide();
        shell::MainForm().show();
    });
}
