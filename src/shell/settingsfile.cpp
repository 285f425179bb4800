#include "shell/settingsfile.h"

#include "shell/core/profile.h"

#include <QCoreApplication>
#include <QFile>

namespace shell {

namespace {

std::string& programDirectory() {
    static std::string directory;
    return directory;
}

} // namespace

void setProgramDirectory(const std::string& directory) {
    programDirectory() = directory;
}

std::string AppDirectory() {
    std::string directory = programDirectory();
    if (directory.empty() && QCoreApplication::instance())
        directory = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return withTrailingSlash(directory);
}

std::string GetIniString(const std::string& section, const std::string& key) {
    return GetIniString(IniFile, section, key);
}

void WriteIniString(const std::string& section, const std::string& key, const std::string& value) {
    WriteIniString(IniFile, section, key, value);
}

} // namespace shell
