#include "page/pagebuffer.h"

#include "platform/files.h"

namespace page {

bool PageBuffer::SaveFile(const std::string& path, std::string* error) const {
    if (path.empty()) {
        if (error)
            *error = "No file name was given.";
        return false;
    }
    return platform::writeFileAtomically(path, text_, error);
}

} // namespace page
