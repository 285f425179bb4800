// The preview of the current page in the browser.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "documents/pagefiles.h"
#include "platform/files.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "platform/skip.h"
#include "publish/browser.h"
#include "publish/core/paths.h"
#include "shell/settingsfile.h"

#include <optional>

namespace {

const char* const browserNotFoundTitle = "Your Browser's executable file couldn't be found.";

} // namespace

void frmMain::PreviewButton_Click() {
    StoreTextBox.Empty();
    CreateTempDirectory();
    const std::string D = shell::AppDirectory() + "temp" + "/";

    if (const std::optional<documents::FieldFormat> format = documents::currentFormat(*this)) {
        if (!generatePage(*format))
            return;
        documents::copyPageFiles(documents::formatParts(*this, *format), D);
    }

    // A page that cannot be written must not be shown: the browser would show
    // whatever earlier preview the folder still holds as if it were this one.
    const std::string page = D + "temp.htm";
    const platform::FileResult written = StoreTextBox.SaveFile(page);
    if (!written) {
        platform::showMessage(
            "The preview could not be written to " + page + ".\r\n" + written.error,
            platform::MbOkOnly + platform::MbExclamation, "The preview could not be written.");
        return;
    }
    PreviewFile(page);
}

void frmMain::CreateTempDirectory() {
    platform::makeDirectory(shell::AppDirectory() + "temp");
}

void frmMain::PreviewFile(const std::string& tempfile) {
    if (tempfile.empty()) {
        platform::showMessage("You haven't created or opened a file to view using your browser.",
                              platform::MbOkOnly, "Click Finished and open or create a file.");
        return;
    }

    bool shown = false;
    try {
        const std::string application =
            publish::StripExtension(publish::GetFileName(shell::BrowserPath));
        shown = ShowFileInBrowser(application, tempfile);
    } catch (...) {
        // The conversation could not be prepared: choose the browser and try again.
        platform::showMessage(
            "Your browser's executable file could not be found. Please select it.",
            platform::MbOkOnly + platform::MbExclamation, browserNotFoundTitle);
        SetBrowserPath();
        if (BrowserCancelled == 0)
            PreviewFile(tempfile);
        BrowserCancelled = 0;
        return;
    }
    if (shown)
        return;

    // No browser answered: start the browser program with the page as its one
    // argument, without a shell.
    platform::Launcher* launcher = platform::services().launcher;
    bool started = false;
    platform::skipOnError(
        [&] { started = launcher && launcher->start(shell::BrowserPath, tempfile); });
    if (!started) {
        platform::showMessage("You will need to select your Browser path again.",
                              platform::MbOkOnly + platform::MbExclamation, browserNotFoundTitle);
        SetBrowserPath();
    }
}
