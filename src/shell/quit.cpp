// Quitting: the Quit button and closing the main window.
#include "shell/frmmain.h"

void frmMain::QuitButton_Click() {}

void frmMain::Form_Unload(std::int16_t& /*Cancel*/) {}
