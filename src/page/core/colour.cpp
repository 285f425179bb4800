/*
 * Writes a 0x00BBGGRR colour as RRGGBB, low byte first, ignoring the top byte; e.g. 0x00FF8000
 * gives "0080FF".
 */
#include "page/core/colour.h"

namespace page {

std::string colourToHex(std::int32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const auto c = static_cast<std::uint32_t>(value);
    const unsigned components[] = {c & 255u, (c >> 8) & 255u, (c >> 16) & 255u};
    std::string hex;
    for (unsigned component : components) {
        hex += digits[component >> 4];
        hex += digits[component & 15u];
    }
    return hex;
}

} // namespace page
