#include "platform/sounds.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <memory>

namespace platform {

namespace {

// What a channel does without the module: every command fails silently.
class SilentChannel : public SoundChannel {
public:
    bool open(const std::string&, const std::string&) override { return false; }
    bool play() override { return false; }
    void close() override {}
};

std::string& moduleDirectory() {
    static std::string directory;
    return directory;
}

// The module's sound layer, loaded on first use and kept for the rest of the
// program; null when the module cannot be loaded.
Sounds* moduleSounds() {
    static Sounds* const sounds = []() -> Sounds* {
        QStringList places;
        if (QCoreApplication::instance())
            places << QCoreApplication::applicationDirPath();
        if (!moduleDirectory().empty())
            places << toQt(moduleDirectory());
        for (const QString& place : places) {
            QLibrary module(QDir(place).filePath(QStringLiteral("korvu_sounds.so")));
            using Make = Sounds* (*)();
            if (const auto make = reinterpret_cast<Make>(module.resolve("korvu_sounds")))
                return make();
        }
        return nullptr;
    }();
    return sounds;
}

} // namespace

std::unique_ptr<SoundChannel> QtSounds::makeChannel() {
    if (Sounds* sounds = moduleSounds())
        return sounds->makeChannel();
    return std::make_unique<SilentChannel>();
}

void QtSounds::setModuleDirectory(const std::string& directory) {
    moduleDirectory() = directory;
}

} // namespace platform
