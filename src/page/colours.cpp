// The text and background colours of the current format.
#include "shell/frmmain.h"

#include "page/core/colour.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/services.h"

// The colour dialog. It preselects no colour.
// TODO: run it through CommonDialog1 once that exists, so that it opens with the
// flags that the shared control holds from the last file dialog.
std::optional<std::int32_t> frmMain::chooseColour() {
    platform::CommonDialogs* dialogs = platform::services().dialogs;
    if (!dialogs)
        return std::nullopt;
    platform::DialogRequest request;
    request.kind = platform::DialogKind::Color;
    const platform::DialogAnswer answer = dialogs->run(request);
    if (answer.cancelled)
        return std::nullopt;
    return static_cast<std::int32_t>(answer.color);
}

void frmMain::TextColorButton_Click() {
    const std::optional<std::int32_t> chosen = chooseColour();
    if (!chosen)
        return;
    const std::int32_t colour = *chosen;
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
    const std::optional<std::int32_t> chosen = chooseColour();
    if (!chosen)
        return;
    // Only the Standard style shows a background colour; under another the choice is dropped.
    if (!RadioStandard->value())
        return;
    const std::int32_t colour = *chosen;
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
