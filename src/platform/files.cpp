#include "platform/files.h"

#include "platform/largememory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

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

// Qt names no reason when the disk fills up; the system's own is then used.
FileResult failedWith(const QFileDevice& file, int cause) {
    QString why = file.errorString();
    if (cause != 0 && (why.isEmpty() || why == QStringLiteral("Unknown error")))
        why = QString::fromLocal8Bit(std::strerror(cause));
    return failed(cause, why.toStdString());
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Gives the temporary file of `file` the permission bits of the file at `path`
// that it is to replace. QSaveFile copies them as Qt reads them, and for the
// superuser Qt reads every file as writable by its owner: a read-only file
// would come back as 0644.
void keepPermissionsOf(const std::string& path, const QSaveFile& file) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        (void)::fchmod(file.handle(), st.st_mode & 0777);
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
    if (replaced_ >= 0)
        ::close(replaced_);
}

// A QSaveFile that was not committed removes its temporary file when it goes;
// cancelled first, it writes nothing more of what it holds.
void PendingFile::cancel() {
    if (!file_)
        return;
    file_->cancelWriting();
    file_.reset();
}

FileResult PendingFile::prepare(const std::string& path, const std::string& bytes) {
    cancel();
    file_ = std::make_unique<QSaveFile>(toQt(path));
    QSaveFile& file = *file_;
    const auto fail = [this](const FileResult& why) {
        cancel();
        return why;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(failedWith(file, errno));
    keepPermissionsOf(path, file);
    releaseCachedCopy(path);
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush())
        return fail(failedWith(file, errno));
    // The bytes go to the disk now, so that the commit has only the rename
    // left to do. A file system that cannot sync (EINVAL) has nothing to wait for.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL)
        return fail(failedWith(errno));
    return done();
}

FileResult PendingFile::commit() {
    if (!file_)
        return failedWith(EBADF);
    if (replaced_ < 0)
        replaced_ = ::open(fromQt(file_->fileName()).c_str(), O_PATH | O_CLOEXEC);
    errno = 0;
    const FileResult result = file_->commit() ? done() : failedWith(*file_, errno);
    file_.reset();
    return result;
}

FileResult writeFileAtomically(const std::string& path, const std::string& bytes) {
    PendingFile file;
    const FileResult prepared = file.prepare(path, bytes);
    if (!prepared)
        return prepared;
    return file.commit();
}

FileResult copyFile(const std::string& from, const std::string& to) {
    struct stat source {};
    if (from.empty() || ::stat(from.c_str(), &source) != 0 || !S_ISREG(source.st_mode))
        return failed(ENOENT, "The file to copy does not exist.");
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev &&
        target.st_ino == source.st_ino)
        return done();

    QFile in(toQt(from));
    if (!in.open(QIODevice::ReadOnly))
        return failedWith(in, errno);
    QSaveFile out(toQt(to));
    if (!out.open(QIODevice::WriteOnly))
        return failedWith(out, errno);
    keepPermissionsOf(to, out);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return failedWith(in, errno);
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            const FileResult why = failedWith(out, errno);
            out.cancelWriting();
            return why;
        }
    }
    if (!out.commit())
        return failedWith(out, errno);
    return done();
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
