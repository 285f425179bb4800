#pragma once
// Sounds played with QSoundEffect (wave files).
//
// The code that plays them is a module of its own, korvu_sounds.so in the
// program directory, loaded when the first channel is made: Qt Multimedia and
// the sound system's libraries it brings (over 2 MB, and the time to load
// them) are then not paid at start-up but when a sound is first opened.

#include "platform/services.h"

#include <memory>
#include <string>

namespace platform {

// Each channel holds at most one open sound. Opening the sound that is already
// open keeps it; "play" while the sound still plays lets it play on, and after
// it has ended plays it again from the start; "close" stops it and lets it go.
// Without the file, without a sound device or without the module, open and
// play fail silently and at once.
class QtSounds : public Sounds {
public:
    std::unique_ptr<SoundChannel> makeChannel() override;

    // Where the module is looked for when it is not beside the executable
    // (a program that runs elsewhere, such as the tests). Takes effect only
    // before the first channel is made.
    static void setModuleDirectory(const std::string& directory);
};

} // namespace platform
