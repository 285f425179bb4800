#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString toQt(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

bool fail(std::string* error, const QString& why) {
    if (error)
        *error = why.toStdString();
    return false;
}

} // namespace

namespace {
// Qt names no reason when the disk fills up; the system's own is then used.
QString reasonFor(const QFileDevice& file, int cause) {
    QString why = file.errorString();
    if (cause != 0 && (why.isEmpty() || why == QStringLiteral("Unknown error")))
        why = QString::fromLocal8Bit(std::strerror(cause));
    return why;
}
} // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    QSaveFile file(toQt(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        const QString why = reasonFor(file, errno);
        file.cancelWriting();
        return fail(error, why);
    }
    errno = 0;
    if (!file.commit())
        return fail(error, reasonFor(file, errno));
    return true;
}

bool copyFile(const std::string& from, const std::string& to, std::string* error) {
    struct stat source {};
    if (from.empty() || ::stat(from.c_str(), &source) != 0 || !S_ISREG(source.st_mode))
        return fail(error, QStringLiteral("The file to copy does not exist."));
    struct stat target {};
    if (::stat(to.c_str(), &target) == 0 && target.st_dev == source.st_dev &&
        target.st_ino == source.st_ino)
        return true;

    QFile in(toQt(from));
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QSaveFile out(toQt(to));
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, out.errorString());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return fail(error, in.errorString());
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            const QString why = out.errorString();
            out.cancelWriting();
            return fail(error, why);
        }
    }
    if (!out.commit())
        return fail(error, out.errorString());
    return true;
}

MakeDirectoryResult makeDirectory(const std::string& path) {
    MakeDirectoryResult result;
    if (::mkdir(path.c_str(), 0777) == 0) {
        result.ok = true;
        return result;
    }
    const int code = errno;
    result.error = std::strerror(code);
    switch (code) {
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

bool deleteFilesIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    bool allDeleted = true;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(fd, name, 0) != 0)
            allDeleted = false;
    }
    ::closedir(dir);
    return allDeleted;
}

bool ensureDirectory(const std::string& path) {
    if (path.empty())
        return false;
    const QString folder = toQt(path);
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

} // namespace platform
