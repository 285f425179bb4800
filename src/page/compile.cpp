// The page generators of the four formats: each appends one page to StoreTextBox.
#include "shell/frmmain.h"

void frmMain::CompileUsualText() {}

void frmMain::CompileColumnsText() {}

void frmMain::CompileBulletedText() {}

void frmMain::CompileMultiText() {}
