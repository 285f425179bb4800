#pragma once
#include <cstdint>
#include <string>

namespace page {

// A colour value 0x00BBGGRR as the colour dialog reports it, written as the
// six upper-case hex digits RRGGBB that go into a page.
std::string colourToHex(std::int32_t value);

} // namespace page
