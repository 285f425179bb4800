// The page generators of the four formats: each appends one page to StoreTextBox.
//
// The editor's texts and the format's members are copied into the plain page
// structs, the page is generated from them, and the multi-line boxes that the
// generator completed with CR LF get their new text back. A box is set again
// only when the generator changed it, so a long text is not shown anew.
#include "shell/frmmain.h"

#include "page/core/generators.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

namespace {

// Puts a completed text back into its box. Completion only ever appends, so a
// text of the same length is unchanged.
void putBack(platform::TextBox* box, const std::string& before, const std::string& after) {
    if (after.size() != before.size())
        box->setText(after);
}

} // namespace

void frmMain::CompileUsualText() {
    page::StandardPage p{
        .heading = usualtxt[0]->Text(),
        .mainText = usualtxt[1]->Text(),
        .linkText = usualtxt[2]->Text(),
        .linkDestination = usualtxt[3]->Text(),
        .linkType = UsualLinkCombo->Text(),
        .style = UsualStyle,
        .backColorHex = UsualBackColorHex,
        .textColorHex = UsualTextColorHex,
        .picName = UsualPicName,
        .soundName = UsualSoundName,
    };
    const std::string mainText = p.mainText;
    std::string page;
    page::compileUsual(p, page);
    StoreTextBox.Append(page);
    putBack(usualtxt[1], mainText, p.mainText);
}

void frmMain::CompileColumnsText() {
    page::ColumnsPage p{
        .heading = coltxt[0]->Text(),
        .leftColumn = coltxt[1]->Text(),
        .rightColumn = coltxt[2]->Text(),
        .linkText = coltxt[3]->Text(),
        .linkDestination = coltxt[4]->Text(),
        .linkType = ColumnsLinkCombo->Text(),
        .style = ColumnsStyle,
        .backColorHex = ColumnsBackColorHex,
        .textColorHex = ColumnsTextColorHex,
        .picName = ColumnsPicName,
        .soundName = ColumnsSoundName,
    };
    const std::string left = p.leftColumn;
    const std::string right = p.rightColumn;
    std::string page;
    page::compileColumns(p, page);
    StoreTextBox.Append(page);
    putBack(coltxt[1], left, p.leftColumn);
    putBack(coltxt[2], right, p.rightColumn);
}

void frmMain::CompileBulletedText() {
    page::BulletedPage p{
        .heading = BulletedTxt[0]->Text(),
        .paragraphs = {BulletedTxt[1]->Text(), BulletedTxt[2]->Text(), BulletedTxt[3]->Text(),
                       BulletedTxt[4]->Text(), BulletedTxt[5]->Text()},
        .linkText = BulletedTxt[6]->Text(),
        .linkDestination = BulletedTxt[7]->Text(),
        .linkType = BulletedLinkCombo->Text(),
        .style = BulletedStyle,
        .backColorHex = BulletedBackColorHex,
        .textColorHex = BulletedTextColorHex,
        .picName = BulletedPicName,
        .soundName = BulletedSoundName,
    };
    const std::array<std::string, 5> paragraphs = p.paragraphs;
    std::string page;
    page::compileBulleted(p, page);
    StoreTextBox.Append(page);
    for (std::size_t k = 0; k < paragraphs.size(); ++k)
        putBack(BulletedTxt[k + 1], paragraphs[k], p.paragraphs[k]);
}

void frmMain::CompileMultiText() {
    page::MultiPage p{
        .heading = Multitxt[0]->Text(),
        .mainText = Multitxt[1]->Text(),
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
    const std::string mainText = p.mainText;
    std::string page;
    page::compileMulti(p, page);
    StoreTextBox.Append(page);
    putBack(Multitxt[1], mainText, p.mainText);
}
