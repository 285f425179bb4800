#pragma once
// The start-up routine and the end of the program.

#include <functional>
#include <string>

// Reads the settings file of the program directory into the settings dialog and
// the main window's recent files, makes "Korvu.hlp" the help file, and shows the
// splash window or the main window. `programDirectory` empty means the
// executable's directory.
void Main(const std::string& programDirectory = std::string());

namespace shell {

// Ends the program at once: no window is asked whether it may close. By default
// the application's event loop is left with exit code 0.
void endProgram();

// Replaces what endProgram does (an empty function restores the default), and
// clears programEnding.
void setProgramEnd(std::function<void()> end);

// True once endProgram has run: loops that yield to the toolkit (the credits
// animation) stop at their next step, so the program ends at once.
bool programEnding();

} // namespace shell
