// The Save command and the field-file writers.
#include "shell/frmmain.h"

void frmMain::SaveButton_Click() {}

void frmMain::SaveUsualFields() {}

void frmMain::SaveColumnFields() {}

void frmMain::SaveBulletedFields() {}

void frmMain::SaveMultiFields() {}
