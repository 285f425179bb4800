// The rules for every window: which window a dialog or message belongs to.
#include "platform/windowrules.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowRules, TheOwnerIsTheModalWindowInUseElseTheMainWindow) {
    auto main = std::make_unique<QWidget>();
    platform::setMainWindow(main.get());
    EXPECT_EQ(platform::ownerWindow(), main.get());

    QDialog inUse;
    inUse.setModal(true);
    inUse.show();
    EXPECT_EQ(platform::ownerWindow(), &inUse);
    EXPECT_EQ(platform::ownerWindow(&inUse), main.get()); // never its own owner
    inUse.hide();
    EXPECT_EQ(platform::ownerWindow(), main.get());

    main.reset();
    EXPECT_EQ(platform::mainWindow(), nullptr);
}

} // namespace
