#pragma once
// The page buffer: a generator or a field-file writer appends a whole file to it
// piece by piece, and the caller saves it as plain text, byte for byte.

#include "platform/files.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace page {

class PageBuffer {
public:
    void Empty() { text_.clear(); }
    void Append(std::string_view text) { text_.append(text); }
    const std::string& Text() const { return text_; }
    // The text itself, for a generator or a writer that appends a large file
    // in place: building it elsewhere and appending it would copy every byte
    // once more. Such a writer makes its room through Reserve.
    std::string& Buffer() { return text_; }

    // The bytes the buffer has room for now, and giving back the room it has
    // grown by since it had room for `capacity`: a command that is refused
    // holds no more memory than before it.
    std::size_t Capacity() const { return text_.capacity(); }
    void GiveBackGrowth(std::size_t capacity) {
        if (text_.capacity() > capacity)
            std::string().swap(text_); // assigning an empty text would keep the room
    }

    // Makes room in the buffer's text for `size` bytes, for a generator or a
    // field-file writer (page::ReserveText). The room is kept while the buffer
    // lives (emptying it keeps the room), so that the next save writes into
    // memory that is already backed; it grows to at least half again its size
    // when it grows at all (where that much can be had), and lies in huge
    // pages (platform/largememory.h). Throws std::bad_alloc, changing nothing,
    // when a large room of `size` bytes cannot be had (platform::haveRoom).
    static void Reserve(std::string& text, std::size_t size);

    // Creates or replaces the file with exactly the buffer's bytes, atomically:
    // a failure leaves any former file as it was, and says why.
    platform::FileResult SaveFile(const std::string& path) const;
    // The same in two steps: makes the buffer's bytes ready in `file` to replace
    // the file at `path` when `file` is committed (platform::PendingFile).
    platform::FileResult PrepareFile(const std::string& path, platform::PendingFile& file,
                                     platform::PendingFile::ClosedFolder closed =
                                         platform::PendingFile::ClosedFolder::Refuse) const;

private:
    std::string text_;
};

} // namespace page
