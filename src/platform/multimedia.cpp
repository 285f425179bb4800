#include "platform/multimedia.h"

#include <cctype>

namespace platform {

namespace {

bool sameWord(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

} // namespace

// The channel of the sounds in force. When a test swaps the sounds, the old
// channel is let go (its sounds may be gone already, so it is not sent
// "close") and a new one is taken from the new sounds.
SoundChannel& MMControl::channel() {
    Sounds* sounds = services().sounds;
    if (!channel_ || owner_ != sounds) {
        channel_.reset();
        channel_ = sounds->makeChannel();
        owner_ = sounds;
    }
    return *channel_;
}

bool MMControl::Command(const std::string& command) {
    if (sameWord(command, "Open"))
        return channel().open(FileName, DeviceType);
    if (sameWord(command, "Play"))
        return channel().play();
    if (sameWord(command, "Close")) {
        channel().close();
        return true;
    }
    return false;
}

void playSoundEffect(MMControl& control, const std::string& path) {
    control.FileName = path;
    control.DeviceType = "WaveAudio";
    control.Command("Open");
    control.Command("Play");
}

} // namespace platform
