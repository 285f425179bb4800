#include "platform/services.h"

namespace platform {

Services& services() {
    static Services current;
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : saved_(services()) {
    Services& s = services();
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
}

ScopedServices::~ScopedServices() { services() = saved_; }

} // namespace platform
