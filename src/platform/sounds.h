#pragma once
// Sounds played with QSoundEffect (wave files).

#include "platform/services.h"

#include <memory>

namespace platform {

// Each channel holds at most one open sound. Opening the sound that is already
// open keeps it; "play" while the sound still plays lets it play on, and after
// it has ended plays it again from the start; "close" stops it and lets it go.
// Without the file or without a sound device, open and play fail silently and
// at once.
class QtSounds : public Sounds {
public:
    std::unique_ptr<SoundChannel> makeChannel() override;
};

} // namespace platform
