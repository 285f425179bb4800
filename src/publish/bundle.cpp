// The Bundle command: the dialog, and the save into the new directory.
#include "publish/bundle.h"

#include "platform/controls/commandbutton.h"
#include "platform/controls/drivelistbox.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/files.h"
#include "platform/messageboxes.h"
#include "platform/skip.h"
#include "platform/useraction.h"
#include "publish/core/paths.h"
#include "publish/drives.h"
#include "shell/frmmain.h"
#include "shell/settingsfile.h"
#include "ui_bundle.h"

#include <memory>

namespace {

const char* const unconventionalTitle = "Sorry, that is too unconventional.";

// Ends the dialog's sound, which plays only while sounds are on.
void closeSound(frmMain& main) {
    if (main.soundsOn())
        main.MMControl2.Command("Close");
}

} // namespace

Bundle::Bundle(frmMain& main)
    : FixedDialog(&main), main_(main), ui_(std::make_unique<Ui::Bundle>()) {
    ui_->setupUi(this);
    platform::setUpFixedWindow(*this);
    // Shown where it was laid out, not centred on the main window.
    move(101, 104);

    Ui::Bundle& u = *ui_;
    Frame1 = u.Frame1;
    Label1 = u.Label1;
    DirNameLabel = u.DirNameLabel;
    DirNameText = u.DirNameText;
    FileNameLabel = u.FileNameLabel;
    FileNameText = u.FileNameText;
    SelectedDriveLabel = u.SelectedDriveLabel;
    Drive1 = u.Drive1;
    Drive1->setPlaceSource(publish::listDrives);
    CancelButton = u.CancelButton;
    FinishedButton = u.FinishedButton;

    using platform::CommandButton;
    connect(FinishedButton, &CommandButton::Click, this, &Bundle::FinishedButton_Click);
    connect(CancelButton, &CommandButton::Click, this, &Bundle::CancelButton_Click);

    // The first control in the tab order has the focus when the dialog opens.
    DirNameText->setFocus();
}

Bundle::~Bundle() = default;

void Bundle::Form_Activate() {
    if (main_.soundsOn())
        platform::playSoundEffect(main_.MMControl2, shell::AppDirectory() + "Burp.wav");
}

void Bundle::CancelButton_Click() {
    closeSound(main_);
    hide();
}

void Bundle::FinishedButton_Click() {
    const publish::BundleNameCheck check =
        publish::checkBundleNames(DirNameText->Text(), FileNameText->Text());
    if (!check.accepted) {
        if (check.fileName != FileNameText->Text())
            FileNameText->setText(check.fileName);
        if (check.message)
            platform::showMessage(check.message->text, platform::MbOkOnly, check.message->title);
        if (check.focusFileName)
            FileNameText->setFocus();
        return;
    }

    // The page goes straight into the new directory: a file name that names a
    // place of its own (a "/" in it) would put it, its field file and its
    // pictures somewhere else.
    const std::string fileName = FileNameText->Text();
    if (!publish::isBareName(fileName)) {
        platform::showMessage(
            "The file name cannot hold a \"/\": the page is saved directly in the new "
            "directory.",
            platform::MbOkOnly, unconventionalTitle);
        FileNameText->setFocus();
        return;
    }

    // The directory name is path text only, used as typed: with "/" in it the
    // levels before the last must exist already.
    const std::string drive = publish::driveDesignator(Drive1->Drive());
    const std::string directoryName = DirNameText->Text();
    const std::string directory = publish::bundleDirectoryPath(drive, directoryName);
    const platform::MakeDirectoryResult made = platform::makeDirectory(directory);
    if (made.error75) {
        platform::showMessage(
            "The directory you have chosen to create already exists, or the drive you "
            "have specified cannot be accessed. Please check that the directory name "
            "you have chosen is unique, or if you are saving to a floppy drive, ensure "
            "that there is a diskette in the floppy drive.",
            platform::MbOkOnly, "A Path/File access error has occurred.");
        return;
    }
    if (!made.ok) {
        // Any other failure (a name too long, a full disk) is told too: closing
        // the dialog without a word would look like a finished bundle. The
        // dialog stays for another name; its sound ends as the command does.
        std::string text = "The directory " + directory + " could not be created.";
        if (!made.error.empty())
            text += "\r" + made.error + ".";
        platform::showMessage(text, platform::MbOkOnly, "Directory Not Created");
        closeSound(main_);
        return;
    }

    main_.SaveFileName = publish::bundlePagePath(drive, directoryName, fileName);
    // A page not written (no memory for it, a full disk) leaves the directory
    // empty: it goes again, so that the next try can make it.
    if (!main_.BundleSave())
        platform::removeEmptyDirectory(directory);

    closeSound(main_);
    hide();
}

// ---- The main window's side ----

Bundle& frmMain::BundleForm() {
    if (BundleWindow == nullptr)
        BundleWindow = new Bundle(*this);
    return *BundleWindow;
}

void frmMain::BundleButton_Click() {
    platform::skipOnError([&] { BundleForm().exec(); });
}

// The Save sequence from the generator onward, into SaveFileName as the Bundle
// dialog set it: no file dialog and no sound (the dialog has its own), and the
// recent files name the page only once it has been written.
bool frmMain::BundleSave() {
    const platform::Command command;
    return saveCurrentPage(false) == PageSaveResult::Saved;
}
