#pragma once
// Characters of a UTF-8 text, for the edits that take characters off a box's
// text. A character is a well-formed UTF-8 sequence; any byte that does not
// start one counts as a character of its own, so every byte survives.

#include <cstddef>
#include <string>
#include <string_view>

namespace documents {

// Length in bytes of the character at the start of `text` (not empty).
std::size_t characterLength(std::string_view text);

// `text` without its first `count` characters; "" when it has fewer.
void dropLeadingCharacters(std::string& text, std::size_t count);

// `text` without its last `count` characters. Returns false and leaves the
// text alone when it has fewer than `count` characters.
bool dropTrailingCharacters(std::string& text, std::size_t count);

// Whether `text` has at least `count` characters.
bool hasCharacters(std::string_view text, std::size_t count);

} // namespace documents
