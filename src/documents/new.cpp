// The New command: clears the current format for a new page, after offering
// to save it.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "page/core/colour.h"
#include "page/store.h"
#include "platform/controls/combobox.h"
#include "platform/controls/image.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/messageboxes.h"
#include "platform/useraction.h"

void frmMain::NewButton_Click() {
    const platform::Command command;
    const int answer =
        platform::showMessage("All information displayed under this format will be cleared.",
                              platform::MbYesNoCancel, "Do you wish to save ?");
    if (answer == platform::MbCancel)
        return;
    // A save that did not write the page keeps the work it was asked to keep;
    // a cancelled save dialog goes on to clear it.
    if (answer == platform::MbYes && !saveBeforeGoingOn())
        return;

    const std::optional<documents::FieldFormat> format = documents::currentFormat(*this);
    if (!format)
        return;
    const documents::FormatParts& parts = documents::formatParts(*this, *format);

    for (platform::TextBox* box : parts.boxes)
        box->setText("");
    *parts.style = "Standard";
    // Its handler removes the editor's style picture and shows the Back Color button.
    RadioStandard->setValue(true);
    for (const documents::SlotParts& slot : parts.pictureSlots) {
        slot.picName->clear();
        slot.picPath->clear();
        slot.soundName->clear();
        slot.soundPath->clear();
    }
    *parts.textColor = 0;
    *parts.backColor = page::kDefaultBackColour;
    parts.textColorHex->clear();
    *parts.backColorHex = page::colourToHex(page::kDefaultBackColour);
    paintText(parts, *parts.textColor);
    parts.editor->setBackColor(page::kDefaultBackColour);
    for (const documents::SlotParts& slot : parts.pictureSlots)
        slot.image->setPicture(store::instance().picture(slot.placeholder));
    parts.fileName->clear();
    for (platform::ComboBox* list : parts.lists)
        list->setText("http://");
    showFileName(parts);
}
