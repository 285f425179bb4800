/*
 * Walks UTF-8 text one character at a time from its start. characterLength decides how many bytes
 * each step takes, and the three edits build on it, so cuts at the front and at the back agree on
 * where characters begin.
 */
#include "documents/core/text_chars.h"

#include <vector>

namespace documents {
namespace {

// Returns false past the end, so a sequence cut short by the end of the text leaves its lead byte
// as a one-byte character.
bool inRange(std::string_view text, std::size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size())
        return false;
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= low && c <= high;
}

} // namespace

std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Second-byte range and total length of each well-formed lead byte.
    unsigned char low = 0x80, high = 0xBF;
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 and F0 raise the second-byte floor to rule out overlong forms. ED and F4 lower its
        // ceiling to rule out surrogates and values past U+10FFFF.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    }
    if (length == 1)
        return 1;
    if (!inRange(text, 1, low, high))
        return 1;
    for (std::size_t i = 2; i < length; ++i)
        if (!inRange(text, i, 0x80, 0xBF))
            return 1;
    return length;
}

void dropLeadingCharacters(std::string& text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        pos += characterLength(std::string_view(text).substr(pos));
    text.erase(0, pos);
}

bool dropTrailingCharacters(std::string& text, std::size_t count) {
    if (count == 0)
        return true;
    // The start of each of the last `count` characters, in a ring.
    std::vector<std::size_t> starts(count);
    std::size_t seen = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // A ring of the last `count` starts. For "abc" and count 2, starts ends as {2, 1} with
        // seen 3, and erasing from starts[1] leaves "a".
        starts[seen % count] = pos;
        ++seen;
        pos += characterLength(std::string_view(text).substr(pos));
    }
    if (seen < count)
        return false;
    text.erase(starts[seen % count]);
    return true;
}

bool hasCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    std::size_t n = 0;
    while (n < count && pos < text.size()) {
        pos += characterLength(text.substr(pos));
        ++n;
    }
    return n >= count;
}

} // namespace documents
