#pragma once
// Large texts for the tests of large pages.

#include <cstddef>
#include <string>

namespace largetext {

// `bytes` of text (or a little less) in lines of `width` bytes, CR LF included.
inline std::string lines(std::size_t bytes, std::size_t width = 1000) {
    std::string text;
    text.reserve(bytes);
    const std::string line = std::string(width - 2, 'x') + "\r\n";
    while (text.size() + line.size() <= bytes)
        text += line;
    return text;
}

} // namespace largetext
