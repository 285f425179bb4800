#include "documents/pagefiles.h"

#include "documents/formatparts.h"
#include "page/core/generators.h"
#include "platform/files.h"
#include "publish/core/paths.h"
#include "shell/settingsfile.h"

namespace documents {

namespace {

// Copies `from` to `directory` + `name`, replacing a file of that name. An
// empty source copies nothing, and so does a name that is not a bare file
// name (the names come from the page's fields, which an opened field file
// sets, and would put the copy outside `directory`). A failed copy is passed over.
void copyBeside(const std::string& from, const std::string& directory, const std::string& name) {
    if (from.empty() || !publish::isBareName(name))
        return;
    platform::copyFile(from, directory + name);
}

} // namespace

void copyPageFiles(const FormatParts& parts, const std::string& directory) {
    for (const SlotParts& slot : parts.pictureSlots)
        copyBeside(*slot.picPath, directory, *slot.picName);
    for (const SlotParts& slot : parts.pictureSlots)
        copyBeside(*slot.soundPath, directory, *slot.soundName);
    const std::string image(page::styleImage(*parts.style));
    if (!image.empty())
        copyBeside(shell::AppDirectory() + image, directory, image);
}

} // namespace documents
