#pragma once
// The program's long-lived windows. Each is loaded, hidden, the first time it
// is used and stays loaded until the program ends: the settings dialog holds
// the live settings, the main window the page.

class frmMain;
class OptionsB;

namespace shell {

// The settings dialog; loads it (hidden) on first use.
OptionsB& OptionsForm();

// The main window; loads it (hidden) on first use, which also loads the
// settings dialog, links the two and runs the main window's Form_Load.
frmMain& MainForm();

// Whether the main window has been loaded.
bool mainFormLoaded();

// Unloads both windows, the main window first. Used at the very end of the
// program and between tests.
void unloadForms();

} // namespace shell
