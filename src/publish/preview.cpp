// The preview of the current page in the browser.
#include "shell/frmmain.h"

#include "publish/browser.h"

void frmMain::PreviewButton_Click() {}

void frmMain::CreateTempDirectory() {}

void frmMain::PreviewFile(const std::string& /*tempfile*/) {}

bool ShowFileInBrowser(const std::string& /*application*/, const std::string& /*path*/) {
    return false;
}
