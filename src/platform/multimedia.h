#pragma once
// The multimedia control of a window: a file name, a device type and the
// commands "Open", "Play" and "Close" (letter case ignored), played through a
// channel of services().sounds. Every command fails silently; the control
// never shows a message.

#include "platform/services.h"

#include <memory>
#include <string>

namespace platform {

class MMControl {
public:
    std::string FileName;
    std::string DeviceType;

    // "Open" opens FileName as DeviceType, "Play" plays the open sound, "Close"
    // stops and closes it. False when the command failed or is unknown.
    bool Command(const std::string& command);

private:
    SoundChannel& channel();

    Sounds* owner_ = nullptr;
    std::unique_ptr<SoundChannel> channel_;
};

// Plays a sound effect: opens the wave file `path` on `control` ("WaveAudio")
// and plays it. The sound stays open until the control is sent "Close".
void playSoundEffect(MMControl& control, const std::string& path);

} // namespace platform
