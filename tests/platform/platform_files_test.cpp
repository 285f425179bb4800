#include "platform/files.h"
#include "support/diskfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using diskfiles::Mount;
using diskfiles::patterned;
using diskfiles::readBytes;
using diskfiles::setFileFlags;
using diskfiles::writeBytes;

QStringList entries(const std::string& dir) {
    return QDir(QString::fromStdString(dir))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

class Files : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string dir = tmp.path().toStdString();
};

// Under the stand-in that takes the mount id away (KORVU_NO_MOUNT_ID set, see
// tests/CMakeLists.txt), statx names none: the case runs as on a kernel
// before 5.8.
void expectNoMountIdWhereTakenAway(const std::string& path) {
    if (!std::getenv("KORVU_NO_MOUNT_ID"))
        return;
    struct statx st {};
    ASSERT_EQ(::statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &st), 0);
    EXPECT_EQ(st.stx_mask & STATX_MNT_ID, 0U) << "statx still names the mount";
}

// The blocks the file system at `path` has free.
unsigned long long freeBlocks(const std::string& path) {
    struct statvfs st {};
    EXPECT_EQ(::statvfs(path.c_str(), &st), 0);
    return st.f_bfree;
}

TEST_F(Files, AtomicWriteStoresTheBytesExactly) {
    const std::string path = dir + "/page.htm";
    const std::string bytes("<HTML>\r\n\xFF\xFE caf\xE9\0end", 19);
    ASSERT_TRUE(platform::writeFileAtomically(path, bytes));
    EXPECT_EQ(readBytes(path), bytes);
    ASSERT_TRUE(platform::writeFileAtomically(path, "short"));
    EXPECT_EQ(readBytes(path), "short");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("page.htm")});

    // A new file gets the ordinary permissions, so a published page is readable.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// A file that is replaced, by a write or a copy, keeps its own permissions:
// the superuser replaces a read-only file and it stays read-only; anyone else
// may not replace it.
TEST_F(Files, AReplacedFileKeepsItsPermissions) {
    const bool root = ::geteuid() == 0;
    const std::string source = dir + "/source";
    writeBytes(source, "new");
    const std::string path = dir + "/Korvus.ini";
    for (const mode_t mode : {0444, 0400, 0440, 0600, 0640, 0664, 0705}) {
        for (const bool copy : {false, true}) {
            SCOPED_TRACE(std::to_string(mode) + (copy ? " copy" : " write"));
            writeBytes(path, "old", mode);
            const bool allowed = root || (mode & S_IWUSR) != 0;
            const platform::FileResult result = copy ? platform::copyFile(source, path)
                                                     : platform::writeFileAtomically(path, "new");
            EXPECT_EQ(result.ok, allowed);
            EXPECT_EQ(readBytes(path), allowed ? "new" : "old");
            struct stat st {};
            ASSERT_EQ(::stat(path.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, mode);
            EXPECT_EQ(entries(dir).size(), 2);
            ASSERT_EQ(::unlink(path.c_str()), 0);
        }
    }
}

TEST_F(Files, FailedWriteLeavesTheOldFileAndNothingElse) {
    // A name longer than the folder takes.
    const platform::FileResult failed =
        platform::writeFileAtomically(dir + "/" + std::string(256, 'p'), "new page");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.code, ENAMETOOLONG);
    EXPECT_EQ(failed.error, "File name too long");
    EXPECT_TRUE(entries(dir).isEmpty());

    EXPECT_FALSE(platform::writeFileAtomically(dir + "/missing/page.htm", "x"));

    if (::geteuid() != 0) { // root writes into read-only folders all the same
        const std::string locked = dir + "/locked";
        ::mkdir(locked.c_str(), 0755);
        writeBytes(locked + "/page.htm", "old page");
        ::chmod(locked.c_str(), 0555);
        const platform::FileResult refused =
            platform::writeFileAtomically(locked + "/page.htm", "new page");
        EXPECT_FALSE(refused);
        EXPECT_FALSE(refused.error.empty());
        EXPECT_EQ(readBytes(locked + "/page.htm"), "old page");
        EXPECT_EQ(entries(locked), QStringList{QStringLiteral("page.htm")});
        ::chmod(locked.c_str(), 0755);
    }
}

// A file made ready in two steps replaces its target only when committed;
// one cancelled, or let go of uncommitted, leaves nothing behind.
TEST_F(Files, PendingFileReplacesItsTargetOnlyWhenCommitted) {
    const std::string path = dir + "/page.htm";
    writeBytes(path, "old page");
    for (const bool cancelled : {false, true}) {
        platform::PendingFile file;
        ASSERT_TRUE(file.prepare(path, "new page"));
        EXPECT_EQ(readBytes(path), "old page");
        if (cancelled) {
            file.cancel();
            EXPECT_FALSE(file.commit());
        }
    }
    EXPECT_EQ(readBytes(path), "old page");
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("page.htm")});

    platform::PendingFile file;
    ASSERT_TRUE(file.prepare(path, "new page"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(path), "new page");
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("page.htm")});
}

// The longest name a folder takes is written, and written again over itself:
// the temporary file's name does not grow with the target's.
TEST_F(Files, TheLongestNameAFolderTakesIsWrittenOverAndOver) {
    for (const std::size_t length : {240, 248, 251, 255}) {
        const std::string path = dir + "/" + std::string(length, 'p');
        for (const char* bytes : {"first", "second", "third"}) {
            SCOPED_TRACE(std::to_string(length) + " " + bytes);
            ASSERT_TRUE(platform::writeFileAtomically(path, bytes));
            EXPECT_EQ(readBytes(path), bytes);
        }
        EXPECT_EQ(entries(dir).size(), 1);
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

// Whatever would keep a prepared file from taking its target's place is found
// by prepare(), before any file of a pair is replaced; nothing is left behind.
TEST_F(Files, WhatWouldStopTheRenameIsFoundWhenTheFileIsPrepared) {
    struct Case {
        const char* what;
        std::string path;
        int code;
    };
    ::mkdir((dir + "/folder.fld").c_str(), 0755);
    writeBytes(dir + "/folder.fld/inside", "kept");
    writeBytes(dir + "/locked.fld", "old", 0444);
    const bool root = ::geteuid() == 0;
    std::vector<Case> cases = {
        {"a name too long", dir + "/" + std::string(252, 'p') + ".fld", ENAMETOOLONG},
        {"a folder in its place", dir + "/folder.fld", EISDIR},
        {"no such folder", dir + "/missing/page.htm.fld", ENOENT},
    };
    if (!root) // the superuser may write any file
        cases.push_back({"a file that may not be written", dir + "/locked.fld", EACCES});
    const QStringList before = entries(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::PendingFile file;
        const platform::FileResult prepared = file.prepare(c.path, "new fields");
        EXPECT_FALSE(prepared);
        EXPECT_EQ(prepared.code, c.code);
        EXPECT_EQ(prepared.error, std::strerror(c.code));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(entries(dir), before);
    }
    EXPECT_EQ(readBytes(dir + "/folder.fld/inside"), "kept");
    EXPECT_EQ(readBytes(dir + "/locked.fld"), "old");
}

// What only the superuser can set up: a mount in the target's place, a file
// the system keeps from change or only lets grow, and a folder open to all
// (the sticky bit) where the target is another user's. Each is found by
// prepare() before anything is written.
TEST_F(Files, WhatOnlyTheSuperuserCanSetUpIsFoundWhenTheFileIsPrepared) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount, to set file flags and to act as another";
    writeBytes(dir + "/mounted.htm", "old");
    writeBytes(dir + "/other.htm", "other");
    const Mount bound(dir + "/other.htm", dir + "/mounted.htm", nullptr, MS_BIND, "");
    ASSERT_TRUE(bound) << bound.why();
    expectNoMountIdWhereTakenAway(dir + "/mounted.htm");
    writeBytes(dir + "/kept.htm", "old");
    writeBytes(dir + "/grows.htm", "old");
    if (!setFileFlags(dir + "/kept.htm", FS_IMMUTABLE_FL) ||
        !setFileFlags(dir + "/grows.htm", FS_APPEND_FL))
        GTEST_SKIP() << "this file system keeps no file flags";
    const std::string shared = dir + "/shared";
    ::chmod(dir.c_str(), 0755); // so that the other user reaches the folder
    ::mkdir(shared.c_str(), 0755);
    ::chmod(shared.c_str(), 01777);
    writeBytes(shared + "/theirs.htm", "old", 0666);
    struct Case {
        const char* what;
        std::string path;
        uid_t user; // the one who saves
        int code;
    };
    const uid_t nobody = 65534;
    const Case cases[] = {
        {"a mount in its place", dir + "/mounted.htm", 0, EBUSY},
        {"a file kept from change", dir + "/kept.htm", 0, EPERM},
        {"a file that only grows", dir + "/grows.htm", 0, EPERM},
        {"another's file in a folder open to all", shared + "/theirs.htm", nobody, EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = entries(dir);
        ASSERT_EQ(::seteuid(c.user), 0);
        platform::PendingFile file;
        const platform::FileResult prepared = file.prepare(c.path, "new");
        ASSERT_EQ(::seteuid(0), 0);
        EXPECT_FALSE(prepared);
        EXPECT_EQ(prepared.code, c.code);
        EXPECT_EQ(readBytes(c.path), c.path.ends_with("mounted.htm") ? "other" : "old");
        EXPECT_EQ(entries(dir), before);
        EXPECT_EQ(entries(shared), QStringList{QStringLiteral("theirs.htm")});
    }
    setFileFlags(dir + "/kept.htm", 0);
    setFileFlags(dir + "/grows.htm", 0);
}

// On an overlay whose layers lie on different file systems, each file shows
// the device of its layer and each folder the overlay's: a file of the lower
// layer is no mount point for all that, and is replaced, again and again.
TEST_F(Files, AFileOfAnOverlaysLowerLayerIsReplaced) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount";
    const std::string lower = dir + "/lower";
    writeBytes(lower + "/page.htm", "old page");
    const Mount upper("tmpfs", dir + "/upper", "tmpfs", 0, "size=4m");
    ASSERT_TRUE(upper) << upper.why();
    ::mkdir((dir + "/upper/data").c_str(), 0755);
    ::mkdir((dir + "/upper/work").c_str(), 0755);
    const std::string merged = dir + "/merged";
    const Mount overlay("overlay", merged, "overlay", 0,
                        "lowerdir=" + lower + ",upperdir=" + dir + "/upper/data,workdir=" + dir +
                            "/upper/work");
    if (!overlay)
        GTEST_SKIP() << "no overlay here: " << overlay.why();
    struct stat file {};
    struct stat folder {};
    ASSERT_EQ(::stat((merged + "/page.htm").c_str(), &file), 0);
    ASSERT_EQ(::stat(merged.c_str(), &folder), 0);
    if (file.st_dev == folder.st_dev)
        GTEST_SKIP() << "this overlay shows one device for all its files";
    expectNoMountIdWhereTakenAway(merged + "/page.htm");
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(platform::writeFileAtomically(merged + "/page.htm", bytes)) << bytes;
        EXPECT_EQ(readBytes(merged + "/page.htm"), bytes);
        EXPECT_EQ(entries(merged), QStringList{QStringLiteral("page.htm")});
    }
    EXPECT_EQ(readBytes(lower + "/page.htm"), "old page");
}

// On a file system that makes no file without a name (FAT, here through
// FUSE), the file made ready is named at once, and still replaces its target
// again and again, or goes when it is cancelled.
TEST_F(Files, OnAFileSystemWithoutUnnamedFilesTheFileIsNamedAtOnce) {
    if (::geteuid() != 0 || ::access("/usr/bin/fusefat", X_OK) != 0 ||
        ::access("/sbin/mkfs.vfat", X_OK) != 0)
        GTEST_SKIP() << "needs the superuser, fusefat and mkfs.vfat";
    const std::string image = dir + "/fat.img";
    const std::string fat = dir + "/fat";
    ::mkdir(fat.c_str(), 0755);
    ASSERT_EQ(std::system(("/sbin/mkfs.vfat -C '" + image + "' 4096 >/dev/null").c_str()), 0);
    ASSERT_EQ(
        std::system(
            ("/usr/bin/fusefat -o rw+ '" + image + "' '" + fat + "' >/dev/null 2>&1").c_str()),
        0);
    struct Unmount {
        std::string folder;
        ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmount{fat};
    const std::string path = fat + "/page.htm";
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(platform::writeFileAtomically(path, bytes)) << bytes;
        EXPECT_EQ(readBytes(path), bytes);
        EXPECT_EQ(entries(fat), QStringList{QStringLiteral("page.htm")});
    }
    platform::PendingFile file;
    ASSERT_TRUE(file.prepare(path, "third"));
    const QStringList ready = entries(fat);
    ASSERT_EQ(ready.size(), 2);
    EXPECT_TRUE(ready.front().startsWith(QStringLiteral(".korvu-")));
    file.cancel();
    EXPECT_EQ(entries(fat), QStringList{QStringLiteral("page.htm")});
    EXPECT_EQ(readBytes(path), "second");
}

// A file made ready and named, then cancelled, leaves nothing behind: the
// name it was given goes with it.
TEST_F(Files, ANamedFileThatIsCancelledLeavesNothingBehind) {
    const std::string path = dir + "/page.htm";
    writeBytes(path, "old page");
    platform::PendingFile file;
    ASSERT_TRUE(file.prepare(path, "new page"));
    ASSERT_TRUE(file.linkBesideTarget());
    ASSERT_EQ(entries(dir).size(), 2);
    EXPECT_TRUE(entries(dir).front().startsWith(QStringLiteral(".korvu-")));
    file.cancel();
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("page.htm")});
    EXPECT_EQ(readBytes(path), "old page");
    EXPECT_FALSE(file.commit());
}

// A file replaced by the superuser keeps its owner and group, as it keeps its
// permissions; so does a copy.
TEST_F(Files, AFileTheSuperuserReplacesKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser gives a file to another user";
    const std::string source = dir + "/source.gif";
    writeBytes(source, "new");
    const std::string path = dir + "/theirs.gif";
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "write");
        writeBytes(path, "old", 0640);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65533), 0);
        ASSERT_TRUE(copy ? platform::copyFile(source, path)
                         : platform::writeFileAtomically(path, "new"));
        EXPECT_EQ(readBytes(path), "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534U);
        EXPECT_EQ(st.st_gid, 65533U);
        EXPECT_EQ(st.st_mode & 07777, 0640U);
    }
}

// A file written in place finds out whether the disk has the room of its new
// bytes when it is made ready, beside the other files made ready on it: on a
// full disk it fails then, before any file is touched, and nothing is taken
// from the disk until the commit. A page that does not fit, a page that fits
// beside a field file that does not, and two that each fit alone.
TEST_F(Files, AWriteInPlaceThatDoesNotFitIsFoundWhenItIsMadeReady) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount and to close a folder to new files";
    const std::string disk = dir + "/disk";
    const Mount small("tmpfs", disk, "tmpfs", 0, "size=1m");
    ASSERT_TRUE(small) << small.why();
    const std::string page = disk + "/folder/page.htm";
    const std::string fields = disk + "/folder/page.htm.fld";
    writeBytes(page, "old page");
    writeBytes(fields, "old fields");
    // The superuser makes files in any folder the system does not keep from change.
    if (!setFileFlags(disk + "/folder", FS_IMMUTABLE_FL))
        GTEST_SKIP() << "this file system keeps no file flags";
    using Closed = platform::PendingFile::ClosedFolder;
    const unsigned long long free = freeBlocks(disk);
    const std::string large(2 << 20, 'p');
    const std::string fits(256 << 10, 'p');
    const std::string alsoFits(512 << 10, 'f');
    {
        platform::PendingFile tooLarge;
        const platform::FileResult prepared = tooLarge.prepare(page, large, Closed::WriteInPlace);
        EXPECT_EQ(prepared.code, ENOSPC);
        EXPECT_FALSE(tooLarge.commit());
    }
    EXPECT_EQ(freeBlocks(disk), free);
    {
        platform::PendingFile first;
        platform::PendingFile second;
        ASSERT_TRUE(first.prepare(page, fits, Closed::WriteInPlace));
        EXPECT_EQ(freeBlocks(disk), free);
        EXPECT_EQ(second.prepare(fields, large, Closed::WriteInPlace).code, ENOSPC);
        first.cancel();
        EXPECT_EQ(freeBlocks(disk), free);
    }
    {
        // Each fits alone, not both: the second is refused, and fits once
        // the first is cancelled.
        const std::string half(520 << 10, 'h');
        platform::PendingFile first;
        platform::PendingFile second;
        ASSERT_TRUE(first.prepare(page, half, Closed::WriteInPlace));
        EXPECT_EQ(second.prepare(fields, half, Closed::WriteInPlace).code, ENOSPC);
        first.cancel();
        EXPECT_TRUE(second.prepare(fields, half, Closed::WriteInPlace));
    }
    EXPECT_EQ(readBytes(page), "old page");
    EXPECT_EQ(readBytes(fields), "old fields");
    {
        platform::PendingFile first;
        platform::PendingFile second;
        ASSERT_TRUE(first.prepare(page, fits, Closed::WriteInPlace));
        ASSERT_TRUE(second.prepare(fields, alsoFits, Closed::WriteInPlace));
        ASSERT_TRUE(first.commit());
        ASSERT_TRUE(second.commit());
    }
    EXPECT_EQ(readBytes(page), fits);
    EXPECT_EQ(readBytes(fields), alsoFits);
    EXPECT_EQ(entries(disk + "/folder"),
              (QStringList{QStringLiteral("page.htm"), QStringLiteral("page.htm.fld")}));
    setFileFlags(disk + "/folder", 0);
}

// The file a commit replaced stays held, its room not yet given back, until
// the object goes: a pair's second rename never waits on the first's freeing.
TEST_F(Files, TheReplacedFileIsHeldUntilThePendingFileGoes) {
    const std::string path = dir + "/page.htm";
    writeBytes(path, "old page");
    // Whether this process holds the file that was at `path` before it was replaced.
    const auto holdsReplaced = [&] {
        const std::string deleted = path + " (deleted)";
        std::error_code error;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
            if (std::filesystem::read_symlink(fd.path(), error) == deleted)
                return true;
        return false;
    };
    {
        platform::PendingFile file;
        ASSERT_TRUE(file.prepare(path, "new page"));
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(readBytes(path), "new page");
        EXPECT_TRUE(holdsReplaced());
    }
    EXPECT_FALSE(holdsReplaced());
}

// A file the user may write, in a folder that takes no new file, is written
// where it stands when the caller asks for that, and only then; the folder
// gets nothing new either way.
TEST_F(Files, AFileInAFolderThatTakesNoNewFileIsWrittenInPlaceOnlyWhenAsked) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser makes files in any folder";
    const std::string folder = dir + "/locked";
    ::mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/page.htm";
    writeBytes(path, "an old and longer page", 0640);
    ::chmod(folder.c_str(), 0555);
    using Closed = platform::PendingFile::ClosedFolder;

    platform::PendingFile refused;
    EXPECT_EQ(refused.prepare(path, "new page").code, EACCES);
    EXPECT_EQ(readBytes(path), "an old and longer page");

    platform::PendingFile inPlace;
    ASSERT_TRUE(inPlace.prepare(path, "new page", Closed::WriteInPlace));
    EXPECT_EQ(readBytes(path), "an old and longer page");
    ASSERT_TRUE(inPlace.commit());
    EXPECT_EQ(readBytes(path), "new page");
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("page.htm")});
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640);

    // A file that is not there yet cannot be made.
    platform::PendingFile missing;
    EXPECT_EQ(missing.prepare(folder + "/new.htm", "x", Closed::WriteInPlace).code, EACCES);
    ::chmod(folder.c_str(), 0755);
}

// How many of the pages of the file at `path` the system holds in memory now.
std::size_t cachedPages(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) {
        ADD_FAILURE() << "cannot look at " << path;
        return 0;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((size + page - 1) / page);
    std::size_t count = 0;
    if (mapped != MAP_FAILED && ::mincore(mapped, size, resident.data()) == 0)
        for (const unsigned char bit : resident)
            count += bit & 1;
    if (mapped != MAP_FAILED)
        ::munmap(mapped, size);
    return count;
}

// Writes the bytes to `path` and puts them on the disk, so that their cached
// pages are clean and can be let go of.
void writeSynced(const std::string& path, const std::string& bytes) {
    writeBytes(path, bytes);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fsync(fd), 0);
    ::close(fd);
}

// Replacing a large file does not hold the old and the new bytes in memory at
// once: the cached copy of the file that is replaced is given back before the
// new bytes are written. Its bytes stay as they were until the commit.
TEST_F(Files, PreparingAFileGivesBackTheCachedCopyOfTheOneItReplaces) {
    const std::string probe = dir + "/probe";
    writeSynced(probe, std::string(1 << 20, 'p'));
    {
        const int fd = ::open(probe.c_str(), O_RDONLY);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    if (cachedPages(probe) != 0)
        GTEST_SKIP() << "this file system keeps its cached pages whatever it is told";

    const std::string path = dir + "/page.htm";
    const std::string old(4 << 20, 'o');
    writeSynced(path, old);
    ASSERT_GT(cachedPages(path), 0U);
    platform::PendingFile file;
    ASSERT_TRUE(file.prepare(path, std::string(4 << 20, 'n')));
    EXPECT_EQ(cachedPages(path), 0U);
    EXPECT_EQ(readBytes(path), old);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(path), std::string(4 << 20, 'n'));
}

// A pipe in the target's place is replaced like any file; nothing waits on it.
TEST_F(Files, APipeInPlaceOfTheTargetIsReplacedWithoutWaiting) {
    const std::string path = dir + "/page.htm";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_TRUE(platform::writeFileAtomically(path, "new page"));
    EXPECT_EQ(readBytes(path), "new page");
}

TEST_F(Files, ReadFileReadsRegularFilesWholeAndRefusesEverythingElse) {
    const std::string bytes("usual\r\n\0\xFF\r*****", 16);
    writeBytes(dir + "/page.htm.fld", bytes);
    writeBytes(dir + "/empty", "");
    ASSERT_EQ(::symlink((dir + "/page.htm.fld").c_str(), (dir + "/link.fld").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    ::mkdir((dir + "/folder").c_str(), 0755);

    struct Case {
        std::string path;
        int code; // 0: read
        std::string bytes;
    };
    const Case cases[] = {
        {dir + "/page.htm.fld", 0, bytes},
        {dir + "/link.fld", 0, bytes},
        {dir + "/empty", 0, ""},
        {dir + "/missing", ENOENT, ""},
        {"", ENOENT, ""},
        {dir + "/folder", EISDIR, ""},
        {dir + "/pipe", EINVAL, ""}, // and does not wait for a writer
        {"/dev/null", EINVAL, ""},
    };
    for (const Case& c : cases) {
        const platform::FileRead read = platform::readFile(c.path);
        EXPECT_EQ(read.ok, c.code == 0) << c.path;
        EXPECT_EQ(read.code, c.code) << c.path;
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
        EXPECT_EQ(read.error.empty(), c.code == 0) << c.path;
    }
    EXPECT_EQ(platform::readFile(dir + "/missing").error, "No such file or directory");

    // A file that tells no size is read to its end all the same.
    const platform::FileRead mounts = platform::readFile("/proc/self/mounts");
    EXPECT_TRUE(mounts);
    EXPECT_NE(mounts.bytes.find(" / "), std::string::npos);
}

// A room lent to readFile holds the bytes when they fit in it, its old text
// gone, and comes back with a failure too.
TEST_F(Files, ReadFileTakesOverALentRoom) {
    writeBytes(dir + "/ten", "0123456789");
    std::string room = "an old page";
    room.reserve(4096);
    const char* memory = room.data();
    platform::FileRead read = platform::readFile(dir + "/ten", platform::kAnySize, std::move(room));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.bytes, "0123456789");
    EXPECT_EQ(read.bytes.data(), memory);

    platform::FileRead missing =
        platform::readFile(dir + "/missing", platform::kAnySize, std::move(read.bytes));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.bytes, "");
    EXPECT_EQ(missing.bytes.data(), memory);
}

TEST_F(Files, ReadFileBoundAndReadFileStart) {
    writeBytes(dir + "/ten", "0123456789");
    EXPECT_EQ(platform::readFile(dir + "/ten", 10).bytes, "0123456789");
    const platform::FileRead tooLarge = platform::readFile(dir + "/ten", 9);
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.code, EFBIG);
    EXPECT_EQ(tooLarge.bytes, "");

    EXPECT_EQ(platform::readFileStart(dir + "/ten", 4).bytes, "0123");
    EXPECT_EQ(platform::readFileStart(dir + "/ten", 10).bytes, "0123456789");
    EXPECT_EQ(platform::readFileStart(dir + "/ten", 64).bytes, "0123456789");
    EXPECT_EQ(platform::readFileStart(dir + "/missing", 4).code, ENOENT);
}

TEST_F(Files, KindOfPathAndPathTexts) {
    writeBytes(dir + "/file", "x");
    ASSERT_EQ(::symlink((dir + "/file").c_str(), (dir + "/link").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "/gone").c_str(), (dir + "/dangling").c_str()), 0);
    EXPECT_EQ(platform::fileKind(dir + "/file"), platform::FileKind::RegularFile);
    EXPECT_EQ(platform::fileKind(dir + "/link"), platform::FileKind::RegularFile);
    EXPECT_EQ(platform::fileKind(dir), platform::FileKind::Directory);
    EXPECT_EQ(platform::fileKind("/dev/null"), platform::FileKind::Other);
    EXPECT_EQ(platform::fileKind(dir + "/dangling"), platform::FileKind::Missing);
    EXPECT_EQ(platform::fileKind(""), platform::FileKind::Missing);

    EXPECT_TRUE(platform::isWritableDirectory(dir));
    EXPECT_FALSE(platform::isWritableDirectory(dir + "/missing"));

    const std::string path = "/home/u/caf\xC3\xA9 page.htm";
    EXPECT_EQ(platform::toQt(path), QStringLiteral("/home/u/caf\u00E9 page.htm"));
    EXPECT_EQ(platform::fromQt(platform::toQt(path)), path);
}

TEST_F(Files, CopyReplacesTheTargetAndLeavesAFileCopiedOntoItselfAlone) {
    const std::string from = dir + "/logo.gif";
    const std::string to = dir + "/sub/logo.gif";
    const std::string picture("GIF89a\0\x01\xFF", 9);
    writeBytes(from, picture);
    ::mkdir((dir + "/sub").c_str(), 0755);
    writeBytes(to, "an older, longer picture");

    ASSERT_TRUE(platform::copyFile(from, to));
    EXPECT_EQ(readBytes(to), picture);
    EXPECT_EQ(readBytes(from), picture);

    EXPECT_TRUE(platform::copyFile(from, from));
    EXPECT_TRUE(platform::copyFile(from, dir + "/./sub/../logo.gif"));
    EXPECT_EQ(readBytes(from), picture);

    const platform::FileResult missing = platform::copyFile(dir + "/missing.gif", to);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(platform::copyFile(dir + "/sub", dir + "/copy"));
    EXPECT_EQ(readBytes(to), picture);
    EXPECT_EQ(entries(dir), (QStringList{QStringLiteral("logo.gif"), QStringLiteral("sub")}));
}

// A copy under the longest names a folder takes replaces the copy before it,
// again and again: its temporary name does not grow with the target's.
TEST_F(Files, CopiesUnderTheLongestNamesAreReplaced) {
    const std::string from = dir + "/logo.gif";
    ::mkdir((dir + "/site").c_str(), 0755);
    for (const std::size_t length : {249, 252, 255}) {
        const std::string to = dir + "/site/" + std::string(length, 'g');
        for (const char* bytes : {"GIF89a first", "GIF89a second", "GIF89a third"}) {
            SCOPED_TRACE(std::to_string(length) + " " + bytes);
            writeBytes(from, bytes);
            ASSERT_TRUE(platform::copyFile(from, to));
            EXPECT_EQ(readBytes(to), bytes);
            EXPECT_EQ(entries(dir + "/site").size(), 1);
        }
        ASSERT_EQ(::unlink(to.c_str()), 0);
    }
}

// A copy holds every byte of its source, whatever its length: a source
// read piece by piece is read to its end.
TEST_F(Files, ACopyHoldsEveryByteOfItsSource) {
    const std::string from = dir + "/picture.gif";
    const std::string to = dir + "/site/picture.gif";
    ::mkdir((dir + "/site").c_str(), 0755);
    for (const std::size_t size : {0UL, 1UL, 65535UL, 65536UL, 65537UL, 196619UL, 1048583UL}) {
        SCOPED_TRACE(size);
        const std::string bytes = patterned(size, static_cast<unsigned>(size));
        writeBytes(from, bytes);
        ASSERT_TRUE(platform::copyFile(from, to));
        const std::string copied = readBytes(to);
        EXPECT_EQ(copied.size(), size);
        EXPECT_TRUE(copied == bytes) << "the copy differs from its source";
    }
}

// A copy that does not fit on the disk fails, and the copy made before it
// stays whole, with nothing else left beside it.
TEST_F(Files, ACopyThatDoesNotFitLeavesTheCopyBeforeItWhole) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount";
    const std::string disk = dir + "/disk";
    const Mount small("tmpfs", disk, "tmpfs", 0, "size=1m");
    ASSERT_TRUE(small) << small.why();
    const std::string to = disk + "/picture.gif";
    const std::string before = patterned(300 << 10, 1);
    writeBytes(to, before);
    const std::string from = dir + "/picture.gif";
    writeBytes(from, patterned(2 << 20, 2));
    const platform::FileResult copied = platform::copyFile(from, to);
    EXPECT_FALSE(copied);
    EXPECT_EQ(copied.code, ENOSPC);
    EXPECT_TRUE(readBytes(to) == before) << "the copy before is not whole";
    EXPECT_EQ(entries(disk), QStringList{QStringLiteral("picture.gif")});
}

// A copy whose source cannot be opened, or is no file, fails with the reason,
// and the copy already there stays as it is.
TEST_F(Files, ACopyWhoseSourceCannotBeOpenedSaysWhy) {
    struct Case {
        const char* what;
        std::string from;
        int code;
        const char* error;
    };
    writeBytes(dir + "/secret.gif", "GIF89a secret", 0);
    ::mkdir((dir + "/folder.gif").c_str(), 0755);
    ASSERT_EQ(::symlink("missing.gif", (dir + "/dangling.gif").c_str()), 0);
    ASSERT_EQ(::symlink("loop.gif", (dir + "/loop.gif").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/pipe.gif").c_str(), 0644), 0);
    std::vector<Case> cases = {
        {"no such file", dir + "/missing.gif", ENOENT, nullptr},
        {"a link to nothing", dir + "/dangling.gif", ENOENT, nullptr},
        {"links in a loop", dir + "/loop.gif", ELOOP, nullptr},
        {"a folder", dir + "/folder.gif", EISDIR, nullptr},
        {"a pipe", dir + "/pipe.gif", EINVAL, "Not a regular file"},
        {"no name", "", ENOENT, nullptr},
    };
    if (::geteuid() != 0) // the superuser reads any file
        cases.push_back({"a file that may not be read", dir + "/secret.gif", EACCES, nullptr});
    const std::string to = dir + "/site/copy.gif";
    writeBytes(to, "GIF89a kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::FileResult copied = platform::copyFile(c.from, to);
        EXPECT_FALSE(copied);
        EXPECT_EQ(copied.code, c.code);
        EXPECT_EQ(copied.error, c.error ? c.error : std::strerror(c.code));
        EXPECT_EQ(readBytes(to), "GIF89a kept");
        EXPECT_EQ(entries(dir + "/site"), QStringList{QStringLiteral("copy.gif")});
    }
}

TEST_F(Files, DeleteFilesInTakesOnlyTheFilesDirectlyInside) {
    const std::string temp = dir + "/temp";
    ::mkdir(temp.c_str(), 0755);
    ::mkdir((temp + "/keep").c_str(), 0755);
    writeBytes(temp + "/temp.htm", "page");
    writeBytes(temp + "/.hidden", "x");
    writeBytes(temp + "/keep/inner.gif", "x");
    writeBytes(dir + "/outside.gif", "x");
    ASSERT_EQ(::symlink((dir + "/outside.gif").c_str(), (temp + "/link.gif").c_str()), 0);

    EXPECT_TRUE(platform::deleteFilesIn(temp));
    EXPECT_EQ(entries(temp), (QStringList{QStringLiteral("keep"), QStringLiteral("link.gif")}));
    EXPECT_EQ(entries(temp + "/keep"), QStringList{QStringLiteral("inner.gif")});
    EXPECT_EQ(readBytes(dir + "/outside.gif"), "x");

    EXPECT_FALSE(platform::deleteFilesIn(dir + "/missing"));
}

TEST_F(Files, MakeDirectoryCreatesOneLevelAndReportsError75) {
    writeBytes(dir + "/file", "x");
    const auto made = platform::makeDirectory(dir + "/site");
    EXPECT_TRUE(made.ok);
    EXPECT_FALSE(made.error75);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dir + "/site")).isDir());

    for (const std::string& path :
         {dir + "/site", dir + "/file", dir + "/missing/site", dir + "/file/site", std::string()}) {
        const auto result = platform::makeDirectory(path);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_TRUE(result.error75) << path;
        EXPECT_FALSE(result.error.empty()) << path;
    }
    if (::geteuid() != 0) {
        ::chmod(dir.c_str(), 0555);
        const auto denied = platform::makeDirectory(dir + "/denied");
        ::chmod(dir.c_str(), 0700);
        EXPECT_FALSE(denied.ok);
        EXPECT_TRUE(denied.error75);
    }
}

TEST_F(Files, EnsureDirectoryMakesEveryMissingLevel) {
    EXPECT_TRUE(platform::ensureDirectory(dir + "/a/b/c"));
    EXPECT_TRUE(platform::ensureDirectory(dir + "/a/b/c"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dir + "/a/b/c")).isDir());
    writeBytes(dir + "/file", "x");
    EXPECT_FALSE(platform::ensureDirectory(dir + "/file"));
    EXPECT_FALSE(platform::ensureDirectory(""));
}

} // namespace
