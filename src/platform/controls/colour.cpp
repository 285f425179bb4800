/*
 * Converts between the 0x00BBGGRR integer and QColor by masking and shifting bytes; the top byte
 * is ignored on the way in and is zero on the way out.
 */
#include "platform/controls/colour.h"

namespace platform {

QColor colorFromBgr(std::int32_t bgr) {
    const auto c = static_cast<std::uint32_t>(bgr);
    return QColor(static_cast<int>(c & 255u), static_cast<int>((c >> 8) & 255u),
                  static_cast<int>((c >> 16) & 255u));
}

std::int32_t bgrFromColor(const QColor& color) {
    // toRgb lets a colour held in another spec give RGB parts: red 0x12, green 0x34, blue 0x56
    // gives 0x00563412.
    const QColor rgb = color.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rgb.red()) |
                                     (static_cast<std::uint32_t>(rgb.green()) << 8) |
                                     (static_cast<std::uint32_t>(rgb.blue()) << 16));
}

} // namespace platform
