// The Open and Open-recent commands and the field-file readers.
#include "shell/frmmain.h"

void frmMain::OpenButton_Click() {}

void frmMain::FileDisplayCombo_Click() {}

void frmMain::OpenOldFile(const std::string& /*openfilename*/) {}

void frmMain::OpenUsualFields(const std::string& /*openfilename*/) {}

void frmMain::OpenColumnFields(const std::string& /*openfilename*/) {}

void frmMain::OpenBulletedFields(const std::string& /*openfilename*/) {}

void frmMain::OpenMultiFields(const std::string& /*openfilename*/) {}
