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
        (this->*parts.changeText)(*parts.textColor);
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
    for (platform::TextBox* box : usualtxt)
        box->setForeColor(utc);
}

void frmMain::ChangeColumnsText(const std::int32_t& ctc) {
    for (platform::TextBox* box : coltxt)
        box->setForeColor(ctc);
}

void frmMain::ChangeMultiText(const std::int32_t& mtc) {
    for (platform::TextBox* box : Multitxt)
        box->setForeColor(mtc);
}

void frmMain::ChangeBulletedText(const std::int32_t& btc) {
    for (platform::TextBox* box : BulletedTxt)
        box->setForeColor(btc);
    for (platform::Label* bullet : BulletedLabel)
        bullet->setForeColor(btc);
}
