/*
 * Answers the program directory, either the executable's directory or a directory set by
 * overrideAppDirectory, always ending in one "/".
 */
#include "shell/appdirectory.h"

#include "shell/core/profile.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// An empty value means no override is in force.
std::string& overridden() {
    static std::string directory;
    return directory;
}

} // namespace

std::string AppDirectory() {
    if (!overridden().empty())
        return overridden();
    // encodeName gives the path in the local file-name encoding as bytes.
    return shell::withTrailingSlash(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

void overrideAppDirectory(const std::string& directory) {
    overridden() = shell::withTrailingSlash(directory);
}
