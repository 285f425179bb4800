#pragma once
// Whole files on disk, read and written with the standard library alone, so
// that what a test puts down or finds does not pass through the program's own
// file layer. A file that cannot be read or written fails the running test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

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

} // namespace diskfiles
