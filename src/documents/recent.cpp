// The recent files and the directory of a page file.
#include "shell/frmmain.h"

void frmMain::FillFileDisplayCombo(const std::string& /*TheFileName*/) {}

std::string frmMain::TheDirectory(const std::string& /*TheFileName*/) {
    return {};
}
