/*
 * Builds the real facilities once as function-local statics and keeps the set in force in one
 * shared Services object; a guard copies that set, overwrites the entries it was given, and writes
 * the copy back when it ends.
 */
#include "platform/services.h"

#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/dialogs.h"
#include "platform/helpviewer.h"
#include "platform/largememory.h"
#include "platform/launcher.h"
#include "platform/messageboxes.h"
#include "platform/sounds.h"

#include <cstdio>

namespace platform {

namespace {

class SystemRenames : public Renames {
public:
    int rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
};

// The real facilities, made at the first call of services(). None of them
// needs a QApplication until it is used.
Services realServices() {
    // Static locals outlive this call, so the pointers returned stay valid for the rest of the
    // program.
    static QtMessageBoxes messageBoxes;
    static QtCommonDialogs dialogs;
    static QtSounds sounds;
    static SocketDdeClient dde;
    static ProcessLauncher launcher;
    static HelpWindowViewer help;
    static SteadyClock clock;
    static SystemMemoryGauge memory;
    static SystemRenames renames;
    return {.messageBoxes = &messageBoxes,
            .dialogs = &dialogs,
            .sounds = &sounds,
            .dde = &dde,
            .launcher = &launcher,
            .help = &help,
            .clock = &clock,
            .memory = &memory,
            .renames = &renames};
}

} // namespace

Services& services() {
    // Copied from realServices() once, at the first call; every later call returns this same
    // object, which guards change in place.
    static Services current = realServices();
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : saved_(services()) {
    Services& s = services();
    // Only non-null entries replace; a null one keeps whatever is in force, including an outer
    // guard's fake.
    if (replacement.messageBoxes)
        s.messageBoxes = replacement.messageBoxes;
    if (replacement.dialogs)
        s.dialogs = replacement.dialogs;
    if (replacement.sounds)
        s.sounds = replacement.sounds;
    if (replacement.dde)
        s.dde = replacement.dde;
    if (replacement.launcher)
        s.launcher = replacement.launcher;
    if (replacement.help)
        s.help = replacement.help;
    if (replacement.clock)
        s.clock = replacement.clock;
    if (replacement.memory)
        s.memory = replacement.memory;
    if (replacement.renames)
        s.renames = replacement.renames;
}

// Writes back the whole set saved at construction, undoing every change made since, not just this
// guard's.
ScopedServices::~ScopedServices() {
    services() = saved_;
}

} // namespace platform
