#pragma once
// Rules for every top-level window of the program, the ones the toolkit makes
// for it included (message boxes, file and colour dialogs, their questions):
//  - each carries the program's icon;
//  - a dialog or a message belongs to a window of the program: the window the
//    user is working in, or else the main window. A window that belongs to
//    none is left to the toolkit's hidden leader window, and the desktop shows
//    it with a generic icon and may put it behind the program's windows;
//  - a message box is at least as wide as its title bar needs to show the
//    whole title.

#include <QString>

class QWidget;

namespace platform {

// Puts the rules in force for the application, with the stand-in fonts
// (fonts.h). Each program's main calls it once, right after it makes the
// application object and before any window; calling it again does nothing more.
void setUpApplicationWindows();

// The program's main window, the owner when no other window is in use. It is
// forgotten when it is destroyed.
void setMainWindow(QWidget* window);
QWidget* mainWindow();

// The owner for a window about to be shown: the modal window the user is
// working in, else the main window, else the active window; null when there
// is none of them. `shown`, the window itself, is never its own owner.
QWidget* ownerWindow(const QWidget* shown = nullptr);

// The width that a window's title bar needs to show `title` whole. The window
// manager draws titles in its own font, which the program cannot ask for:
// this measures the title in a bold sans-serif of 11 pixels, the usual
// 8 points, and leaves room for the frame's icon and its three buttons.
int titleBarWidth(const QString& title);

} // namespace platform
