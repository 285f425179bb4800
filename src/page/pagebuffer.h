#pragma once
// The page buffer: a generator or a field-file writer appends a whole file to it
// piece by piece, and the caller saves it as plain text, byte for byte.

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
    // once more. The buffer has room for kRoom bytes in huge pages
    // (platform/largememory.h), made when it is first used and kept while the
    // buffer lives (emptying it keeps the room), so that a large page is not
    // written into memory that grows step by step and is backed page by page
    // anew for every save. A larger page makes more room as a string does.
    std::string& Buffer();

    // Creates or replaces the file with exactly the buffer's bytes, atomically:
    // a failure leaves any former file as it was. False when it cannot be written;
    // `error` (when given) then tells why.
    bool SaveFile(const std::string& path, std::string* error = nullptr) const;

    static constexpr std::size_t kRoom = std::size_t{64} << 20;

private:
    std::string text_;
};

} // namespace page
