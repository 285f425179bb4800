#pragma once
// The window definitions name the fonts "MS Sans Serif" and "Times New Roman".
// Where they are not installed, these stand in: Liberation Sans and Liberation
// Serif (metric-compatible with Arial and Times New Roman), then the desktop's
// default sans-serif and serif.
//
// "MS Sans Serif" at 8.25 pt is a narrow bitmap font: at 96 dpi an em of 11
// pixels whose letters a-z and A-Z take about 300 pixels. Liberation Sans takes
// those widths at 10 pixels (303), where at 11 pixels (333) captions laid out
// for the original are cut. So "MS Sans Serif" is drawn at 10 pixels for its
// 8 points (and in proportion for other sizes), a pixel size that keeps the
// text in step with the windows' geometry, which is in pixels, at any screen
// resolution. The application's font is the same, for the help window and the
// message boxes, which name no font.

class QWidget;

namespace platform {

// The pixel size that "MS Sans Serif" is drawn at for a point size of the window definitions.
int sansPixelSize(double pointSize);

// Registers the stand-ins and sets the application's font; calling it again
// does nothing more.
void useFontStandIns();

// The same, and draws every "MS Sans Serif" of the window and its controls at
// its pixel size. Called once the window's controls are set up.
void useFontStandIns(QWidget& window);

} // namespace platform
