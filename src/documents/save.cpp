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
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"
#include "platform/files.h"
#include "publish/core/paths.h"

#include <utility>
#include <vector>

using documents::FieldFormat;

namespace {

constexpr const char* kHtmlFilter = "(HTM) *.htm| *.htm|(HTML) *.html| *.html";

// Copies `from` to `directory` + `name`, replacing a file of that name. An
// empty source copies nothing, and so does a name that is not a bare file
// name (it would put the copy outside `directory`); a failed copy is passed over.
void copyBeside(const std::string& directory, const std::string& from, const std::string& name) {
    if (from.empty() || !publish::isBareName(name))
        return;
    platform::copyFile(from, directory + name);
}

// The style's background image from the program directory, for the three
// picture styles; any other style copies nothing.
const char* styleImage(const std::string& style) {
    if (style == "Classic")
        return "classic.gif";
    if (style == "Modern")
        return "modern.gif";
    if (style == "Cool")
        return "cool.gif";
    return nullptr;
}

} // namespace

void frmMain::SaveButton_Click() {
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
        CommonDialog1.Flags = 0x406;
        CommonDialog1.DialogTitle = "Save Your Work.";
        CommonDialog1.Filter = kHtmlFilter;
        CommonDialog1.FileName.clear();
        CommonDialog1.FileTitle.clear();
        if (!CommonDialog1.ShowSave())
            return PageSaveResult::Cancelled;
        SaveFileName = CommonDialog1.FileName;
    }

    // The page is written before it is named anywhere as saved.
    std::string why;
    if (!StoreTextBox.SaveFile(SaveFileName, &why)) {
        documents::showNotSaved(SaveFileName, why);
        return PageSaveResult::PageNotWritten;
    }

    IgnoreComboClick = true;
    const std::string saved = SaveFileName;
    FillFileDisplayCombo(saved);

    StoreTextBox.Empty();
    if (!format)
        return PageSaveResult::Saved;

    const documents::FormatParts parts = documents::formatParts(*this, *format);
    *parts.fileName = SaveFileName;
    (this->*parts.displayFileName)();
    saveFields(*format);

    // Every file the page names by bare name goes next to it: the slots'
    // pictures (the format's own, then linked pictures 1 to 4), then their
    // sounds in the same order, then the style's background image.
    const std::string directory = TheDirectory(SaveFileName);
    if (*format == FieldFormat::Multi) {
        for (const documents::SlotParts& slot : parts.pictureSlots)
            copyBeside(directory, *slot.picPath, *slot.picName);
        for (const documents::SlotParts& slot : parts.pictureSlots)
            copyBeside(directory, *slot.soundPath, *slot.soundName);
    } else {
        const documents::SlotParts& slot = parts.pictureSlots.front();
        copyBeside(directory, *slot.picPath, *slot.picName);
        copyBeside(directory, *slot.soundPath, *slot.soundName);
    }
    if (const char* image = styleImage(*parts.style))
        copyBeside(directory, shell::AppDirectory() + image, image);
    return PageSaveResult::Saved;
}

void frmMain::SaveUsualFields() {
    saveFields(FieldFormat::Usual);
}

void frmMain::SaveColumnFields() {
    saveFields(FieldFormat::Columns);
}

void frmMain::SaveBulletedFields() {
    saveFields(FieldFormat::Bulleted);
}

void frmMain::SaveMultiFields() {
    saveFields(FieldFormat::Multi);
}

// Writes the field file of `format` to SaveFileName + ".fld" through the page
// buffer, which must be empty and keeps the field file's text. The format's
// boxes end with CR LF while it is written; the multi-line ones keep it, the
// single-line ones lose it again.
void frmMain::saveFields(FieldFormat format) {
    const documents::FormatParts parts = documents::formatParts(*this, format);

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
        documents::showNotSaved(path, why,
                                "Without it the page cannot be opened again for editing.");
}
