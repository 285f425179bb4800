#pragma once
// File operations of the program: atomic writes, copies, folders.
// Paths are UTF-8 bytes.

#include <string>

namespace platform {

// Writes `bytes` exactly to `path`: into a temporary file in the same folder
// that then replaces the file (QSaveFile). On failure nothing is left behind,
// a file already at `path` is untouched, and `error` (when given) tells why.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);

// Copies the regular file `from` to `to`, replacing `to` atomically as above.
// Copying a file onto itself (under any name) leaves it unchanged and succeeds.
bool copyFile(const std::string& from, const std::string& to, std::string* error = nullptr);

struct MakeDirectoryResult {
    bool ok = false;
    // The path or file access error: the name exists already, a folder on the
    // way is missing or is no folder, the place cannot be reached, or
    // permission is denied.
    bool error75 = false;
    std::string error; // the system's words, when it failed
};

// Creates one folder level (the parent must exist).
MakeDirectoryResult makeDirectory(const std::string& path);

// Deletes every regular file directly inside `folder`; the folder, its
// sub-folders and links stay. False when the folder cannot be read or a file
// could not be deleted (the others are deleted all the same).
bool deleteFilesIn(const std::string& folder);

// Makes sure `path` is a folder, creating it and any missing parents.
bool ensureDirectory(const std::string& path);

} // namespace platform
