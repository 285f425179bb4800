// The Save command and the field-file writers.
//
// Save plays its sound, generates the current format's page, asks for the
// file, writes the page, puts it at the top of the recent files, writes the
// field file beside it and copies every file the page names into the page's
// directory. Bundle runs the same sequence through saveCurrentPage without the
// dialog and the sound.
//
// A page or field file that cannot be written is not passed over: the user is
// told which file was not saved and why. A page whose memory is not there is
// not saved at all: the user is told so, and no file is touched. When the page itself fails,
// nothing claims it was saved: the recent files, the format's file name and the field file stay as
// they were.
#include "shell/frmmain.h"
#include "shell/settingsfile.h"

#include "documents/core/fieldfile.h"
#include "documents/formatparts.h"
#include "documents/pagedialog.h"
#include "documents/pagefiles.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"
#include "platform/largememory.h"
#include "platform/messageboxes.h"
#include "platform/waitcursor.h"

#include <new>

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

// The value lines of the format's field file, from its members and lists.
std::vector<documents::FieldValue> fieldValues(const documents::FormatParts& parts) {
    std::vector<documents::FieldValue> values;
    for (const documents::ValueBinding& value : parts.values) {
        if (value.number)
            values.emplace_back(*value.number);
        else if (value.list)
            values.emplace_back(value.list->Text());
        else
            values.emplace_back(*value.text);
    }
    return values;
}

// Makes room in the page buffer for the whole field file of the format with
// these value lines; false, with the out-of-memory message shown, without it.
bool makeFieldFileRoom(page::PageBuffer& buffer, const documents::FormatParts& parts,
                       const std::vector<documents::FieldValue>& values) {
    std::vector<std::size_t> boxSizes;
    for (const platform::TextBox* box : parts.boxes)
        boxSizes.push_back(box->Text().size());
    try {
        page::PageBuffer::Reserve(buffer.Buffer(),
                                  documents::fieldFileSize(parts.format, boxSizes, values));
    } catch (const std::bad_alloc&) {
        platform::showOutOfMemory();
        return false;
    }
    return true;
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
    if (format && !generatePage(*format))
        return PageSaveResult::NoMemory;

    if (askForName) {
        CommonDialog1.prepareFileDialog(0x406, "Save Your Work.", documents::kHtmlFilter);
        if (!CommonDialog1.ShowSave())
            return PageSaveResult::Cancelled;
        SaveFileName = CommonDialog1.FileName;
    }

    // The field file is written through the same buffer once the page is:
    // its room is made first, so that a page is never written without it.
    std::vector<documents::FieldValue> values;
    if (format) {
        const documents::FormatParts& parts = documents::formatParts(*this, *format);
        values = fieldValues(parts);
        if (!makeFieldFileRoom(StoreTextBox, parts, values))
            return PageSaveResult::NoMemory;
    }

    // The page is written before it is named anywhere as saved.
    const platform::FileResult written = StoreTextBox.SaveFile(SaveFileName);
    if (!written) {
        showNotSaved(SaveFileName, written.error);
        return PageSaveResult::PageNotWritten;
    }

    FillFileDisplayCombo(SaveFileName);

    StoreTextBox.Empty();
    if (!format)
        return PageSaveResult::Saved;

    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    *parts.fileName = SaveFileName;
    showFileName(parts);
    saveFields(*format, values);

    // Every file the page names by bare name goes next to it.
    documents::copyPageFiles(parts, TheDirectory(SaveFileName));
    return PageSaveResult::Saved;
}

bool frmMain::generatePage(FieldFormat format) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);
    // The generator reads the boxes' texts, which an edited box makes anew
    // from what it shows; the page's own room is made by the generator.
    platform::Room room;
    for (const platform::TextBox* box : parts.boxes)
        room = room + box->roomToRead();
    if (!platform::haveRoom(room)) {
        platform::showOutOfMemory();
        return false;
    }
    try {
        (this->*parts.compile)();
    } catch (const std::bad_alloc&) {
        StoreTextBox.Empty();
        platform::showOutOfMemory();
        return false;
    }
    return true;
}

// Writes the field file of `format` with these value lines to SaveFileName +
// ".fld" through the page buffer, which must be empty and keeps the field
// file's text. The format's boxes end with CR LF while it is written; the
// multi-line ones keep it, the single-line ones lose it again.
void frmMain::saveFields(FieldFormat format, const std::vector<documents::FieldValue>& values) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);
    const std::string path = documents::fieldFilePath(SaveFileName);
    platform::FileResult written;
    try {
        // The texts are lent by their boxes rather than copied (they may be
        // very large); the boxes get them back, changed or not, when the
        // loan ends, before anything else can reach them.
        std::vector<std::string> boxes(parts.boxes.size());
        const platform::TextBox::Loan loan(parts.boxes, boxes);
        documents::appendFieldFile(StoreTextBox.Buffer(), format, boxes, values,
                                   &page::PageBuffer::Reserve);
        written = StoreTextBox.SaveFile(path);
        documents::cutSingleLineBoxes(format, boxes);
    } catch (const std::bad_alloc&) {
        // Its room was made before the page was written; should a box's own
        // CR LF find none, the field file stays as it was.
        platform::showOutOfMemory();
        return;
    }

    if (!written)
        showNotSaved(path, written.error,
                     "Without it the page cannot be opened again for editing.");
}
