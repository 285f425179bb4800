// The format and style buttons, and the file-name box.
//
// The current format is the one whose button in "Formats:" is set; the style
// buttons act on it. Setting a button from code raises its click handler at once,
// so a format handler that selects its format's style button runs that style
// handler nested inside it.
#include "shell/frmmain.h"

#include "page/store.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"

void frmMain::RadioUsual_Click() {
    if (RadioUsual->value()) {
        columns->setVisible(false);
        usual->setVisible(true);
        Multi->setVisible(false);
        Bulleted->setVisible(false);
        DisplayUsualFileName();
    }
    selectStyleButton(UsualStyle);
}

void frmMain::RadioColumns_Click() {
    if (RadioColumns->value()) {
        columns->setVisible(true);
        usual->setVisible(false);
        Multi->setVisible(false);
        Bulleted->setVisible(false);
        DisplayColumnsFileName();
    }
    selectStyleButton(ColumnsStyle);
}

void frmMain::RadioBulleted_Click() {
    if (RadioBulleted->value()) {
        columns->setVisible(false);
        usual->setVisible(false);
        Multi->setVisible(false);
        Bulleted->setVisible(true);
        DisplayBulletedFileName();
    }
    selectStyleButton(BulletedStyle);
}

void frmMain::RadioMulti_Click() {
    if (RadioMulti->value()) {
        columns->setVisible(false);
        usual->setVisible(false);
        Multi->setVisible(true);
        Bulleted->setVisible(false);
        DisplayMultiFileName();
    }
    selectStyleButton(MultiStyle);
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
    struct Format {
        platform::OptionButton* button;
        platform::PictureBox* editor;
        std::string& style;
        std::int32_t backColor;
    };
    const Format formats[] = {
        {RadioColumns, columns, ColumnsStyle, ColumnsBackColor},
        {RadioUsual, usual, UsualStyle, UsualBackColor},
        {RadioMulti, Multi, MultiStyle, MultiBackColor},
        {RadioBulleted, Bulleted, BulletedStyle, BulletedBackColor},
    };
    for (const Format& format : formats) {
        if (!format.button->value())
            continue;
        format.editor->setPicture(store::instance().picture(storePicture));
        format.style = styleName;
        if (standard)
            format.editor->setBackColor(format.backColor);
    }
}

void frmMain::DisplayUsualFileName() {
    FileNameText->setText(UsualFileName);
}

void frmMain::DisplayColumnsFileName() {
    FileNameText->setText(ColumnsFileName);
}

void frmMain::DisplayBulletedFileName() {
    FileNameText->setText(BulletedFileName);
}

void frmMain::DisplayMultiFileName() {
    FileNameText->setText(MultiFileName);
}
