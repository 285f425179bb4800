// Pairs written where they stand, in a folder that takes no new file, on the
// file systems users have, nearly full: each pair is written whole or refused
// before either file is touched.

#include "platform/files.h"
#include "support/diskfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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
using Closed = platform::PendingFile::ClosedFolder;

constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = 1024 * KiB;

// The bytes the user may still write to the file system at `path`, once what
// was written is on the disk.
std::uint64_t freeBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    ::syncfs(fd);
    struct statvfs st {};
    ::fstatvfs(fd, &st);
    ::close(fd);
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

// Fills the file system at `folder` until about `left` bytes are free: the
// bulk at once, the rest in ever smaller pieces, looking each time.
void leaveFree(const std::string& folder, std::uint64_t left) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(fd, 0);
    const std::string chunk = patterned(MiB, 7);
    for (int round = 0; round < 200; ++round) {
        const std::uint64_t free = freeBytes(folder);
        if (free <= left + 64 * KiB)
            break;
        const std::uint64_t over = free - left;
        std::uint64_t size = over > 4 * MiB ? over - 2 * MiB : std::max(over / 2, 4 * KiB);
        bool full = false;
        while (size > 0 && !full) {
            const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(size, MiB));
            full = ::write(fd, chunk.data(), piece) <= 0;
            size -= piece;
        }
        if (full)
            break;
    }
    ::close(fd);
}

// What a file is on the disk: its bytes and what a write would change.
struct Snapshot {
    std::string bytes;
    struct stat st {};
};

Snapshot snapshot(const std::string& path) {
    Snapshot taken;
    taken.bytes = readBytes(path);
    EXPECT_EQ(::stat(path.c_str(), &taken.st), 0);
    return taken;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The file is as it was: its bytes, its size and its times, the change time
// too, which nothing can set back.
void expectUntouched(const std::string& path, const Snapshot& before) {
    const Snapshot now = snapshot(path);
    EXPECT_TRUE(now.bytes == before.bytes) << path << " changed";
    EXPECT_EQ(now.st.st_size, before.st.st_size) << path;
    EXPECT_TRUE(sameTime(now.st.st_mtim, before.st.st_mtim)) << path << ": modified time";
    EXPECT_TRUE(sameTime(now.st.st_ctim, before.st.st_ctim)) << path << ": change time";
}

// A file system of `type` made in an image file in `dir` and mounted through
// a loop device, taken away when the test ends. Not made (with the reason)
// where its tools or loop devices are missing.
class LoopDisk {
public:
    LoopDisk(const std::string& dir, const std::string& type, std::uint64_t size)
        : folder_(dir + "/" + type) {
        const std::string image = dir + "/" + type + ".img";
        const std::string make = "/sbin/mkfs." + type;
        if (::access(make.c_str(), X_OK) != 0) {
            why_ = "no mkfs." + type;
            return;
        }
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
            why_ = "no room for the image";
            if (fd >= 0)
                ::close(fd);
            return;
        }
        ::close(fd);
        const std::string options = type == "btrfs" ? " -q -f "
                                    : type == "xfs" ? " -q -f -m reflink=1 "
                                                    : " -q -F -m 0 ";
        ::mkdir(folder_.c_str(), 0755);
        if (std::system((make + options + "'" + image + "' >/dev/null 2>&1").c_str()) != 0) {
            why_ = "mkfs." + type + " failed";
            return;
        }
        mounted_ =
            std::system(("mount -o loop '" + image + "' '" + folder_ + "' 2>/dev/null").c_str()) ==
            0;
        if (!mounted_)
            why_ = "cannot mount " + type + " through a loop device here";
    }
    ~LoopDisk() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    LoopDisk(const LoopDisk&) = delete;
    LoopDisk& operator=(const LoopDisk&) = delete;

    explicit operator bool() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string why_;
};

// Makes `path` share its blocks with `original` (a reflink copy, as cp makes
// by default where it can).
bool cloneOf(const std::string& original, const std::string& path) {
    const int from = ::open(original.c_str(), O_RDONLY);
    const int to = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool cloned = from >= 0 && to >= 0 && ::ioctl(to, FICLONE, from) == 0;
    if (from >= 0)
        ::close(from);
    if (to >= 0)
        ::close(to);
    return cloned;
}

// A pair saved over itself, a letter more at the start of each file, on a
// nearly full disk of each kind, in a folder made to take no new file: the
// two files are made ready, and written only when both are, as Save does. A
// disk that cannot take both new files refuses before either is touched; one
// that can takes both whole. The last two write files of the same size over
// themselves with less room free than the files take, which needs no room.
TEST(InPlace, OnANearlyFullDiskAPairIsWrittenWholeOrRefusedUntouched) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount disks and close a folder";
    struct Case {
        const char* what;
        const char* type;
        std::uint64_t diskSize;
        std::uint64_t pageSize;   // the old page
        std::uint64_t fieldsSize; // the old field file
        std::uint64_t grows;      // how much longer each new file is
        bool shared;              // the pair shares its blocks with copies
        std::uint64_t left;       // free on the disk when it is saved
        bool fits;
    };
    const Case cases[] = {
        {"copy-on-write, too full", "btrfs", 256 * MiB, 9 * MiB, 8 * MiB, 1, false, 4 * MiB, false},
        {"copy-on-write, room for both", "btrfs", 256 * MiB, 9 * MiB, 8 * MiB, 1, false, 40 * MiB,
         true},
        {"blocks shared with copies", "xfs", 320 * MiB, 9 * MiB, 8 * MiB, 1, true, 12 * MiB, false},
        {"no reservation, a page that grows", "ext2", 64 * MiB, 1 * MiB, 1 * MiB, 3 * MiB, false,
         5 * MiB, false},
        {"no reservation, room for both", "ext2", 64 * MiB, 1 * MiB, 1 * MiB, 3 * MiB, false,
         12 * MiB, true},
        {"the same size, less free than a file", "xfs", 320 * MiB, 300 * KiB, 300 * KiB, 0, false,
         200 * KiB, true},
        {"the same size, nearly full", "ext4", 64 * MiB, 8 * MiB, 4 * MiB, 0, false, 256 * KiB,
         true},
    };
    const QTemporaryDir tmp;
    std::vector<std::string> missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.what);
        const LoopDisk disk(tmp.path().toStdString(), c.type, c.diskSize);
        if (!disk) {
            missing.push_back(disk.why());
            continue;
        }
        const std::string folder = disk.folder() + "/site";
        const std::string page = folder + "/page.htm";
        const std::string fields = folder + "/page.htm.fld";
        const std::string oldPage = patterned(c.pageSize, 1);
        const std::string oldFields = patterned(c.fieldsSize, 2);
        if (c.shared) {
            writeBytes(disk.folder() + "/page.bak", oldPage);
            writeBytes(disk.folder() + "/fields.bak", oldFields);
            ::mkdir(folder.c_str(), 0755);
            ASSERT_TRUE(cloneOf(disk.folder() + "/page.bak", page) &&
                        cloneOf(disk.folder() + "/fields.bak", fields))
                << "no reflink copies on this " << c.type;
        } else {
            writeBytes(page, oldPage);
            writeBytes(fields, oldFields);
        }
        leaveFree(disk.folder(), c.left);
        ASSERT_TRUE(setFileFlags(folder, FS_IMMUTABLE_FL));
        const Snapshot pageBefore = snapshot(page);
        const Snapshot fieldsBefore = snapshot(fields);
        std::string newPage = "P" + oldPage + patterned(c.grows, 3);
        newPage.resize(c.pageSize + c.grows);
        std::string newFields = "F" + oldFields + patterned(c.grows, 4);
        newFields.resize(c.fieldsSize + c.grows);
        {
            platform::PendingFile pageFile;
            platform::PendingFile fieldsFile;
            const platform::FileResult pageReady =
                pageFile.prepare(page, newPage, Closed::WriteInPlace);
            const platform::FileResult fieldsReady =
                pageReady ? fieldsFile.prepare(fields, newFields, Closed::WriteInPlace)
                          : platform::FileResult{};
            EXPECT_EQ(pageReady && fieldsReady, c.fits)
                << "page: " << pageReady.error << ", field file: " << fieldsReady.error;
            if (pageReady && fieldsReady) {
                const platform::FileResult pageWritten = pageFile.commit();
                const platform::FileResult fieldsWritten = fieldsFile.commit();
                EXPECT_TRUE(pageWritten) << pageWritten.error;
                EXPECT_TRUE(fieldsWritten) << fieldsWritten.error;
            } else {
                EXPECT_EQ(pageReady ? fieldsReady.code : pageReady.code, ENOSPC);
            }
        }
        if (c.fits) {
            EXPECT_TRUE(readBytes(page) == newPage) << "the new page is not whole";
            EXPECT_TRUE(readBytes(fields) == newFields) << "the new field file is not whole";
        } else {
            expectUntouched(page, pageBefore);
            expectUntouched(fields, fieldsBefore);
        }
        setFileFlags(folder, 0);
    }
    if (!missing.empty())
        GTEST_SKIP() << "not run here: " << missing.front();
}

// A write in place that is made ready and not done leaves the file as it
// was, its times too, for a user who may write the file but does not own it
// and so could not set its times back: cancelled, let go of, or refused for
// want of room.
TEST(InPlace, AWriteNotDoneLeavesTheFileAndItsTimesAsTheyWere) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to mount, to close a folder and to act as another";
    const QTemporaryDir tmp;
    ::chmod(tmp.path().toLocal8Bit().constData(), 0755); // so that the other user reaches it
    const std::string disk = tmp.path().toStdString() + "/disk";
    const Mount small("tmpfs", disk, "tmpfs", 0, "size=1m,mode=0755");
    ASSERT_TRUE(small) << small.why();
    const std::string page = disk + "/folder/page.htm";
    writeBytes(page, patterned(100 << 10, 5), 0666);
    ::chmod((disk + "/folder").c_str(), 0755);
    ASSERT_TRUE(setFileFlags(disk + "/folder", FS_IMMUTABLE_FL));
    // A file whose times lie in the past, as a page saved earlier has.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, page.c_str(), past, 0), 0);
    const Snapshot before = snapshot(page);
    const uid_t nobody = 65534;
    for (const std::size_t size : {200UL << 10, 2UL << 20}) {
        for (const bool cancelled : {true, false}) {
            SCOPED_TRACE(std::to_string(size) + (cancelled ? " cancelled" : " let go of"));
            ASSERT_EQ(::seteuid(nobody), 0);
            {
                platform::PendingFile file;
                const platform::FileResult ready =
                    file.prepare(page, std::string(size, 'n'), Closed::WriteInPlace);
                EXPECT_EQ(ready.code, size > (1 << 20) ? ENOSPC : 0);
                if (cancelled)
                    file.cancel();
            }
            ASSERT_EQ(::seteuid(0), 0);
            expectUntouched(page, before);
        }
    }
    setFileFlags(disk + "/folder", 0);
}

} // namespace
