// The Open and Open-recent commands and the field-file readers.
//
// Both commands offer to save first, read the first line of the page's field
// file to learn its format, make that format current with empty boxes and
// placeholder pictures, and let the reader fill it from the field file.
#include "shell/frmmain.h"

#include "documents/core/fieldfile.h"
#include "documents/formatparts.h"
#include "documents/pagedialog.h"
#include "page/store.h"
#include "platform/controls/combobox.h"
#include "platform/controls/image.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/largememory.h"
#include "platform/messageboxes.h"
#include "platform/useraction.h"
#include "shell/settingsfile.h"

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using documents::FieldFormat;

namespace {

// Asks whether to save the current page first; Yes saves it.
int askToSave() {
    return platform::showMessage("Do you wish to save the work you have done so far ?",
                                 platform::MbYesNoCancel, "Do you wish to save ?");
}

// The format that the first line of the page's field file names; none when
// the file is missing, unreadable or names no format. Only the beginning of
// the file is read: a longer first line names no format anyway.
std::optional<FieldFormat> fieldFileFormat(const std::string& pagePath) {
    constexpr std::size_t enough = 64;
    const platform::FileRead start =
        platform::readFileStart(documents::fieldFilePath(pagePath), enough + 1);
    if (!start)
        return std::nullopt;
    const std::string_view bytes = std::string_view(start.bytes).substr(0, enough);
    const std::string_view line = documents::keywordLine(bytes);
    if (line.size() == bytes.size() && start.bytes.size() > enough)
        return std::nullopt;
    return documents::formatForKeyword(line);
}

// What the Open commands do to a format before its reader runs: empty boxes,
// placeholder pictures, and no sound left over from an earlier page in a slot
// whose sound the field file does not store (Multi-Link's heading picture).
void emptyForOpen(const documents::FormatParts& parts) {
    for (platform::TextBox* box : parts.boxes)
        box->setText("");
    for (const documents::SlotParts& slot : parts.pictureSlots) {
        slot.image->setPicture(store::instance().picture(slot.placeholder));
        if (!slot.soundStored) {
            slot.soundPath->clear();
            slot.soundName->clear();
        }
    }
}

constexpr const char* outOfMemory = "Out of memory";

// The third line of the read failure message for a field file that could not
// be read.
std::string readFailureDescription(const platform::FileResult& read) {
    switch (read.code) {
    case EISDIR:
        return "Path/File access error";
    case EINVAL: // a device, a pipe or a socket
        return "Bad file mode";
    case ENOMEM:
        return outOfMemory;
    default:
        return read.error;
    }
}

void showReadFailure(std::string_view description) {
    const std::string text = documents::readFailureMessage(description);
    // Running out of memory is told once, however many steps find so.
    if (description == outOfMemory)
        platform::showOutOfMemory(text);
    else
        platform::showMessage(text, platform::MbOkOnly, "Error");
}

} // namespace

void frmMain::OpenButton_Click() {
    const platform::Command command;
    const int answer = askToSave();
    if (answer == platform::MbCancel)
        return;
    // A save that did not write the page keeps the work in place of another.
    if (answer == platform::MbYes && !saveBeforeGoingOn())
        return;

    CommonDialog1.prepareFileDialog(0x1404, "Open a pre-existing file.", documents::kHtmlFilter);
    if (!CommonDialog1.ShowOpen())
        return;
    OpenFileName = CommonDialog1.FileName;

    if (shell::FileExists(documents::fieldFilePath(OpenFileName)))
        FillFileDisplayCombo(OpenFileName);
    if (OpenFileName.empty())
        return;
    if (!shell::FileExists(documents::fieldFilePath(OpenFileName))) {
        platform::showMessage(
            "The Field File associated with the HTML files created by KORVU cannot be found, or "
            "you are attempting to open a HTML file that was not created by KORVU.",
            platform::MbOkOnly, "Field File Not Found!");
        return;
    }
    const std::optional<FieldFormat> format = fieldFileFormat(OpenFileName);
    if (!format)
        return;

    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    *parts.fileName = OpenFileName;
    emptyForOpen(parts);
    parts.button->setValue(true);
    openFields(*format, std::string(OpenFileName));
    showFileName(parts);
}

void frmMain::FileDisplayCombo_Click() {
    if (IgnoreComboClick) {
        IgnoreComboClick = false;
        return;
    }
    OpenFileName = FileDisplayCombo->Text();
    OpenOldFile(std::string(OpenFileName));
}

void frmMain::OpenOldFile(const std::string& openfilename) {
    const platform::Command command;
    const int answer = askToSave();
    // A save that did not write the page keeps the work in place of another,
    // as a Cancel does.
    if (answer == platform::MbCancel || (answer == platform::MbYes && !saveBeforeGoingOn())) {
        // Show the top entry again instead of the row the user chose.
        selectRecentFile(FileDisplayCombo->List(0));
        return;
    }

    if (openfilename.empty())
        return;
    const std::optional<FieldFormat> format = fieldFileFormat(openfilename);
    FillFileDisplayCombo(openfilename);
    if (!format)
        return;

    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    *parts.fileName = openfilename;
    showFileName(parts);
    emptyForOpen(parts);
    parts.button->setValue(true);
    openFields(*format, std::string(openfilename));
}

// Fills the format's boxes, lists and members from the page's field file,
// applies the colours and the style, and shows the pictures from the page's
// directory. A failure stops the read with one message titled "Error"; what
// was applied before it stays.
void frmMain::openFields(FieldFormat format, const std::string& openfilename) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);
    const std::string path = documents::fieldFilePath(openfilename);

    // Only a regular file is read: a device or a pipe could block or never end.
    // Any size that Save can write is read; only a file that does not fit into
    // memory is refused.
    // The file is read into the page buffer's room, which is kept for the
    // pages and field files that Save writes, and given back after the read.
    // A read that is refused gives back whatever room it grew, so that the
    // program holds no more memory than before it.
    const std::size_t roomBefore = StoreTextBox.Capacity();
    platform::FileRead file =
        platform::readFile(path, platform::kAnySize, std::move(StoreTextBox.Buffer()));
    const auto giveBackRoom = [&](bool refused) {
        StoreTextBox.Buffer() = std::move(file.bytes);
        StoreTextBox.Empty();
        if (refused)
            StoreTextBox.GiveBackGrowth(roomBefore);
    };
    if (!file) {
        giveBackRoom(true);
        showReadFailure(readFailureDescription(file));
        return;
    }

    // The boxes' texts are made in room of their own (platform::reserveLarge);
    // then the boxes must be able to show them. What cannot be had stops the
    // read before anything is applied.
    std::vector<std::string> current;
    for (const platform::TextBox* box : parts.boxes)
        current.push_back(box->Text());
    documents::FieldReadResult read;
    try {
        read = documents::parseFieldFile(format, file.bytes, current, documents::kLinkTypeItems,
                                         platform::reserveLarge);
    } catch (const std::bad_alloc&) {
        giveBackRoom(true);
        showReadFailure(outOfMemory);
        return;
    }
    platform::Room room;
    for (std::size_t i = 0; i < read.boxesReached; ++i)
        if (read.boxes[i] != current[i])
            room = room + platform::TextBox::roomToShow(read.boxes[i]);
    const bool canShow = platform::haveRoom(room);
    giveBackRoom(!canShow);
    if (!canShow) {
        // The texts read go with `read` as the command returns.
        showReadFailure(outOfMemory);
        return;
    }

    for (std::size_t i = 0; i < read.boxesReached; ++i)
        if (read.boxes[i] != current[i])
            parts.boxes[i]->setText(std::move(read.boxes[i]));
    for (std::size_t i = 0; i < read.values.size(); ++i) {
        const documents::ValueBinding& value = parts.values[i];
        if (value.text)
            *value.text = read.values[i];
        else if (value.list)
            value.list->setText(read.values[i]);
    }
    if (read.textColour)
        *parts.textColor = *read.textColour;
    if (read.backColour)
        *parts.backColor = *read.backColour;
    if (read.failure) {
        showReadFailure(read.failure->description);
        return;
    }

    paintText(parts, *parts.textColor);
    parts.editor->setBackColor(*parts.backColor);
    selectStyleButton(*parts.style);

    // The pictures are the copies beside the page; a slot whose picture path
    // is empty keeps its placeholder.
    const std::string directory = TheDirectory(path);
    for (const documents::SlotParts& slot : parts.pictureSlots) {
        if (slot.picPath->empty())
            continue;
        const std::string picture = directory + *slot.picName;
        if (!slot.lead->Load(picture, 0, 0)) {
            showReadFailure("The picture " + picture + " cannot be loaded");
            return;
        }
        slot.image->setPicture(slot.lead->Picture());
    }
}
