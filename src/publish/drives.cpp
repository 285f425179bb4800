#include "publish/drives.h"

#include "platform/files.h"
#include "publish/core/paths.h"

namespace publish {

std::vector<std::string> listDrives() {
    // An unreadable list of mounts leaves the home directory alone.
    const platform::FileRead mounts = platform::readFile("/proc/self/mounts");
    return drivePlaces(platform::homeDirectory(), parseMountPoints(mounts.bytes),
                       platform::isWritableDirectory);
}

} // namespace publish
