// The format and style buttons, and the file-name box.
#include "shell/frmmain.h"

void frmMain::RadioUsual_Click() {}

void frmMain::RadioColumns_Click() {}

void frmMain::RadioBulleted_Click() {}

void frmMain::RadioMulti_Click() {}

void frmMain::RadioStandard_Click() {}

void frmMain::RadioClassic_Click() {}

void frmMain::RadioModern_Click() {}

void frmMain::RadioCool_Click() {}

void frmMain::DisplayUsualFileName() {}

void frmMain::DisplayColumnsFileName() {}

void frmMain::DisplayBulletedFileName() {}

void frmMain::DisplayMultiFileName() {}
