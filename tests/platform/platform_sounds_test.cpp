/*
 * Tests two sound layers: MMControl passes its text commands to one channel of the fake platform,
 * whose log records each call, and QtSounds channels fail quickly when there is no file or no
 * device. writeWave makes a real wave file in a temporary folder for the second test.
 */
#include "platform/multimedia.h"
#include "platform/sounds.h"
#include "support/diskfiles.h"
#include "support/fakes.h"
#include "support/timing.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(MMControl, SendsItsCommandsToOneChannel) {
    fakes::Platform fake;
    platform::MMControl control;
    control.FileName = "/opt/korvu/Burp.wav";
    control.DeviceType = "WaveAudio";
    EXPECT_TRUE(control.Command("Open"));
    EXPECT_TRUE(control.Command("Play"));
    // Commands match in any case ("play", "OPEN"). An unknown one such as Rewind returns false and
    // never reaches the channel, as the log shows.
    EXPECT_TRUE(control.Command("play"));
    EXPECT_TRUE(control.Command("Close"));
    EXPECT_FALSE(control.Command("Rewind"));
    control.DeviceType = "";
    fake.sounds.failOpen = true;
    // failOpen makes the open fail, yet it is still logged, with the empty device type left as a
    // trailing space.
    EXPECT_FALSE(control.Command("OPEN"));
    EXPECT_EQ(fake.sounds.log,
              (std::vector<std::string>{"open /opt/korvu/Burp.wav WaveAudio", "play", "play",
                                        "close", "open /opt/korvu/Burp.wav "}));
}

// A short, valid wave file: 8 kHz, 16-bit mono, 0.1 s of silence.
void writeWave(const std::string& path) {
    std::string out;
    // Writes the value little-endian, low byte first.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v);
        out += static_cast<char>(v >> 8);
    };
    const std::uint32_t samples = 800;
    out += "RIFF";
    // The RIFF size counts the bytes after this field: 36 header bytes plus 800 samples of 2
    // bytes, or 1636.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // The byte rate is 8000 samples a second at 2 bytes each.
    u32(16000);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(0);
    diskfiles::writeBytes(path, out);
}

TEST(QtSounds, FailSilentlyAndAtOnceWithoutAFileOrADevice) {
    QTemporaryDir tmp;
    const std::string wave = tmp.path().toStdString() + "/Burp.wav";
    writeWave(wave);
    platform::QtSounds sounds;
    QElapsedTimer t;
    t.start();

    auto missing = sounds.makeChannel();
    EXPECT_FALSE(missing->open(tmp.path().toStdString() + "/none.wav", "WaveAudio"));
    EXPECT_FALSE(missing->play());
    missing->close();
    EXPECT_FALSE(missing->open("", ""));
    EXPECT_FALSE(missing->open(tmp.path().toStdString(), "WaveAudio")); // a folder

    // With a sound device this plays; without one (as on CI) it fails.
    // Either way nothing waits.
    auto channel = sounds.makeChannel();
    const bool opened = channel->open(wave, "WaveAudio");
    // play gives the same result as open, each time it is called.
    EXPECT_EQ(channel->play(), opened);
    EXPECT_EQ(channel->play(), opened);
    channel->close();
    EXPECT_FALSE(channel->play());
    // The timer started before the missing-file case, so this bound covers every open and play
    // above.
    EXPECT_LT(t.elapsed(), 3000 * timing::kTimeScale); // loose enough for a busy machine
}

} // namespace
