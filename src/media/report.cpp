// The report of a picture slot's files.
#include "shell/frmmain.h"

void frmMain::DisplayInfo() {}
