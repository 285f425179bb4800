#include "page/pagebuffer.h"

#include "platform/largememory.h"

#include <algorithm>
#include <cerrno>
#include <new>

namespace page {

void PageBuffer::Reserve(std::string& text, std::size_t size) {
    if (size <= text.capacity())
        return;
    // A page a little larger than the last one must not move the whole text
    // to fresh memory at every save; where that much is not there, the page's
    // own size is enough.
    const std::size_t grown = platform::addRoom(text.capacity(), text.capacity() / 2);
    if (grown > size) {
        try {
            platform::reserveLarge(text, grown);
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    platform::reserveLarge(text, size);
}

platform::FileResult PageBuffer::SaveFile(const std::string& path) const {
    platform::PendingFile file;
    const platform::FileResult prepared = PrepareFile(path, file);
    if (!prepared)
        return prepared;
    return file.commit();
}

platform::FileResult PageBuffer::PrepareFile(const std::string& path, platform::PendingFile& file,
                                             platform::PendingFile::ClosedFolder closed) const {
    if (path.empty()) {
        platform::FileResult unnamed;
        unnamed.code = ENOENT;
        unnamed.error = "No file name was given.";
        return unnamed;
    }
    return file.prepare(path, text_, closed);
}

} // namespace page
