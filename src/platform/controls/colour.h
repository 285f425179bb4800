#pragma once
// Colours as the program keeps them (0x00BBGGRR: red in the low byte) and as Qt draws them.

#include <QColor>

#include <cstdint>

namespace platform {

QColor colorFromBgr(std::int32_t bgr);
std::int32_t bgrFromColor(const QColor& color);

} // namespace platform
