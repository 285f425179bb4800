#pragma once
// The program directory and the settings file "Korvus.ini" in it, and the
// browser setting that lives for the whole run.
//
// The start-up routine sets the program directory and IniFile before anything
// else reads or writes a setting.

#include "shell/core/files.h"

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

} // namespace shell
