#pragma once
// The program-wide settings that are not controls of the settings dialog.

#include <string>

// The full path of the browser's program file; may be empty. Start-up reads it
// from the settings file, SetBrowserPath and the settings dialog's Cancel change
// it, and quitting writes it back. The preview starts this program.
extern std::string BrowserPath;
