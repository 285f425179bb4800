/*
 * String rules behind the Bundle dialog and the browser preview, none of which touch the file
 * system. Paths are cut with FindLast, the dialog's two names are checked in a fixed order into a
 * BundleNameCheck, and the drive list comes from decoding the mounts text, dropping pseudo file
 * systems and repeats, then placing home first. Writability arrives as a callback, so the list can
 * be built from plain text.
 */
#include "publish/core/paths.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>

namespace publish {

namespace {

// Only ASCII letters are folded; other bytes, including those of multibyte characters, pass
// unchanged.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The last `count` characters of `text`, or all of it when it is shorter.
std::string lastChars(const std::string& text, std::size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

const char* const notEnoughTitle = "Not Enough Information To Bundle!";
const char* const unconventionalTitle = "Sorry, that is too unconventional.";

// A refusal: accepted keeps its default false, and the dialog shows the message and writes back
// `fileName`.
BundleNameCheck refused(const std::string& fileName, const char* text, const char* title,
                        bool focus) {
    BundleNameCheck check;
    check.fileName = fileName;
    check.message = Message{text, title};
    check.focusFileName = focus;
    return check;
}

// File systems that hold no place where a user keeps files: kernel interfaces,
// memory-backed scratch space, and union mounts, which stand over other file
// systems rather than a device of their own.
bool isPseudoFileSystem(const std::string& type) {
    static const char* const pseudo[] = {
        "autofs",     "binfmt_misc",     "bpf",         "cgroup",     "cgroup2",
        "configfs",   "debugfs",         "devpts",      "devtmpfs",   "efivarfs",
        "fusectl",    "hugetlbfs",       "mqueue",      "nsfs",       "overlay",
        "proc",       "pstore",          "ramfs",       "rootfs",     "rpc_pipefs",
        "securityfs", "selinuxfs",       "squashfs",    "sysfs",      "tmpfs",
        "tracefs",    "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs",
    };
    // Type names match exactly, so "fuse.sshfs" or "ext4" stays in the list.
    return std::find(std::begin(pseudo), std::end(pseudo), type) != std::end(pseudo);
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

} // namespace

std::string GetFileName(const std::string& path) {
    if (path.empty())
        return std::string();
    // FindLast is 1-based, so p is the index just after the last "/": for "/usr/bin/firefox" p is
    // 9 and substr(9) gives "firefox".
    const long p = FindLast(0, path, "/");
    if (p == 0)
        return path;
    // The "/" is the last character, so no name follows it.
    if (p == static_cast<long>(path.size()))
        return std::string();
    return path.substr(static_cast<std::size_t>(p));
}

long FindLast(long start, const std::string& text, const std::string& find) {
    const long textLength = static_cast<long>(text.size());
    const long findLength = static_cast<long>(find.size());
    // For "a/b" and "/" this starts at 3; the loop then tries index 2 ('b'), then index 1, and
    // returns 2.
    long p = start == 0 ? textLength - findLength + 1 : start;
    if (findLength == 0)
        return p > 0 ? p : 0; // the empty text is found at any position
    // Past this position the rest of the text is shorter than `find`.
    p = std::min(p, textLength - findLength + 1);
    // When `find` is longer than `text` p is already 0 or less, so the loop never runs and 0 is
    // returned.
    for (; p > 0; --p)
        if (text.compare(static_cast<std::size_t>(p - 1), find.size(), find) == 0)
            return p;
    return 0;
}

std::string StripExtension(const std::string& name) {
    // The first dot, not the last: "my.browser.exe" gives "my".
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ddeApplicationName(const std::string& browserPath) {
    return StripExtension(GetFileName(browserPath));
}

BundleNameCheck checkBundleNames(const std::string& directoryName, const std::string& fileName) {
    // Checks run in this order and the first failure wins, so a missing directory name is reported
    // even when the file name is also wrong.
    if (directoryName.empty())
        return refused(fileName,
                       "You need to enter the name of your new directory. This is so that the "
                       "program can create a new directory and save all the required files in "
                       "that new directory.",
                       notEnoughTitle, false);
    if (fileName.empty())
        return refused(fileName, "You need to enter the name of your HTML file.", notEnoughTitle,
                       false);
    const bool htm = lower(lastChars(fileName, 4)) == ".htm";
    const bool html = lower(lastChars(fileName, 5)) == ".html";
    // Example: "index" comes back as "index.htm" and is refused once; pressing Finished again
    // passes it.
    if (!htm && !html)
        return refused(fileName + ".htm", "You must save using a \".htm\" or \".html\" extension.",
                       unconventionalTitle, true);
    // A bare ".htm" or ".HTML" has an extension and nothing before it.
    if ((htm && fileName.size() == 4) || (html && fileName.size() == 5))
        return refused(fileName,
                       "You have the correct extension but you need to choose a name for your "
                       "HTML file.",
                       unconventionalTitle, true);
    BundleNameCheck check;
    check.accepted = true;
    check.fileName = fileName;
    return check;
}

bool isBareName(const std::string& name) {
    // The two-character constructor keeps the NUL; built from "/\0" alone the string would stop at
    // "/" and NUL would not be searched.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::string bundleDirectoryPath(const std::string& designator, const std::string& directoryName) {
    // With the "/" row's designator "" and "site", this gives "/site".
    return designator + "/" + directoryName;
}

std::string bundlePagePath(const std::string& designator, const std::string& directoryName,
                           const std::string& fileName) {
    return designator + "/" + directoryName + "/" + fileName;
}

std::string decodeMountField(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The first digit is at most '3' so that the value fits one byte (0377 is 255), and `i + 3
        // < size` needs all three digits present. A backslash without a full escape after it is
        // copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] <= '3' &&
            isOctal(field[i + 1]) && isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            // Example: "\040" gives 0*64 + 4*8 + 0 = 32.
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string> parseMountPoints(const std::string& mountsText) {
    std::vector<std::string> points;
    std::istringstream lines(mountsText);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        // Lines with fewer than three fields are skipped; fields past the type are never read.
        if (!(fields >> device >> mountPoint >> type))
            continue;
        if (isPseudoFileSystem(type))
            continue;
        mountPoint = decodeMountField(mountPoint);
        // Only absolute paths are kept once decoded.
        if (mountPoint.empty() || mountPoint.front() != '/')
            continue;
        // The first occurrence keeps its place; later mounts over the same point are dropped.
        if (std::find(points.begin(), points.end(), mountPoint) == points.end())
            points.push_back(mountPoint);
    }
    return points;
}

std::vector<std::string> drivePlaces(const std::string& home,
                                     const std::vector<std::string>& mountPoints,
                                     const std::function<bool(const std::string&)>& writable) {
    std::vector<std::string> places;
    if (!home.empty())
        places.push_back(home);
    for (const std::string& point : mountPoints)
        if ((home.empty() || driveDesignator(point) != driveDesignator(home)) && writable(point))
            places.push_back(point);
    return places;
}

std::string driveDesignator(const std::string& place) {
    std::size_t end = place.size();
    // Every trailing "/" goes: "/mnt/usb//" gives "/mnt/usb".
    while (end > 0 && place[end - 1] == '/')
        --end;
    return place.substr(0, end);
}

} // namespace publish
