// The Bundle command.
#include "shell/frmmain.h"

void frmMain::BundleButton_Click() {}

void frmMain::BundleSave() {}
