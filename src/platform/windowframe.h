#pragma once
// The frame that the window manager puts around a top-level window: its
// border and title bar. A window that is not showing yet has no frame, and
// the toolkit cannot say how large it will be; under X11 the window manager
// is asked for the frame it will give the window.

#include <QMargins>

class QWidget;

namespace platform {

// The width of the frame on each side of `window`'s client area: the frame it
// has, or the frame the window manager says it will get once shown. None
// without a window manager that says so, and, on other platforms, before the
// window has been shown.
QMargins windowFrame(QWidget& window);

} // namespace platform
