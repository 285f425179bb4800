#pragma once
// The text of the settings file: a profile file of "[section]" lines and
// "key=value" lines. Reading and writing the file itself is the window side's
// (shell/settingsfile.h).
//
// Section and key names match regardless of the letter case of ASCII letters;
// blanks (spaces and tabs) around names and values are ignored; lines whose
// first non-blank character is ";" are comments. Lines may end in CR LF, LF or
// CR; every line the writer puts out ends in CR LF. A value is read whole,
// however long it is.

#include <string>

namespace shell {

// The value of `key` in the first `section` of `text`; "" when the section or
// the key is missing or the value is empty.
std::string readProfileValue(const std::string& text, const std::string& section,
                             const std::string& key);

// `text` with `key` of `section` set to `value`. Every other line is kept as it
// was (its line break becomes CR LF). A missing section is appended at the end,
// a missing key after the last key of its section. An empty value is written as
// "key=" and keeps the key. A value holding a line break is cut at it, since
// the rest could not be read back as part of the value.
std::string writeProfileValue(const std::string& text, const std::string& section,
                              const std::string& key, const std::string& value);

// `directory` ending in exactly one "/" ("" stays "").
std::string withTrailingSlash(const std::string& directory);

} // namespace shell
