// The preview of the current page in the browser.
#include "shell/frmmain.h"

#include "platform/controls/optionbutton.h"
#include "platform/files.h"
#include "platform/services.h"
#include "publish/browser.h"
#include "publish/core/paths.h"
#include "shell/settingsfile.h"

namespace {

const char* const browserNotFoundTitle = "Your Browser's executable file couldn't be found.";

void showMessage(const std::string& text, int style, const std::string& title) {
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(text, style, title);
}

// Copies one file the page refers to into the preview folder `folder` under its
// bare name; nothing when the name is empty or is no bare file name (it comes
// from the page's fields, which an opened field file sets, and would put the
// copy outside the folder). A failed copy is skipped.
void copyBeside(const std::string& path, const std::string& name, const std::string& folder) {
    if (publish::isBareName(name))
        platform::copyFile(path, folder + name);
}

// The style's background image from the program directory, for the styles that have one.
void copyStyleImage(const std::string& style, const std::string& folder) {
    const char* image = nullptr;
    if (style == "Modern")
        image = "modern.gif";
    else if (style == "Classic")
        image = "classic.gif";
    else if (style == "Cool")
        image = "cool.gif";
    if (image)
        platform::copyFile(shell::AppDirectory() + image, folder + image);
}

} // namespace

void frmMain::PreviewButton_Click() {
    StoreTextBox.Empty();
    CreateTempDirectory();
    const std::string D = shell::AppDirectory() + "temp" + "/";

    if (RadioUsual->value()) {
        CompileUsualText();
        copyBeside(UsualPicPath, UsualPicName, D);
        copyBeside(UsualSoundPath, UsualSoundName, D);
        copyStyleImage(UsualStyle, D);
    }
    if (RadioColumns->value()) {
        CompileColumnsText();
        copyBeside(ColumnsPicPath, ColumnsPicName, D);
        copyBeside(ColumnsSoundPath, ColumnsSoundName, D);
        copyStyleImage(ColumnsStyle, D);
    }
    if (RadioMulti->value()) {
        CompileMultiText();
        copyBeside(MultiPicPath, MultiPicName, D);
        copyBeside(MultiLink1PicPath, MultiLink1PicName, D);
        copyBeside(MultiLink2PicPath, MultiLink2PicName, D);
        copyBeside(MultiLink3PicPath, MultiLink3PicName, D);
        copyBeside(MultiLink4PicPath, MultiLink4PicName, D);
        copyBeside(MultiSoundPath, MultiSoundName, D);
        copyBeside(MultiLink1SoundPath, MultiLink1SoundName, D);
        copyBeside(MultiLink2SoundPath, MultiLink2SoundName, D);
        copyBeside(MultiLink3SoundPath, MultiLink3SoundName, D);
        copyBeside(MultiLink4SoundPath, MultiLink4SoundName, D);
        copyStyleImage(MultiStyle, D);
    }
    if (RadioBulleted->value()) {
        CompileBulletedText();
        copyBeside(BulletedPicPath, BulletedPicName, D);
        copyBeside(BulletedSoundPath, BulletedSoundName, D);
        copyStyleImage(BulletedStyle, D);
    }

    // A page that cannot be written must not be shown: the browser would show
    // whatever earlier preview the folder still holds as if it were this one.
    const std::string page = D + "temp.htm";
    const platform::FileResult written = platform::writeFileAtomically(page, StoreTextBox.Text());
    if (!written) {
        showMessage("The preview could not be written to " + page + ".\r\n" + written.error,
                    platform::MbOkOnly + platform::MbExclamation,
                    "The preview could not be written.");
        return;
    }
    PreviewFile(page);
}

void frmMain::CreateTempDirectory() {
    platform::makeDirectory(shell::AppDirectory() + "temp");
}

void frmMain::PreviewFile(const std::string& tempfile) {
    if (tempfile.empty()) {
        showMessage("You haven't created or opened a file to view using your browser.",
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
        showMessage("Your browser's executable file could not be found. Please select it.",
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
    try {
        started = launcher && launcher->start(shell::BrowserPath, tempfile);
    } catch (...) {
        started = false;
    }
    if (!started) {
        showMessage("You will need to select your Browser path again.",
                    platform::MbOkOnly + platform::MbExclamation, browserNotFoundTitle);
        SetBrowserPath();
    }
}
