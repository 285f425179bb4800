/*
 * Resolves the program directory, either set explicitly or taken from the executable's folder. It
 * reads and writes single values of profile files through whole-file reads and atomic replacement,
 * and the two-argument forms act on IniFile. Errors are absorbed by skipOnError, so a failed read
 * returns "" and a failed write leaves the file as it was.
 */
#include "shell/settingsfile.h"

#include "platform/files.h"
#include "platform/skip.h"
#include "shell/core/profile.h"

#include <QCoreApplication>

#include <cerrno>
#include <string_view>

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
        directory = platform::fromQt(QCoreApplication::applicationDirPath());
    return withTrailingSlash(directory);
}

std::string GetIniString(const std::string& section, const std::string& key) {
    return GetIniString(IniFile, section, key);
}

void WriteIniString(const std::string& section, const std::string& key, const std::string& value) {
    WriteIniString(IniFile, section, key, value);
}

std::string GetIniString(const std::string& iniFile, const std::string& section,
                         const std::string& key) {
    // Starts empty, so any failure inside the guarded block yields "".
    std::string value;
    platform::skipOnError([&] {
        const platform::FileRead read = platform::readFile(iniFile);
        if (read)
            value = readProfileValue(read.bytes, section, key);
    });
    return value;
}

void WriteIniString(const std::string& iniFile, const std::string& section, const std::string& key,
                    const std::string& value) {
    platform::skipOnError([&] {
        // Before start-up sets IniFile, writes do nothing.
        if (iniFile.empty())
            return;
        const platform::FileRead read = platform::readFile(iniFile);
        // A missing file counts as empty, so the first write creates it; any other read error
        // leaves the file alone.
        if (!read && read.code != ENOENT)
            return; // never replace a file whose lines could not be kept
        platform::writeFileAtomically(iniFile, writeProfileValue(read.bytes, section, key, value));
    });
}

bool FileExists(const std::string& path) {
    // Only the part after the last "/" is tested. For example, "/a/.b" gives ".b" and returns
    // false, and "/a/" gives "" and also returns false.
    const std::size_t slash = path.rfind('/');
    const std::string_view name =
        std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.empty() || name.front() == '.')
        return false;
    return platform::fileKind(path) == platform::FileKind::RegularFile;
}

RecentCandidates packRecentFiles(const RecentCandidates& candidates) {
    // Uses FileExists as the existence test for each candidate.
    return packRecentFiles(candidates, FileExists);
}

} // namespace shell
