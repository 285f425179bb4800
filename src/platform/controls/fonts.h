#pragma once
// The window definitions name the fonts "MS Sans Serif" and "Times New Roman".
// Where they are not installed, these stand in: Liberation Sans and Liberation
// Serif (metric-compatible with Arial and Times New Roman), then the desktop's
// default sans-serif and serif.

namespace platform {

// Registers the stand-ins for the whole application; calling it again does nothing more.
void useFontStandIns();

} // namespace platform
