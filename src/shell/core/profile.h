#pragma once
// The text of the settings file: a profile file of "[section]" lines and
// "key=value" lines. Reading and writing the file itself is the window side's
// (shell/settingsfile.h).
//
// Section and key names match regardless of the letter case of ASCII letters;
// blanks (spaces and tabs) around names and values are ignored; lines whose
// first non-blank character is ";" are comments. Lines may end in CR LF, LF or
// CR; every line the writer puts out ends in CR LF. A value is read whole,
// however long it is, and one pair of double quotes enclosing it is taken off,
// so `key=" a "` reads as " a " with its blanks.

#include <string>

namespace shell {

// The value of `key` in the first `section` of `text`, without the blanks
// around it and then without one pair of enclosing double quotes (a lone `"`
// stays); "" when the section or the key is missing or the value is empty.
std::string readProfileValue(const std::string& text, const std::string& section,
                             const std::string& key);

// `text` with `key` of `section` set to `value`. Every other line is kept as it
// was (its line break becomes CR LF). A missing section is appended at the end,
// a missing key after the last key of its section. An empty value is written as
// "key=" and keeps the key. A value holding a line break is cut at it, since
// the rest could not be read back as part of the value. A value that begins or
// ends with a blank, or is itself enclosed in double quotes, is written in one
// more pair of double quotes, so that it reads back exactly (`"a"` is written
// as `""a""`); every other value is written as it is.
std::string writeProfileValue(const std::string& text, const std::string& section,
                              const std::string& key, const std::string& value);

// `directory` ending in exactly one "/" ("" stays "").
std::string withTrailingSlash(const std::string& directory);

} // namespace shell
