// The page generators of the four formats: each appends one page to StoreTextBox.
#include "shell/frmmain.h"

#include "page/core/generators.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

void frmMain::CompileUsualText() {
    page::StandardPage standard{.heading = usualtxt[0]->Text(),
                                .mainText = usualtxt[1]->Text(),
                                .linkText = usualtxt[2]->Text(),
                                .linkDestination = usualtxt[3]->Text(),
                                .linkType = UsualLinkCombo->Text(),
                                .style = UsualStyle,
                                .backColorHex = UsualBackColorHex,
                                .textColorHex = UsualTextColorHex,
                                .picName = UsualPicName,
                                .soundName = UsualSoundName};
    std::string page;
    page::compileUsual(standard, page);
    usualtxt[1]->setText(standard.mainText);
    StoreTextBox.Append(page);
}

void frmMain::CompileColumnsText() {}

void frmMain::CompileBulletedText() {}

void frmMain::CompileMultiText() {}
