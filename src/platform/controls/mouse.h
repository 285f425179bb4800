#pragma once
// Mouse buttons and modifier keys as the program's handlers receive them:
// button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt, added.

#include <Qt>

#include <cstdint>

namespace platform {

std::int16_t mouseButtons(Qt::MouseButtons buttons);
std::int16_t shiftKeys(Qt::KeyboardModifiers modifiers);

} // namespace platform
