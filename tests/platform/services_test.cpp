/*
 * Checks that ScopedServices puts a replacement launcher in place for its scope and restores the
 * previous one when the guard ends.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

namespace {
class NullLauncher : public platform::Launcher {
public:
    bool start(const std::string&, const std::string&) override { return true; }
};
} // namespace

TEST(Services, ScopedReplacementIsUndoneWhenTheGuardEnds) {
    platform::Launcher* before = platform::services().launcher;
    NullLauncher fake;
    {
        platform::ScopedServices guard({.launcher = &fake});
        EXPECT_EQ(platform::services().launcher, &fake);
    }
    EXPECT_EQ(platform::services().launcher, before);
}
