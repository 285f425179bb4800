// Runs the window tests inside a QApplication on Qt's offscreen platform, with
// the program's window rules and fonts, as its own main puts in force, and the
// sound module of the program directory.
#include "platform/sounds.h"
#include "platform/windowrules.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setUpApplicationWindows();
    platform::QtSounds::setModuleDirectory(KORVU_PROGRAM_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
