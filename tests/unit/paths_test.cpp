/*
 * Checks the path and naming helpers for bundling a page: file-name and extension splitting, a
 * reverse substring search, checks on the chosen directory and HTML file names, path joining, a
 * bare-name test, and finding writable places from mount-table text. The helpers tested here take
 * and return plain values. drivePlaces takes a writability predicate, so the tests supply a fixed
 * set instead of probing the file system.
 */
#include "publish/core/paths.h"

#include <gtest/gtest.h>

#include <set>

// The result is the text after the last '/'; a path ending in '/' gives an empty name. A backslash
// is not a separator.
TEST(PathHelpers, GetFileName) {
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"/usr/lib/web/viewer.bin", "viewer.bin"},
        {"viewer.bin", "viewer.bin"},
        {"/usr/lib/web/", ""},
        {"", ""},
        {"/", ""},
        {"/viewer", "viewer"},
        {"a\\b", "a\\b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(publish::GetFileName(c.path), c.expected) << c.path;
}

// Results are 1-based positions of the last match, and 0 means no match. Start 0 searches the
// whole text; a positive start is the last position where a match may begin, and it is clamped to
// the length. For example, start 3 in "a/b/" covers "a/b" and finds 2. A negative start gives 0.
// Matching is case-sensitive. An empty search string returns length+1 for start 0, or the start
// itself.
TEST(PathHelpers, FindLast) {
    struct Case {
        long start;
        const char* text;
        const char* find;
        long expected;
    };
    const Case cases[] = {
        {0, "a/b/", "/", 4}, {0, "a/b/c", "/", 4}, {0, "abc", "/", 0},    {0, "/", "//", 0},
        {0, "", "/", 0},     {3, "a/b/", "/", 2},  {4, "a/b/", "/", 4},   {100, "a/b/", "/", 4},
        {1, "a/b/", "/", 0}, {-1, "a/b/", "/", 0}, {0, "xAbab", "ab", 4}, {0, "xAbAb", "ab", 0},
        {0, "abc", "", 4},   {2, "abc", "", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(publish::FindLast(c.start, c.text, c.find), c.expected)
            << c.start << " '" << c.text << "' '" << c.find << "'";
}

TEST(PathHelpers, StripExtensionAndApplicationName) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The cut is at the first dot, so "VIEW.V2.EXE" keeps only "VIEW" and a name that starts with
    // a dot becomes empty.
    const Case strip[] = {
        {"VIEW.V2.EXE", "VIEW"}, {"VIEWER", "VIEWER"}, {".EXE", ""}, {"", ""}, {"a.", "a"},
    };
    for (const Case& c : strip)
        EXPECT_EQ(publish::StripExtension(c.name), c.expected) << c.name;
    // Only the file name is stripped, so a dot in a directory such as "web.d" has no effect.
    const Case application[] = {
        {"/opt/web/VIEWER.EXE", "VIEWER"},
        {"/opt/web/VIEW.V2.EXE", "VIEW"},
        {"/opt/web.d/viewer", "viewer"},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const Case& c : application)
        EXPECT_EQ(publish::ddeApplicationName(c.name), c.expected) << c.name;
}

TEST(BundleNames, ChecksInOrder) {
    const std::string noDirectory =
        "You need to enter the name of your new directory. This is so that the program can "
        "create a new directory and save all the required files in that new directory.";
    const std::string noFile = "You need to enter the name of your HTML file.";
    const std::string extension = "You must save using a \".htm\" or \".html\" extension.";
    const std::string nameOnlyExtension =
        "You have the correct extension but you need to choose a name for your HTML file.";
    const std::string notEnough = "Not Enough Information To Bundle!";
    const std::string unconventional = "Sorry, that is too unconventional.";
    struct Case {
        const char* directory;
        const char* file;
        bool accepted;
        const char* fileAfter;
        std::string text; // empty: no message
        std::string title;
        bool focus;
    };
    // The checks run in order: the directory, then the file name, then a case-insensitive ".htm"
    // or ".html" ending. A name that is only the extension is refused. When the ending is missing,
    // ".htm" is appended to the returned name and focus is asked for. A trailing space defeats the
    // match, so "a.htm " becomes "a.htm .htm". The name is returned as entered whenever no
    // extension was appended.
    const Case cases[] = {
        {"", "index.htm", false, "index.htm", noDirectory, notEnough, false},
        {"", "", false, "", noDirectory, notEnough, false},
        {"site", "", false, "", noFile, notEnough, false},
        {"site", "index", false, "index.htm", extension, unconventional, true},
        {"site", "index.htm", true, "index.htm", "", "", false},
        {"site", "INDEX.HTML", true, "INDEX.HTML", "", "", false},
        {"site", "Page.HtM", true, "Page.HtM", "", "", false},
        {"site", ".htm", false, ".htm", nameOnlyExtension, unconventional, true},
        {"site", ".HTML", false, ".HTML", nameOnlyExtension, unconventional, true},
        {"site", "htm", false, "htm.htm", extension, unconventional, true},
        {"site", "a.htm ", false, "a.htm .htm", extension, unconventional, true},
        {"site", "x.html", true, "x.html", "", "", false},
    };
    for (const Case& c : cases) {
        const publish::BundleNameCheck check = publish::checkBundleNames(c.directory, c.file);
        SCOPED_TRACE(std::string(c.directory) + " / " + c.file);
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.fileName, c.fileAfter);
        EXPECT_EQ(check.focusFileName, c.focus);
        // ASSERT stops the case here, so the message fields are read only when a message exists.
        ASSERT_EQ(check.message.has_value(), !c.text.empty());
        if (check.message) {
            EXPECT_EQ(check.message->text, c.text);
            EXPECT_EQ(check.message->title, c.title);
        }
    }
    // The name extended by the first click passes on the second.
    EXPECT_TRUE(
        publish::checkBundleNames("site", publish::checkBundleNames("site", "index").fileName)
            .accepted);
}

// The parts are joined with '/'. An empty designator, which is what the root drive gives, still
// yields a leading slash.
TEST(BundleNames, PathsJoinDesignatorDirectoryAndFile) {
    EXPECT_EQ(publish::bundleDirectoryPath("/home/u", "site"), "/home/u/site");
    EXPECT_EQ(publish::bundlePagePath("/home/u", "site", "index.htm"), "/home/u/site/index.htm");
    EXPECT_EQ(publish::bundlePagePath("", "site", "index.htm"), "/site/index.htm");
}

TEST(PathHelpers, BareNameNamesAFileDirectlyInsideAFolder) {
    struct Case {
        std::string name;
        bool bare;
    };
    // A name counts as bare when it is non-empty, holds no '/' or NUL, and is neither "." nor
    // "..". Spaces, backslashes, shell characters and "..gif" are all allowed.
    const Case cases[] = {
        {"logo.gif", true},
        {"My Picture.JPG", true},
        {"..gif", true},
        {"a\\b.wav", true},
        {"$(x);`y`|*?.gif", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../logo.gif", false},
        {"art/logo.gif", false},
        {"/tmp/logo.gif", false},
        {"logo.gif/", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(publish::isBareName(c.name), c.bare) << c.name;
}

// Only the mount points of the ext4, vfat and nfs4 lines survive, in input order with escapes
// decoded. The repeated "/" appears once. The line without enough fields, the blank line and the
// relative mount point "relative" are dropped.
TEST(Drives, MountsTextGivesRealFileSystemsDecoded) {
    const std::string mounts = "proc /proc proc rw,relatime 0 0\n"
                               "sysfs /sys sysfs rw 0 0\n"
                               "/dev/sda2 / ext4 rw,relatime 0 0\n"
                               "devtmpfs /dev devtmpfs rw 0 0\n"
                               "tmpfs /run tmpfs rw 0 0\n"
                               "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                               "devpts /dev/pts devpts rw 0 0\n"
                               "mqueue /dev/mqueue mqueue rw 0 0\n"
                               "overlay /var/lib/containers/merged overlay rw 0 0\n"
                               "/dev/sdb1 /media/u/USB\\040STICK vfat rw 0 0\n"
                               "/dev/sdc1 /mnt/back\\134slash\\011tab ext4 rw 0 0\n"
                               "server:/export /mnt/nfs nfs4 rw 0 0\n"
                               "/dev/sda2 / ext4 rw,relatime 0 0\n"
                               "broken-line\n"
                               "\n"
                               "/dev/sdd1 relative ext4 rw 0 0\n";
    // Octal escapes in the mount field decode to a space, a backslash and a tab.
    EXPECT_EQ(
        publish::parseMountPoints(mounts),
        (std::vector<std::string>{"/", "/media/u/USB STICK", "/mnt/back\\slash\ttab", "/mnt/nfs"}));
    EXPECT_TRUE(publish::parseMountPoints("").empty());
}

// A backslash followed by exactly three octal digits becomes that byte. Fewer digits, a value
// above 255 such as \400 (256), or a non-octal form such as \x41 is kept literally.
TEST(Drives, DecodeMountField) {
    EXPECT_EQ(publish::decodeMountField("a\\040b"), "a b");
    EXPECT_EQ(publish::decodeMountField("\\012\\134"), "\n\\");
    EXPECT_EQ(publish::decodeMountField("a\\04"), "a\\04");     // too short: kept
    EXPECT_EQ(publish::decodeMountField("a\\400b"), "a\\400b"); // beyond a byte: kept
    EXPECT_EQ(publish::decodeMountField("a\\x41"), "a\\x41");
}

// The home path comes first as given, without being checked for writability. After it come the
// mount points that canWrite accepts, in order, skipping any mount equal to home once a trailing
// slash is ignored. An empty home is left out.
TEST(Drives, HomeFirstThenWritableMountPoints) {
    const std::set<std::string> writable = {"/", "/media/u/USB STICK", "/home/u"};
    const auto canWrite = [&](const std::string& path) { return writable.count(path) > 0; };
    EXPECT_EQ(
        publish::drivePlaces("/home/u", {"/", "/boot", "/home/u", "/media/u/USB STICK"}, canWrite),
        (std::vector<std::string>{"/home/u", "/", "/media/u/USB STICK"}));
    EXPECT_EQ(publish::drivePlaces("/home/u/", {"/home/u"}, canWrite),
              (std::vector<std::string>{"/home/u/"}));
    EXPECT_EQ(publish::drivePlaces("", {"/"}, canWrite), (std::vector<std::string>{"/"}));
}

// Only a trailing slash is removed, so the root becomes an empty designator and spaces in a path
// are kept.
TEST(Drives, DesignatorIsThePathWithoutTrailingSlash) {
    EXPECT_EQ(publish::driveDesignator("/"), "");
    EXPECT_EQ(publish::driveDesignator("/home/u"), "/home/u");
    EXPECT_EQ(publish::driveDesignator("/home/u/"), "/home/u");
    EXPECT_EQ(publish::driveDesignator("/media/u/USB STICK"), "/media/u/USB STICK");
}
