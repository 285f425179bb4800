#pragma once
#include <cstdint>
#include <string>

namespace page {

// The background colour of every format at start-up and after New: light grey,
// red, green and blue each 191 ("BFBFBF").
inline constexpr std::int32_t kDefaultBackColour = 0x00BFBFBF;

// A colour value 0x00BBGGRR as the colour dialog reports it, written as the
// six upper-case hex digits RRGGBB that go into a page.
std::string colourToHex(std::int32_t value);

} // namespace page
