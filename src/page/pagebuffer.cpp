#include "page/pagebuffer.h"

#include "platform/files.h"
#include "platform/largememory.h"

#include <new>

namespace page {

std::string& PageBuffer::Buffer() {
    if (text_.capacity() < kRoom) {
        try {
            platform::reserveLarge(text_, kRoom);
        } catch (const std::bad_alloc&) {
            // Without the room the text grows as it is written.
        }
    }
    return text_;
}

bool PageBuffer::SaveFile(const std::string& path, std::string* error) const {
    if (path.empty()) {
        if (error)
            *error = "No file name was given.";
        return false;
    }
    const platform::FileResult written = platform::writeFileAtomically(path, text_);
    if (!written && error)
        *error = written.error;
    return written.ok;
}

} // namespace page
