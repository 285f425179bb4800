#pragma once
// How the plain rules make room for a large text before writing it.

#include <cstddef>
#include <string>

namespace page {

// Makes room in a text for at least `size` bytes before a large text is
// written into it (std::string::reserve where none is given). The window code
// passes one that puts large texts into memory of its choosing and throws
// std::bad_alloc when the room is not there.
using ReserveText = void (*)(std::string& text, std::size_t size);

// Makes room in `text` for `size` bytes through `reserve`, or through
// std::string::reserve when none is given.
inline void reserveText(ReserveText reserve, std::string& text, std::size_t size) {
    if (reserve)
        reserve(text, size);
    else
        text.reserve(size);
}

} // namespace page
