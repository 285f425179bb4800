// The Save command and the field-file writers.
//
// Save plays its sound, generates the current format's page, asks for the
// file, writes the page, puts it at the top of the recent files, writes the
// field file beside it and copies every file the page names into the page's
// directory. Bundle runs the same sequence through saveCurrentPage without the
// dialog and the sound.
//
// A page or field file that cannot be written is not passed over: the user is
// told which file was not saved and why. When the page itself fails, nothing
// claims it was saved: the recent files, the format's file name and the field
// file stay as they were.
#include "shell/frmmain.h"
#include "shell/settingsfile.h"

#include "documents/core/fieldfile.h"
#include "documents/formatparts.h"
#include "documents/pagedialog.h"
#include "documents/pagefiles.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"
#include "platform/messageboxes.h"
#include "platform/waitcursor.h"

#include <utility>
#include <vector>

using documents::FieldFormat;

namespace {

// Tells the user that `path` was not saved, and why.
void showNotSaved(const std::string& path, const std::string& reason,
                  const std::string& consequence = {}) {
    std::string text = "The file " + path + " was not saved.";
    if (!reason.empty()) {
        text += '\r';
        text += reason;
        if (reason.back() != '.')
            text += '.';
    }
    if (!consequence.empty()) {
        text += '\r';
        text += consequence;
    }
    platform::showMessage(text, platform::MbOkOnly | platform::MbExclamation, "File Not Saved");
}

} // namespace

void frmMain::SaveButton_Click() {
    const platform::WaitCursor working;
    const bool sounds = soundsOn();
    if (sounds)
        platform::playSoundEffect(MMControl2, shell::AppDirectory() + "Burp.wav");
    saveCurrentPage(true);
    if (sounds)
        MMControl2.Command("Close");
}

frmMain::PageSaveResult frmMain::saveCurrentPage(bool askForName) {
    const std::optional<FieldFormat> format = documents::currentFormat(*this);

    StoreTextBox.Empty();
    if (format)
        (this->*documents::formatParts(*this, *format).compile)();

    if (askForName) {
        CommonDialog1.prepareFileDialog(0x406, "Save Your Work.", documents::kHtmlFilter);
        if (!CommonDialog1.ShowSave())
            return PageSaveResult::Cancelled;
        SaveFileName = CommonDialog1.FileName;
    }

    // The page is written before it is named anywhere as saved.
    std::string why;
    if (!StoreTextBox.SaveFile(SaveFileName, &why)) {
        showNotSaved(SaveFileName, why);
        return PageSaveResult::PageNotWritten;
    }

    FillFileDisplayCombo(SaveFileName);

    StoreTextBox.Empty();
    if (!format)
        return PageSaveResult::Saved;

    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    *parts.fileName = SaveFileName;
    showFileName(parts);
    saveFields(*format);

    // Every file the page names by bare name goes next to it.
    documents::copyPageFiles(parts, TheDirectory(SaveFileName));
    return PageSaveResult::Saved;
}

// Writes the field file of `format` to SaveFileName + ".fld" through the page
// buffer, which must be empty and keeps the field file's text. The format's
// boxes end with CR LF while it is written; the multi-line ones keep it, the
// single-line ones lose it again.
void frmMain::saveFields(FieldFormat format) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);

    std::vector<documents::FieldValue> values;
    for (const documents::ValueBinding& value : parts.values) {
        if (value.number)
            values.emplace_back(*value.number);
        else if (value.list)
            values.emplace_back(value.list->Text());
        else
            values.emplace_back(*value.text);
    }

    const std::string path = documents::fieldFilePath(SaveFileName);
    std::string why;
    bool written = false;
    {
        // The texts are lent by their boxes rather than copied (they may be
        // very large); the boxes get them back, changed or not, when the
        // loan ends, before anything else can reach them.
        std::vector<std::string> boxes(parts.boxes.size());
        const platform::TextBox::Loan loan(parts.boxes, boxes);
        documents::appendFieldFile(StoreTextBox.Buffer(), format, boxes, values);
        written = StoreTextBox.SaveFile(path, &why);
        documents::cutSingleLineBoxes(format, boxes);
    }

    if (!written)
        showNotSaved(path, why, "Without it the page cannot be opened again for editing.");
}
