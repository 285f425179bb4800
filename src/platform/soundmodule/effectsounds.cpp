// The sound layer itself: wave files played with QSoundEffect. It is built as a
// module of its own, which the program loads when it first needs a sound
// (platform/sounds.h), so that Qt Multimedia and the sound system's libraries
// are not loaded at start-up.
#include "platform/services.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

class EffectChannel : public SoundChannel {
public:
    ~EffectChannel() override { close(); }

    bool open(const std::string& path, const std::string&) override {
        if (effect_ && path == path_)
            return true;
        close();
        const QString file = QFile::decodeName(path.c_str());
        if (path.empty() || !QFileInfo(file).isFile())
            return false;
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        path_ = path;
        return true;
    }

    bool play() override {
        if (!effect_ || effect_->status() == QSoundEffect::Error)
            return false;
        if (!effect_->isPlaying())
            effect_->play();
        return true;
    }

    void close() override {
        if (effect_)
            effect_->stop();
        effect_.reset();
        path_.clear();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
    std::string path_;
};

class EffectSounds : public Sounds {
public:
    std::unique_ptr<SoundChannel> makeChannel() override {
        return std::make_unique<EffectChannel>();
    }
};

} // namespace

} // namespace platform

// What the program looks up in the module: the one sound layer it holds.
extern "C" __attribute__((visibility("default"))) platform::Sounds* korvu_sounds() {
    static platform::EffectSounds sounds;
    return &sounds;
}
