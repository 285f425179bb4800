#pragma once
// Centring a window on the screen, as the windows do when they are loaded or
// activated.

class QWidget;

namespace platform {

// Moves `window` so that its outer size (frame included) is centred on the
// primary screen: left = (screen width - window width) / 2, and the top
// likewise, in whole pixels, an odd pixel left over going to the right and
// the bottom. The frame is the one the window manager gives the window, also
// before the window is first shown (windowframe.h), so that it comes to the
// same place each time. Nothing happens without a screen.
void centreOnScreen(QWidget& window);

} // namespace platform
