// The format and style buttons, and the file-name box.
//
// The current format is the one whose button in "Formats:" is set; the style
// buttons act on it. Setting a button from code raises its click handler at once,
// so a format handler that selects its format's style button runs that style
// handler nested inside it.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "page/store.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"

#include <optional>

using documents::FieldFormat;

void frmMain::RadioUsual_Click() {
    showFormat(FieldFormat::Usual);
}

void frmMain::RadioColumns_Click() {
    showFormat(FieldFormat::Columns);
}

void frmMain::RadioBulleted_Click() {
    showFormat(FieldFormat::Bulleted);
}

void frmMain::RadioMulti_Click() {
    showFormat(FieldFormat::Multi);
}

// While the format's button is set, shows its editor alone and its file name;
// then selects the button of its style.
void frmMain::showFormat(FieldFormat format) {
    const documents::FormatParts& parts = documents::formatParts(*this, format);
    if (parts.button->value()) {
        // The editors are shown and hidden in the window's own order.
        for (const FieldFormat editor : documents::kFormats)
            documents::formatParts(*this, editor).editor->setVisible(editor == format);
        showFileName(parts);
    }
    selectStyleButton(*parts.style);
}

// Sets the button of the first style name the member equals, in this order; a
// member holding none of them sets no button.
void frmMain::selectStyleButton(const std::string& style) {
    if (style == "Modern")
        RadioModern->setValue(true);
    else if (style == "Standard")
        RadioStandard->setValue(true);
    else if (style == "Classic")
        RadioClassic->setValue(true);
    else if (style == "Cool")
        RadioCool->setValue(true);
}

void frmMain::RadioStandard_Click() {
    BackColorButton->setVisible(true);
    applyStyle("blank", "Standard", true);
}

void frmMain::RadioClassic_Click() {
    BackColorButton->setVisible(false);
    applyStyle("Classic", "Classic", false);
}

void frmMain::RadioModern_Click() {
    BackColorButton->setVisible(false);
    applyStyle("Modern", "Modern", false);
}

void frmMain::RadioCool_Click() {
    BackColorButton->setVisible(false);
    applyStyle("Cool", "Cool", false);
}

// Paints the current format's editor with the style's picture ("blank": none),
// sets the format's style, and under the Standard style shows its background colour.
void frmMain::applyStyle(const char* storePicture, const char* styleName, bool standard) {
    const std::optional<FieldFormat> format = documents::currentFormat(*this);
    if (!format)
        return;
    const documents::FormatParts& parts = documents::formatParts(*this, *format);
    parts.editor->setPicture(store::instance().picture(storePicture));
    *parts.style = styleName;
    if (standard)
        parts.editor->setBackColor(*parts.backColor);
}

void frmMain::DisplayUsualFileName() {
    showFileName(documents::formatParts(*this, FieldFormat::Usual));
}

void frmMain::DisplayColumnsFileName() {
    showFileName(documents::formatParts(*this, FieldFormat::Columns));
}

void frmMain::DisplayBulletedFileName() {
    showFileName(documents::formatParts(*this, FieldFormat::Bulleted));
}

void frmMain::DisplayMultiFileName() {
    showFileName(documents::formatParts(*this, FieldFormat::Multi));
}

// Shows the format's file name (or nothing) in the file-name box.
void frmMain::showFileName(const documents::FormatParts& parts) {
    FileNameText->setText(*parts.fileName);
}
