#pragma once
// The four recent page files, the most recent first, and the directory part of
// a page's path.

#include <array>
#include <string>

namespace documents {

// OldFiles(1) to OldFiles(4) at indexes 0 to 3; an empty string is no file.
using RecentFiles = std::array<std::string, 4>;

// The recent files after `fileName` has been saved, opened or bundled:
// `fileName` first, then the other non-empty entries of `old` in their order,
// cut to four. Entries are compared exactly (letter case included); only
// entries equal to `fileName` are taken out, so other duplicates stay.
RecentFiles putRecentFileFirst(const RecentFiles& old, const std::string& fileName);

// The part of `fileName` up to and including its last "/"; "" when it holds none.
std::string TheDirectory(const std::string& fileName);

} // namespace documents
