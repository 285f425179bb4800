// The text and background colours of the current format.
#include "shell/frmmain.h"

#include "page/core/colour.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"

// The colour dialog opens with the flags the shared control holds from its last
// file dialog and preselects no colour; a cancel (error 32755) ends the handler.

void frmMain::TextColorButton_Click() {
    CommonDialog1.CancelError = true;
    if (!CommonDialog1.ShowColor())
        return;
    const std::int32_t colour = CommonDialog1.Color;
    const std::string hex = page::colourToHex(colour);
    if (RadioUsual->value()) {
        UsualTextColorHex = hex;
        UsualTextColor = colour;
        ChangeUsualText(UsualTextColor);
    }
    if (RadioColumns->value()) {
        ColumnsTextColorHex = hex;
        ColumnsTextColor = colour;
        ChangeColumnsText(ColumnsTextColor);
    }
    if (RadioMulti->value()) {
        MultiTextColorHex = hex;
        MultiTextColor = colour;
        ChangeMultiText(MultiTextColor);
    }
    if (RadioBulleted->value()) {
        BulletedTextColorHex = hex;
        BulletedTextColor = colour;
        ChangeBulletedText(BulletedTextColor);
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
    if (RadioUsual->value()) {
        usual->setBackColor(colour);
        UsualBackColor = colour;
        UsualBackColorHex = hex;
    }
    if (RadioColumns->value()) {
        columns->setBackColor(colour);
        ColumnsBackColor = colour;
        ColumnsBackColorHex = hex;
    }
    if (RadioMulti->value()) {
        Multi->setBackColor(colour);
        MultiBackColor = colour;
        MultiBackColorHex = hex;
    }
    if (RadioBulleted->value()) {
        Bulleted->setBackColor(colour);
        BulletedBackColor = colour;
        BulletedBackColorHex = hex;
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
