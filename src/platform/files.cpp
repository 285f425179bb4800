#include "platform/files.h"

#include "platform/largememory.h"
#include "platform/services.h"
#include "publish/core/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

// A write in place made ready and not yet done, with the room it takes on its
// file system (its device): a file made ready after another on the same disk
// must fit beside it. The claims are listed, under claimsLock, from `claims`.
struct InPlaceClaim {
    dev_t device;
    std::uint64_t room;
    InPlaceClaim* next;
};

namespace {

FileResult done() {
    FileResult result;
    result.ok = true;
    return result;
}

FileResult failed(int code, const std::string& why) {
    FileResult result;
    result.code = code;
    result.error = why;
    return result;
}

FileResult failedWith(int code) {
    return failed(code, std::strerror(code));
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Closes `fd`, if open, and marks it closed.
void closeDescriptor(int& fd) noexcept {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The file at `path` is about to be replaced: the copy of it that the system
// keeps in memory is given back first, so that the new bytes are written into
// that memory rather than into as much again. Two files replaced together
// would otherwise have both the old and the new pair in memory at once. The
// file itself is left as it is.
void releaseCachedCopy(const std::string& path) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat st {};
    if (file.fd >= 0 && ::fstat(file.fd, &st) == 0 && S_ISREG(st.st_mode))
        (void)::posix_fadvise(file.fd, 0, 0, POSIX_FADV_DONTNEED);
}

// The folder of `path` with its final "/" ("./" for a bare name), and the
// name that follows it.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that writing to `path` replaces: `path` itself, or the file its
// symbolic links lead to, which need not exist yet. Links that go round in a
// loop leave `path` itself to be replaced.
std::string followLinks(const std::string& path) {
    std::string target = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        char link[PATH_MAX];
        const ssize_t size = ::readlink(target.c_str(), link, sizeof link);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof link)
            return target;
        std::string next(link, static_cast<std::size_t>(size));
        target = next.front() == '/' ? next : folderOf(target) + next;
    }
    return path;
}

// Whether the mount table of this process lists `path` (absolute, its folders
// without links) as a mount point; nothing when the table cannot be read.
std::optional<bool> listedAsMountPoint(const std::string& path) {
    const FileRead table = readFile("/proc/self/mountinfo");
    if (!table.ok || table.bytes.empty())
        return std::nullopt;
    // Each line: mount id, parent id, device, root, mount point, ...
    std::string_view rest = table.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (int field = 0; field < 4 && !line.empty(); ++field) {
            const std::size_t blank = line.find(' ');
            line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        }
        if (publish::decodeMountField(std::string(line.substr(0, line.find(' ')))) == path)
            return true;
    }
    return false;
}

// True when a mount stands in the place of `target`, whose folder is
// `folder`: the two then lie on different mounts. The devices cannot tell,
// as an overlay shows each file with the device of the layer it comes from
// and its folders with its own. The mount each lies on is told by the
// system's mount id, or, on kernels that name none, by the mount table.
// Only where neither can be had do the devices decide.
bool isMountPoint(const std::string& target, const std::string& folder) {
    struct statx file {};
    struct statx place {};
    if (::statx(AT_FDCWD, target.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &file) == 0 &&
        ::statx(AT_FDCWD, folder.c_str(), 0, STATX_MNT_ID, &place) == 0 &&
        (file.stx_mask & place.stx_mask & STATX_MNT_ID) != 0)
        return file.stx_mnt_id != place.stx_mnt_id;
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        std::string path = real;
        std::free(real);
        if (!path.ends_with('/'))
            path += '/';
        path += nameOf(target);
        if (const std::optional<bool> listed = listedAsMountPoint(path))
            return *listed;
    }
    struct stat file2 {};
    struct stat place2 {};
    return ::lstat(target.c_str(), &file2) == 0 && ::stat(folder.c_str(), &place2) == 0 &&
           file2.st_dev != place2.st_dev;
}

// Looks for what would keep a file in the same folder from taking the place
// of `target` by a rename, or would make it wrong to: a name longer than the
// folder takes, a missing folder, a folder in the target's place, a target the
// user may not write, one that a folder open to all keeps for its owner
// (the sticky bit), a mount point, and a file the system keeps from change.
// So a pair of files is refused before either replaces anything.
FileResult checkReplaceable(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string name = nameOf(target);
    errno = 0;
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (most < 0 && errno != 0)
        return failedWith(errno);
    if (name.empty() || name == "." || name == "..")
        return failedWith(EISDIR);
    if ((most > 0 && name.size() > static_cast<std::size_t>(most)) || target.size() >= PATH_MAX)
        return failedWith(ENAMETOOLONG);
    struct stat place {};
    if (::stat(folder.c_str(), &place) != 0)
        return failedWith(errno);
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0)
        return errno == ENOENT ? done() : failedWith(errno);
    if (S_ISDIR(st.st_mode))
        return failedWith(EISDIR);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return failedWith(errno);
    if (isMountPoint(target, folder))
        return failedWith(EBUSY);
    const uid_t me = ::geteuid();
    if ((place.st_mode & S_ISVTX) != 0 && me != 0 && me != st.st_uid && me != place.st_uid)
        return failedWith(EPERM);
    if (S_ISREG(st.st_mode)) {
        const Descriptor file{::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
        int flags = 0;
        if (file.fd >= 0 && ::ioctl(file.fd, FS_IOC_GETFLAGS, &flags) == 0 &&
            (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0)
            return failedWith(EPERM);
    }
    return done();
}

// Gives a file a new name in `folder` (which ends with "/"): a short one of
// its own, hidden, whatever the length of the names beside it. `make(name)`
// makes the file under the name tried, with a result of -1 and errno on
// failure; names are tried until one is not taken. Sets `path` to the name.
template <class Make> int withNewName(const std::string& folder, std::string& path, Make make) {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + ".korvu-";
        for (int i = 0; i < 6; ++i)
            name += letters[::arc4random_uniform(sizeof letters - 1)];
        const int result = make(name);
        if (result >= 0) {
            path = std::move(name);
            return result;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of `size` bytes to `fd`: at its position, or from its start with
// `fromStart`. False with errno when that fails.
bool writeAll(int fd, const char* data, std::size_t size, bool fromStart = false) {
    off_t at = 0;
    while (size > 0) {
        const ssize_t n = fromStart ? ::pwrite(fd, data, size, at) : ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes what is left to read of the file `from` to `to`. False with errno
// when that fails.
bool copyAll(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(to, buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

// Reads the regular file at `path`: all of it when `cut` is false (failing with
// EFBIG past `limit` bytes), else its first `limit` bytes.
FileRead readRegularFile(const std::string& path, std::size_t limit, bool cut,
                         std::string room = {}) {
    FileRead read;
    read.bytes = std::move(room);
    read.bytes.clear();
    // A failure gives no bytes, but the room lent goes back with it.
    const auto fail = [&read](const FileResult& why) {
        static_cast<FileResult&>(read) = why;
        read.bytes.clear();
        return std::move(read);
    };
    if (path.empty())
        return fail(failedWith(ENOENT));
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0)
        return fail(failedWith(errno));
    if (S_ISDIR(st.st_mode))
        return fail(failedWith(EISDIR));
    if (!S_ISREG(st.st_mode))
        return fail(failed(EINVAL, "Not a regular file"));
    if (!cut && static_cast<std::size_t>(st.st_size) > limit)
        return fail(failedWith(EFBIG));

    // At most this many bytes are read: one past the bound tells a file that
    // is too large.
    const std::size_t most = cut || limit == kAnySize ? limit : limit + 1;
    const std::size_t size = std::min(static_cast<std::size_t>(st.st_size), most);
    std::string& bytes = read.bytes;
    try {
        // Room for the size the file has now and one byte more, so that its
        // end is found without growing; files such as those of /proc tell no
        // size, and any file may grow while it is read.
        if (size >= bytes.max_size())
            return fail(failedWith(ENOMEM));
        reserveLarge(bytes, size + 1);
        bytes.resize(std::min(size + 1, most));
        std::size_t used = 0;
        while (used < most) {
            if (used == bytes.size())
                bytes.resize(std::min({used + used / 2 + 64 * 1024, most, bytes.max_size()}));
            const ssize_t n = ::read(file.fd, bytes.data() + used, bytes.size() - used);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return fail(failedWith(errno));
            if (n == 0)
                break;
            used += static_cast<std::size_t>(n);
        }
        if (!cut && used > limit)
            return fail(failedWith(EFBIG));
        bytes.resize(used);
    } catch (const std::bad_alloc&) {
        return fail(failedWith(ENOMEM));
    } catch (const std::length_error&) {
        return fail(failedWith(ENOMEM));
    }
    read.ok = true;
    return read;
}

// File systems that write every changed block anew (copy-on-write, or
// log-structured): writing a file over itself takes as much room again as
// the bytes written, until the old blocks are let go.
bool writesBlocksAnew(const struct statfs& fs) {
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x9123683EUL: // btrfs
    case 0xCA451A4EUL: // bcachefs
    case 0x2FC12FC1UL: // ZFS
    case 0xF2F52010UL: // F2FS
    case 0x3434UL:     // NILFS
        return true;
    default:
        return false;
    }
}

// The bytes in [from, to) of the file `fd` that lie in extents it shares
// with other files (reflink copies), which the file system copies before it
// writes them. None where it tells no extents.
std::uint64_t sharedBytes(int fd, std::uint64_t from, std::uint64_t to) {
    constexpr unsigned kExtents = 64;
    alignas(struct fiemap) unsigned char
        buffer[sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent)];
    auto* map = reinterpret_cast<struct fiemap*>(buffer);
    std::uint64_t shared = 0;
    std::uint64_t at = from;
    while (at < to) {
        std::memset(buffer, 0, sizeof buffer);
        map->fm_start = at;
        map->fm_length = to - at;
        map->fm_extent_count = kExtents;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0)
            break;
        bool last = false;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& extent = map->fm_extents[i];
            const std::uint64_t begins = extent.fe_logical;
            const std::uint64_t ends = begins + extent.fe_length;
            const std::uint64_t start = std::max(begins, at);
            const std::uint64_t end = std::min(ends, to);
            if ((extent.fe_flags & FIEMAP_EXTENT_SHARED) != 0 && end > start)
                shared += end - start;
            at = std::max(at, ends);
            last = last || (extent.fe_flags & FIEMAP_EXTENT_LAST) != 0;
        }
        if (last)
            break;
    }
    return shared;
}

// The bytes in [0, size) of the file `fd`, which is `held` bytes long, that
// lie in no block of its own: its holes and what lies past its end.
std::uint64_t unheldBytes(int fd, std::uint64_t held, std::uint64_t size) {
    std::uint64_t unheld = size > held ? size - held : 0;
    std::uint64_t at = 0;
    const std::uint64_t end = std::min(held, size);
    while (at < end) {
        const off_t data = ::lseek(fd, static_cast<off_t>(at), SEEK_DATA);
        if (data < 0) {
            // ENXIO: no data from here to the end. Any other failure: the
            // file system tells no holes, and the file is taken to have none.
            if (errno == ENXIO)
                unheld += end - at;
            break;
        }
        const auto dataAt = static_cast<std::uint64_t>(data);
        if (dataAt >= end) {
            unheld += end - at;
            break;
        }
        unheld += dataAt - at;
        const off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0)
            break;
        at = static_cast<std::uint64_t>(hole);
    }
    return unheld;
}

// The room on the disk that writing `size` bytes over the file `fd` where it
// stands takes beyond the blocks the file holds and keeps: all of the bytes
// where the file system writes changed blocks anew, else those that fall in
// its holes, past its end, or on blocks it shares with other files. Nothing
// with errno when the file system cannot be asked.
std::optional<std::uint64_t> roomToWriteOver(int fd, const struct stat& file, std::uint64_t size) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return std::nullopt;
    if (writesBlocksAnew(fs))
        return size;
    const auto held = static_cast<std::uint64_t>(file.st_size);
    return unheldBytes(fd, held, size) + sharedBytes(fd, 0, std::min(held, size));
}

std::mutex claimsLock;
InPlaceClaim* claims = nullptr;

// 0 when the file system of `fd` has room for `room` more bytes beside what
// the writes made ready before on it (`device`) take, with a margin for the
// blocks that lead to the data; else ENOSPC, or why it could not be asked.
// The room the user may use is counted, not the part a file system keeps for
// the superuser. Called under the lock.
int haveRoomBeside(int fd, dev_t device, std::uint64_t room) {
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) != 0)
        return errno;
    std::uint64_t total = room;
    for (const InPlaceClaim* claim = claims; claim; claim = claim->next)
        if (claim->device == device)
            total += claim->room;
    const std::uint64_t block = disk.f_frsize ? disk.f_frsize : 4096;
    const std::uint64_t margin = total / 32 + 16 * block;
    const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * block;
    return total <= free && margin <= free - total ? 0 : ENOSPC;
}

} // namespace

QString toQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string fromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

FileKind fileKind(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::RegularFile;
    if (S_ISDIR(st.st_mode))
        return FileKind::Directory;
    return FileKind::Other;
}

bool isWritableDirectory(const std::string& path) {
    return !path.empty() && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string homeDirectory() {
    if (const char* env = std::getenv("HOME"); env && *env)
        return env;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::string();
}

FileRead readFile(const std::string& path, std::size_t maxSize, std::string room) {
    return readRegularFile(path, maxSize, false, std::move(room));
}

FileRead readFileStart(const std::string& path, std::size_t count) {
    return readRegularFile(path, count, true);
}

PendingFile::PendingFile() = default;

PendingFile::~PendingFile() {
    cancel();
    closeDescriptor(replaced_);
}

void PendingFile::cancel() {
    closeDescriptor(unnamed_);
    closeDescriptor(named_);
    if (!temporary_.empty())
        (void)::unlink(temporary_.c_str());
    temporary_.clear();
    dropClaim();
    closeDescriptor(inPlace_);
    std::string().swap(bytes_);
}

void PendingFile::dropClaim() noexcept {
    if (!claim_)
        return;
    const std::lock_guard lock(claimsLock);
    for (InPlaceClaim** at = &claims; *at; at = &(*at)->next) {
        if (*at == claim_) {
            *at = claim_->next;
            break;
        }
    }
    delete claim_;
    claim_ = nullptr;
}

FileResult PendingFile::prepare(const std::string& path, const std::string& bytes,
                                ClosedFolder closed) {
    try {
        return prepareFile(path, Content{&bytes, -1}, closed);
    } catch (const std::bad_alloc&) {
        cancel();
        return failedWith(ENOMEM);
    }
}

FileResult PendingFile::prepareFile(const std::string& path, Content content, ClosedFolder closed) {
    cancel();
    closeDescriptor(replaced_);
    if (path.empty())
        return failedWith(ENOENT);
    target_ = followLinks(path);
    const FileResult replaceable = checkReplaceable(target_);
    if (!replaceable)
        return replaceable;

    // The file replaced is held from here on, so that its room is given back
    // only once the object goes, after every commit.
    replaced_ = ::open(target_.c_str(), O_PATH | O_CLOEXEC);
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    releaseCachedCopy(target_);

    // The file is made without a name, so that a program that ends before
    // the commit leaves nothing behind; it gets one just before the commit.
    // Where the file system makes no such file, it is named at once.
    const std::string folder = folderOf(target_);
    unnamed_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        named_ = withNewName(folder, temporary_, [](const std::string& name) {
            return ::open(name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        });
    const int fd = unnamed_ >= 0 ? unnamed_ : named_;
    if (fd < 0) {
        const int cause = errno;
        if (closed == ClosedFolder::WriteInPlace && replacing && content.bytes &&
            (cause == EACCES || cause == EPERM))
            return prepareInPlace(*content.bytes);
        return failedWith(cause);
    }
    const auto fail = [this](int cause) {
        cancel();
        return failedWith(cause);
    };
    if (replacing) {
        // The new file keeps the owner, the group and the permissions of the
        // one it replaces. Only the superuser may give a file to another
        // user; for anyone else the new file is the user's own.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(fd, old.st_uid, old.st_gid);
        (void)::fchmod(fd, old.st_mode & 0777);
    }
    if (!(content.bytes ? writeAll(fd, content.bytes->data(), content.bytes->size())
                        : copyAll(content.source, fd)))
        return fail(errno);
    // The bytes go to the disk now, so that the commit has only the rename
    // left to do. A file system that cannot sync (EINVAL) has nothing to wait for.
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return fail(errno);
    closeDescriptor(named_);
    return done();
}

FileResult PendingFile::linkBesideTarget() {
    if (inPlace_ >= 0 || !temporary_.empty())
        return done();
    if (unnamed_ < 0)
        return failedWith(EBADF);
    const int fd = unnamed_;
    const int linked = withNewName(folderOf(target_), temporary_, [fd](const std::string& name) {
        const std::string open = "/proc/self/fd/" + std::to_string(fd);
        int made = ::linkat(AT_FDCWD, open.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        // Without /proc, the superuser can still name the file by its descriptor.
        if (made != 0 && errno == ENOENT)
            made = ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        return made;
    });
    if (linked < 0) {
        const int cause = errno;
        cancel();
        return failedWith(cause);
    }
    closeDescriptor(unnamed_);
    return done();
}

// The folder takes no new file, but the target itself may be written: it is
// opened for writing now, so that the commit cannot fail for want of the
// right, and the disk is asked whether it has the room the new bytes take
// beyond the blocks the file holds, beside the other writes in place made
// ready on it, so that a full disk is found now and not half-way through the
// commit. Nothing is reserved: reserving room would change the file's times,
// which a user who does not own it cannot set back. The file is not touched
// until the commit; the bytes are kept for it.
FileResult PendingFile::prepareInPlace(const std::string& bytes) {
    const auto fail = [this](int cause) {
        cancel();
        return failedWith(cause);
    };
    inPlace_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    if (inPlace_ < 0 || ::fstat(inPlace_, &st) != 0)
        return fail(errno);
    const std::optional<std::uint64_t> room = roomToWriteOver(inPlace_, st, bytes.size());
    if (!room)
        return fail(errno);
    try {
        claim_ = new InPlaceClaim{st.st_dev, *room, nullptr};
        bytes_ = bytes;
    } catch (const std::bad_alloc&) {
        return fail(ENOMEM);
    }
    // A write that takes no room beyond the file's own blocks fits whatever
    // the disk has free.
    const std::lock_guard lock(claimsLock);
    if (const int cause = *room > 0 ? haveRoomBeside(inPlace_, st.st_dev, *room) : 0) {
        delete claim_;
        claim_ = nullptr;
        return fail(cause);
    }
    claim_->next = claims;
    claims = claim_;
    return done();
}

FileResult PendingFile::commit() {
    if (inPlace_ >= 0) {
        const int fd = inPlace_;
        int cause = 0;
        if (!writeAll(fd, bytes_.data(), bytes_.size(), true) ||
            ::ftruncate(fd, static_cast<off_t>(bytes_.size())) != 0 ||
            (::fdatasync(fd) != 0 && errno != EINVAL))
            cause = errno;
        cancel();
        return cause == 0 ? done() : failedWith(cause);
    }
    if (const FileResult named = linkBesideTarget(); !named)
        return named;
    if (services().renames->rename(temporary_, target_) != 0) {
        const int cause = errno;
        cancel();
        return failedWith(cause);
    }
    temporary_.clear();
    return done();
}

FileResult writeFileAtomically(const std::string& path, const std::string& bytes) {
    PendingFile file;
    const FileResult prepared = file.prepare(path, bytes);
    if (!prepared)
        return prepared;
    return file.commit();
}

FileResult copyFile(const std::string& from, const std::string& to) {
    if (from.empty())
        return failedWith(ENOENT);
    const Descriptor source{::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat st {};
    if (source.fd < 0 || ::fstat(source.fd, &st) != 0)
        return failedWith(errno);
    if (S_ISDIR(st.st_mode))
        return failedWith(EISDIR);
    if (!S_ISREG(st.st_mode))
        return failed(EINVAL, "Not a regular file");
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == st.st_dev &&
        target.st_ino == st.st_ino)
        return done();
    PendingFile file;
    FileResult prepared;
    try {
        prepared = file.prepareFile(to, PendingFile::Content{nullptr, source.fd},
                                    PendingFile::ClosedFolder::Refuse);
    } catch (const std::bad_alloc&) {
        return failedWith(ENOMEM);
    }
    if (!prepared)
        return prepared;
    return file.commit();
}

MakeDirectoryResult makeDirectory(const std::string& path) {
    MakeDirectoryResult result;
    if (::mkdir(path.c_str(), 0777) == 0) {
        result.ok = true;
        return result;
    }
    static_cast<FileResult&>(result) = failedWith(errno);
    switch (result.code) {
    case EEXIST:
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOTCONN:
        result.error75 = true;
        break;
    default:
        break;
    }
    return result;
}

FileResult removeEmptyDirectory(const std::string& path) {
    if (::rmdir(path.c_str()) != 0)
        return failedWith(errno);
    return done();
}

FileResult deleteFilesIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return failedWith(errno);
    const int fd = ::dirfd(dir);
    FileResult result = done();
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(fd, name, 0) != 0 && result.ok)
            result = failedWith(errno);
    }
    ::closedir(dir);
    return result;
}

FileResult ensureDirectory(const std::string& path) {
    if (path.empty())
        return failedWith(ENOENT);
    const QString folder = toQt(path);
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return done();
    return failed(fileKind(path) == FileKind::Missing ? ENOENT : ENOTDIR,
                  "The folder " + path + " could not be made.");
}

} // namespace platform
