// The settings dialog and the choice of browser.
#include "shell/frmmain.h"

void frmMain::OptionsButton_Click() {}

void frmMain::SetBrowserPath() {}
