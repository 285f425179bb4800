#pragma once
// The places that the Bundle dialog's drive list offers.

#include <string>
#include <vector>

namespace publish {

// The drive list of this machine: the user's home directory, then the mount
// points of /proc/self/mounts that are real file systems the user can write
// to (publish/core/paths.h tells which).
std::vector<std::string> listDrives();

} // namespace publish
