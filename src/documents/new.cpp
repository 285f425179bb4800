// The New command.
#include "shell/frmmain.h"

void frmMain::NewButton_Click() {}
