/*
 * Keeps the four-entry recent-file list with a chosen file moved to the front, and cuts a path
 * down to its directory.
 */
#include "documents/core/recentfiles.h"

namespace documents {

RecentFiles putRecentFileFirst(const RecentFiles& old, const std::string& fileName) {
    RecentFiles fresh;
    fresh[0] = fileName;
    std::size_t next = 1;
    for (const std::string& entry : old) {
        if (entry == fileName || entry.empty())
            continue;
        // For example, {a,b,c,d} with c gives {c,a,b,d}.
        if (next < fresh.size())
            fresh[next++] = entry;
    }
    return fresh;
}

std::string TheDirectory(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

} // namespace documents
