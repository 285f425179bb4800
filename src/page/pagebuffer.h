#pragma once
// The page buffer: a generator or a field-file writer appends a whole file to it
// piece by piece, and the caller saves it as plain text, byte for byte.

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
    // once more.
    std::string& Buffer() { return text_; }

    // Creates or replaces the file with exactly the buffer's bytes, atomically:
    // a failure leaves any former file as it was. False when it cannot be written;
    // `error` (when given) then tells why.
    bool SaveFile(const std::string& path, std::string* error = nullptr) const;

private:
    std::string text_;
};

} // namespace page
