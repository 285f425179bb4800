/*
 * Tests each Qt flag on its own, so flags held together add up (Shift with Ctrl gives 3), and a
 * flag not tested here, such as Meta, adds nothing.
 */
#include "platform/controls/mouse.h"

namespace platform {

std::int16_t mouseButtons(Qt::MouseButtons buttons) {
    std::int16_t result = 0;
    if (buttons & Qt::LeftButton)
        result |= 1;
    if (buttons & Qt::RightButton)
        result |= 2;
    if (buttons & Qt::MiddleButton)
        result |= 4;
    return result;
}

std::int16_t shiftKeys(Qt::KeyboardModifiers modifiers) {
    std::int16_t result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= 1;
    if (modifiers & Qt::ControlModifier)
        result |= 2;
    if (modifiers & Qt::AltModifier)
        result |= 4;
    return result;
}

} // namespace platform
