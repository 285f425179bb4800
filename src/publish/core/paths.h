#pragma once
// Path rules of the browser preview and the Bundle dialog: the file name of a
// path, the browser's conversation name, the checks of the bundle's names,
// the bundle's paths, and the places offered as drives.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace publish {

// The part of `path` after its last "/": "" for an empty path and for a path
// ending in "/", the whole path when it holds no "/".
std::string GetFileName(const std::string& path);

// The 1-based position of the last occurrence of `find` in `text` that begins
// at or before position `start`, or 0 when there is none. `start` 0 means the
// last position at which `find` can begin. Comparison is exact.
long FindLast(long start, const std::string& text, const std::string& find);

// The text before the first "." of `name`, or the whole text without a ".".
std::string StripExtension(const std::string& name);

// The name under which the browser at `browserPath` talks to other programs:
// its file name without directory, up to its first ".".
std::string ddeApplicationName(const std::string& browserPath);

// A message box's text and title.
struct Message {
    std::string text;
    std::string title;
};

// What the Bundle dialog's Finished button makes of its two text boxes.
struct BundleNameCheck {
    bool accepted = false;          // the names pass: create the directory and bundle
    std::string fileName;           // the file-name box's text afterwards
    std::optional<Message> message; // shown when the names do not pass
    bool focusFileName = false;     // the file-name box takes the focus after the message
};

// Checks the directory name and file name typed into the Bundle dialog. A file
// name without ".htm" or ".html" (any letter case) gets ".htm" appended and is
// refused with a message once; an extension alone is refused.
BundleNameCheck checkBundleNames(const std::string& directoryName, const std::string& fileName);

// True when `name` names a file directly inside a folder: not empty, not "."
// or "..", and without "/" or a NUL byte. The pictures, sounds and style image
// that a page refers to are copied beside it under such names only: the names
// come from the page's fields, which an edited field file can set, and any
// other name would put the copy somewhere else.
bool isBareName(const std::string& name);

// designator + "/" + directory: the directory the bundle creates.
std::string bundleDirectoryPath(const std::string& designator, const std::string& directoryName);

// designator + "/" + directory + "/" + file: the page written into it.
std::string bundlePagePath(const std::string& designator, const std::string& directoryName,
                           const std::string& fileName);

// The mount point fields of the text of /proc/self/mounts, escapes such as
// "\040" decoded, leaving out pseudo file systems (proc, sysfs, tmpfs,
// cgroup, devpts, overlay and the like) and repeated mount points, in the
// order of the text.
std::vector<std::string> parseMountPoints(const std::string& mountsText);

// A mounts field with its octal escapes ("\040" a blank, "\134" a backslash) decoded.
std::string decodeMountField(const std::string& field);

// The rows of the drive list: `home` first, then each mount point that is
// `writable`, leaving out one equal to `home`.
std::vector<std::string> drivePlaces(const std::string& home,
                                     const std::vector<std::string>& mountPoints,
                                     const std::function<bool(const std::string&)>& writable);

// The designator of a drive row: its path without trailing "/" ("/" gives "").
std::string driveDesignator(const std::string& place);

} // namespace publish
