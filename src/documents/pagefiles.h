#pragma once
// The files a page names beside it: its pictures, its sounds and its style's
// background image. Save and Bundle copy them next to the page, Preview into
// the preview folder.

#include <string>

namespace documents {

struct FormatParts;

// Copies every file the format's page names by bare name into `directory`
// (which ends with its separator): the slots' pictures in slot order, then
// their sounds in the same order, then the style's background image from the
// program directory. A file without a source or without a bare name is not
// copied; a failed copy is passed over.
void copyPageFiles(const FormatParts& parts, const std::string& directory);

} // namespace documents
