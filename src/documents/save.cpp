// The Save command and the field-file writers.
//
// Save plays its sound, generates the current format's page, asks for the
// file, writes the page and the field file beside it, puts the page at the top
// of the recent files and copies every file the page names into the page's
// directory. Bundle runs the same sequence through saveCurrentPage without the
// dialog and the sound.
//
// The page and its field file belong together: both are made ready first,
// each in a temporary file beside its target, with everything that could keep
// either from replacing the file before it looked for, and only then replace
// the files before them, the page first, by two renames one right after the
// other. A page never stands beside an older field file, which would open
// again with the old text.
//
// A page or field file that cannot be written is not passed over: the user is
// told which file was not saved and why. A page whose memory is not there is
// not saved at all: the user is told so, and no file is touched. When the page
// or its field file cannot be made ready, nothing claims the page was saved:
// both files, the recent files and the format's file name stay as they were.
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
#include "platform/useraction.h"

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

// Makes room for the whole field file of the format with these value lines:
// in the page buffer, and in every box whose text the writer completes with
// CR LF. False, with the out-of-memory message shown, without it.
bool makeFieldFileRoom(page::PageBuffer& buffer, const documents::FormatParts& parts,
                       const std::vector<documents::FieldValue>& values) {
    std::vector<std::size_t> boxSizes;
    for (const platform::TextBox* box : parts.boxes)
        boxSizes.push_back(box->Text().size());
    try {
        page::PageBuffer::Reserve(buffer.Buffer(),
                                  documents::fieldFileSize(parts.format, boxSizes, values));
        // A text that fills its room would otherwise move to a new one, twice
        // its size, for its last two bytes.
        for (platform::TextBox* box : parts.boxes)
            if (!box->Text().ends_with("\r\n"))
                box->reserve(platform::addRoom(box->Text().size(), 2));
    } catch (const std::bad_alloc&) {
        platform::showOutOfMemory();
        return false;
    }
    return true;
}

} // namespace

void frmMain::SaveButton_Click() {
    saveWithSound();
}

bool frmMain::saveBeforeGoingOn() {
    const PageSaveResult result = saveWithSound();
    return result == PageSaveResult::Saved || result == PageSaveResult::Cancelled;
}

frmMain::PageSaveResult frmMain::saveWithSound() {
    const platform::Command command;
    const bool sounds = soundsOn();
    if (sounds)
        platform::playSoundEffect(MMControl2, shell::AppDirectory() + "Burp.wav");
    const PageSaveResult result = saveCurrentPage(true);
    if (sounds)
        MMControl2.Command("Close");
    return result;
}

frmMain::PageSaveResult frmMain::saveCurrentPage(bool askForName) {
    const std::optional<FieldFormat> format = documents::currentFormat(*this);
    // A save refused for memory gives back the room the page buffer grew by.
    const std::size_t roomBefore = StoreTextBox.Capacity();
    const auto refused = [&] {
        StoreTextBox.Empty();
        StoreTextBox.GiveBackGrowth(roomBefore);
        return PageSaveResult::NoMemory;
    };

    StoreTextBox.Empty();
    if (format && !generatePage(*format))
        return refused();

    if (askForName) {
        CommonDialog1.prepareFileDialog(0x406, "Save Your Work.", documents::kHtmlFilter);
        if (!CommonDialog1.ShowSave())
            return CommonDialog1.Refused ? refused() : PageSaveResult::Cancelled;
        SaveFileName = CommonDialog1.FileName;
    }

    // The field file is made in the same buffer once the page has gone to its
    // temporary file: its room is made first, so that the page is never
    // written without it.
    std::vector<documents::FieldValue> values;
    if (format) {
        const documents::FormatParts& parts = documents::formatParts(*this, *format);
        values = fieldValues(parts);
        if (!makeFieldFileRoom(StoreTextBox, parts, values))
            return refused();
    }

    platform::FileResult fieldsWritten;
    {
        // Both files are made ready before either replaces anything; a file
        // made ready and not put in place is removed before the user is told
        // why. In a folder that takes no new file, files that may be written
        // are written where they stand.
        const auto inPlace = platform::PendingFile::ClosedFolder::WriteInPlace;
        const bool pageWasThere = platform::fileKind(SaveFileName) != platform::FileKind::Missing;
        platform::PendingFile page;
        const platform::FileResult pageReady =
            StoreTextBox.PrepareFile(SaveFileName, page, inPlace);
        if (!pageReady) {
            showNotSaved(SaveFileName, pageReady.error);
            return PageSaveResult::PageNotWritten;
        }
        StoreTextBox.Empty();
        platform::PendingFile fields;
        // The page and the field file before it stay as they were.
        const auto fieldsNotReady = [&](const platform::FileResult& why) {
            page.cancel();
            showNotSaved(documents::fieldFilePath(SaveFileName), why.error,
                         pageWasThere ? "The page was left as it was."
                                      : "The page was not written either.");
            return PageSaveResult::PageNotWritten;
        };
        if (format) {
            platform::FileResult fieldsReady;
            try {
                fieldsReady = prepareFields(*format, values, fields, inPlace);
            } catch (const std::bad_alloc&) {
                // Its room was made above; should a box's CR LF still find
                // none, the page is not written either.
                page.cancel();
                platform::showOutOfMemory();
                return refused();
            }
            if (!fieldsReady)
                return fieldsNotReady(fieldsReady);
        }

        // Both files get their names first, so that nothing but the two
        // renames stands between the old pair and the new.
        if (const platform::FileResult named = page.linkBesideTarget(); !named) {
            fields.cancel();
            showNotSaved(SaveFileName, named.error);
            return PageSaveResult::PageNotWritten;
        }
        if (format) {
            if (const platform::FileResult named = fields.linkBesideTarget(); !named)
                return fieldsNotReady(named);
        }

        // The two renames, one right after the other: the page, then its
        // field file. Everything that can be found to stop the second was
        // found when its file was made ready.
        const platform::FileResult written = page.commit();
        if (!written) {
            fields.cancel();
            showNotSaved(SaveFileName, written.error);
            return PageSaveResult::PageNotWritten;
        }
        fieldsWritten = format ? fields.commit() : written;
        // The files they replaced are let go of here, after both.
    }

    // The page is written before it is named anywhere as saved.
    FillFileDisplayCombo(SaveFileName);
    if (!format) {
        StoreTextBox.Empty();
        return PageSaveResult::Saved;
    }

    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    *parts.fileName = SaveFileName;
    showFileName(parts);
    if (!fieldsWritten)
        showNotSaved(documents::fieldFilePath(SaveFileName), fieldsWritten.error,
                     "Without it the page cannot be opened again for editing.");

    // Every file the page names by bare name goes next to it.
    documents::copyPageFiles(parts, TheDirectory(SaveFileName));
    return fieldsWritten ? PageSaveResult::Saved : PageSaveResult::FieldFileNotWritten;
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

// Makes the field file of `format` with these value lines ready in `file` to
// replace SaveFileName + ".fld", through the page buffer, which must be empty
// and keeps the field file's text. The format's boxes end with CR LF while it
// is made; the multi-line ones keep it, the single-line ones lose it again.
// Throws std::bad_alloc when a box's CR LF finds no room.
platform::FileResult frmMain::prepareFields(FieldFormat format,
                                            const std::vector<documents::FieldValue>& values,
                                            platform::PendingFile& file,
                                            platform::PendingFile::ClosedFolder closed) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);
    // The texts are lent by their boxes rather than copied (they may be very
    // large); the boxes get them back, changed or not, when the loan ends,
    // before anything else can reach them.
    std::vector<std::string> boxes(parts.boxes.size());
    const platform::TextBox::Loan loan(parts.boxes, boxes);
    documents::appendFieldFile(StoreTextBox.Buffer(), format, boxes, values,
                               &page::PageBuffer::Reserve);
    const platform::FileResult ready =
        StoreTextBox.PrepareFile(documents::fieldFilePath(SaveFileName), file, closed);
    documents::cutSingleLineBoxes(format, boxes);
    return ready;
}
