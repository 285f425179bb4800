#pragma once
// The program directory and the settings file "Korvus.ini" in it, the browser
// setting that lives for the whole run, and the test for a file that start-up
// and Open use.
//
// The start-up routine sets the program directory and IniFile before anything
// else reads or writes a setting. The text of the settings file is read and
// rendered by shell/core/profile.h; the file itself is read and written here,
// through the platform layer.

#include "shell/core/settingvalues.h"

#include <string>

namespace shell {

// Full path of the settings file: the program directory followed by "Korvus.ini".
inline std::string IniFile;

// The full path of the web browser's program file; may be empty. Read from the
// settings file at start-up, changed by the browser choice and by Cancel in the
// settings dialog, written back at quit.
inline std::string BrowserPath;

// Makes `directory` the program directory (start-up does this; tests use a
// folder of their own). An empty text goes back to the executable's directory.
void setProgramDirectory(const std::string& directory);

// The program directory with exactly one trailing "/".
std::string AppDirectory();

// The value of `key` in `section` of the settings file; "" when the file, the
// section or the key is missing or the value is empty. The whole value is read.
std::string GetIniString(const std::string& section, const std::string& key);

// Writes `value` as the value of `key` in `section` of the settings file,
// creating the file, the section and the key as needed. An empty value keeps
// the key with an empty value. A failure is not reported.
void WriteIniString(const std::string& section, const std::string& key, const std::string& value);

// The same on the profile file `iniFile`. Reading: any failure (no such file,
// a directory, an unreadable file) reads as "". Writing: the file is replaced
// at once through a temporary file in the same directory, keeping every other
// line; when anything fails, or the file cannot be read whole first, the old
// file stays as it was and nothing is reported.
std::string GetIniString(const std::string& iniFile, const std::string& section,
                         const std::string& key);
void WriteIniString(const std::string& iniFile, const std::string& section, const std::string& key,
                    const std::string& value);

// True when `path` is not empty and names an existing regular file (symbolic
// links followed) whose name does not begin with "." (a hidden file). "*" and
// "?" are ordinary characters. Directories and any error give false.
bool FileExists(const std::string& path);

// The recent files read from the settings file, with those that no longer
// exist (FileExists) dropped and the others moved up in their order.
RecentCandidates packRecentFiles(const RecentCandidates& candidates);

} // namespace shell
