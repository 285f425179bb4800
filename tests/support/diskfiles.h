#pragma once
// Whole files on disk, read and written with the standard library alone, so
// that what a test puts down or finds does not pass through the program's own
// file layer. A file that cannot be read or written fails the running test.
// Also what only the superuser sets up on disk: mounts and file flags.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diskfiles {

// The file's bytes; "" (and a failure) when it cannot be opened.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        ADD_FAILURE() << "cannot read " << path;
        return "";
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes of every value, in no run that repeats at a round length, so that a
// piece lost, doubled or moved shows.
inline std::string patterned(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4093 + seed) % 251);
    return bytes;
}

// Puts exactly these bytes at path, making the folders that lead to it, and
// gives the file the mode.
inline void writeBytes(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out || ::chmod(path.c_str(), mode) != 0)
        ADD_FAILURE() << "cannot write " << path;
}

// A file system mounted for a test, and taken away again when the test ends,
// whatever happened in it.
class Mount {
public:
    Mount(const std::string& source, const std::string& folder, const char* type,
          unsigned long flags, const std::string& options)
        : folder_(folder) {
        ::mkdir(folder.c_str(), 0755);
        mounted_ = ::mount(source.c_str(), folder.c_str(), type, flags,
                           options.empty() ? nullptr : options.c_str()) == 0;
        if (!mounted_)
            why_ = std::strerror(errno);
    }
    ~Mount() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    explicit operator bool() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string why_;
};

// Sets or clears the flags the system keeps a file from change with
// (FS_IMMUTABLE_FL, FS_APPEND_FL); false where the file system has none.
inline bool setFileFlags(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int now = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &now) == 0;
    now = (now & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | flags;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &now) == 0;
    ::close(fd);
    return done;
}

} // namespace diskfiles
