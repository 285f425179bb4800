// The text and background colours of the current format.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "page/core/colour.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"

#include <optional>

// The colour dialog opens with the flags the shared control holds from its last
// file dialog and preselects no colour; a cancel (error 32755) ends the handler.

void frmMain::TextColorButton_Click() {
    CommonDialog1.CancelError = true;
    if (!CommonDialog1.ShowColor())
        return;
    const std::int32_t colour = CommonDialog1.Color;
    const std::string hex = page::colourToHex(colour);
    if (const std::optional<documents::FieldFormat> format = documents::currentFormat(*this)) {
        const documents::FormatParts& parts = documents::formatParts(*this, *format);
        *parts.textColorHex = hex;
        *parts.textColor = colour;
        paintText(parts, *parts.textColor);
    }
}

void frmMain::BackColorButton_Click() {
    CommonDialog1.CancelError = true;
    if (!CommonDialog1.ShowColor())
        return;
    // Only the Standard style shows a background colour; under another the choice is dropped.
    if (!RadioStandard->value())
        return;
    const std::int32_t colour = CommonDialog1.Color;
    const std::string hex = page::colourToHex(colour);
    if (const std::optional<documents::FieldFormat> format = documents::currentFormat(*this)) {
        const documents::FormatParts& parts = documents::formatParts(*this, *format);
        parts.editor->setBackColor(colour);
        *parts.backColor = colour;
        *parts.backColorHex = hex;
    }
}

void frmMain::ChangeUsualText(const std::int32_t& utc) {
    paintText(documents::formatParts(*this, documents::FieldFormat::Usual), utc);
}

void frmMain::ChangeColumnsText(const std::int32_t& ctc) {
    paintText(documents::formatParts(*this, documents::FieldFormat::Columns), ctc);
}

void frmMain::ChangeMultiText(const std::int32_t& mtc) {
    paintText(documents::formatParts(*this, documents::FieldFormat::Multi), mtc);
}

void frmMain::ChangeBulletedText(const std::int32_t& btc) {
    paintText(documents::formatParts(*this, documents::FieldFormat::Bulleted), btc);
}

// Draws the format's text in `colour`: its boxes, and the bullets of Bulleted.
void frmMain::paintText(const documents::FormatParts& parts, std::int32_t colour) {
    for (platform::TextBox* box : parts.boxes)
        box->setForeColor(colour);
    for (platform::Label* label : parts.textLabels)
        label->setForeColor(colour);
}
