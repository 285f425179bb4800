#pragma once
// Drives the pictures-and-sounds dialog while a slot holds it open modally: the
// script runs inside the dialog's own event loop, once the dialog is showing.

#include "media/options.h"
#include "shell/frmmain.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace support {

// Runs `click` (a slot's click handler) and, while the dialog it opens is
// showing, `whileOpen`, which must end the dialog (Finished, Cancel or close).
// A script that leaves it open fails the test instead of hanging it.
inline void withPicturesDialog(frmMain& window, const std::function<void()>& click,
                               const std::function<void(Options&)>& whileOpen) {
    Options& dialog = window.PicturesDialog();
    bool ran = false;
    // A timer of this scope: it cannot fire after the call has returned.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(dialog.isVisible()) << "the slot did not show the dialog";
        whileOpen(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog.hide();
        }
    });
    timer.start(0);
    click();
    EXPECT_TRUE(ran) << "the slot returned before its dialog ran";
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace support
