// The page generators of the four formats: each appends one page to StoreTextBox.
//
// The editor's texts and the format's members are copied into the plain page
// structs, the page is generated from them straight into StoreTextBox, and the
// multi-line boxes that the generator completed with CR LF get their new text
// back. The multi-line texts, which may be very large, are lent by their boxes
// instead of copied; a box is set again only when the generator changed its
// text, so a long text is not shown anew.
#include "shell/frmmain.h"

#include "page/core/generators.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

#include <span>

using platform::TextBox;

void frmMain::CompileUsualText() {
    page::StandardPage p{
        .heading = usualtxt[0]->Text(),
        .mainText = {}, // lent below
        .linkText = usualtxt[2]->Text(),
        .linkDestination = usualtxt[3]->Text(),
        .linkType = UsualLinkCombo->Text(),
        .style = UsualStyle,
        .backColorHex = UsualBackColorHex,
        .textColorHex = UsualTextColorHex,
        .picName = UsualPicName,
        .soundName = UsualSoundName,
    };
    const TextBox::Loan mainText(usualtxt[1], p.mainText);
    page::compileUsual(p, StoreTextBox.Buffer(), &page::PageBuffer::Reserve);
}

void frmMain::CompileColumnsText() {
    page::ColumnsPage p{
        .heading = coltxt[0]->Text(),
        .leftColumn = {}, // lent below
        .rightColumn = {},
        .linkText = coltxt[3]->Text(),
        .linkDestination = coltxt[4]->Text(),
        .linkType = ColumnsLinkCombo->Text(),
        .style = ColumnsStyle,
        .backColorHex = ColumnsBackColorHex,
        .textColorHex = ColumnsTextColorHex,
        .picName = ColumnsPicName,
        .soundName = ColumnsSoundName,
    };
    const TextBox::Loan left(coltxt[1], p.leftColumn);
    const TextBox::Loan right(coltxt[2], p.rightColumn);
    page::compileColumns(p, StoreTextBox.Buffer(), &page::PageBuffer::Reserve);
}

void frmMain::CompileBulletedText() {
    page::BulletedPage p{
        .heading = BulletedTxt[0]->Text(),
        .paragraphs = {}, // lent below
        .linkText = BulletedTxt[6]->Text(),
        .linkDestination = BulletedTxt[7]->Text(),
        .linkType = BulletedLinkCombo->Text(),
        .style = BulletedStyle,
        .backColorHex = BulletedBackColorHex,
        .textColorHex = BulletedTextColorHex,
        .picName = BulletedPicName,
        .soundName = BulletedSoundName,
    };
    const std::span<TextBox* const> boxes = std::span(BulletedTxt).subspan(1, p.paragraphs.size());
    const TextBox::Loan paragraphs(boxes, p.paragraphs);
    page::compileBulleted(p, StoreTextBox.Buffer(), &page::PageBuffer::Reserve);
}

void frmMain::CompileMultiText() {
    page::MultiPage p{
        .heading = Multitxt[0]->Text(),
        .mainText = {}, // lent below
        .linked = {{
            {Multitxt[2]->Text(), MultiLinkCombo1->Text(), MultiLink1PicName, MultiLink1SoundName},
            {Multitxt[3]->Text(), MultiLinkCombo2->Text(), MultiLink2PicName, MultiLink2SoundName},
            {Multitxt[4]->Text(), MultiLinkCombo3->Text(), MultiLink3PicName, MultiLink3SoundName},
            {Multitxt[5]->Text(), MultiLinkCombo4->Text(), MultiLink4PicName, MultiLink4SoundName},
        }},
        .style = MultiStyle,
        .backColorHex = MultiBackColorHex,
        .textColorHex = MultiTextColorHex,
        .picName = MultiPicName,
        .soundName = MultiSoundName,
    };
    const TextBox::Loan mainText(Multitxt[1], p.mainText);
    page::compileMulti(p, StoreTextBox.Buffer(), &page::PageBuffer::Reserve);
}
