// The page generators of the four formats: each appends one page to StoreTextBox.
//
// The editor's texts and the format's members are copied into the plain page
// structs, the page is generated from them straight into StoreTextBox, and the
// multi-line boxes that the generator completed with CR LF get their new text
// back. A box is set again only when the generator changed it, so a long text
// is not shown anew.
#include "shell/frmmain.h"

#include "page/core/generators.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

#include <cstddef>
#include <utility>

namespace {

// A copy of a text that the generator may complete with CR LF, with room for
// it: completing a large text then never moves it to a larger buffer.
std::string completable(const platform::TextBox* box) {
    const std::string& text = box->Text();
    std::string copy;
    copy.reserve(text.size() + 2);
    copy.append(text);
    return copy;
}

// Puts a completed text back into its box. Completion only ever appends, so a
// text of the same length is unchanged.
void putBack(platform::TextBox* box, std::size_t sizeBefore, std::string& after) {
    if (after.size() != sizeBefore)
        box->setText(std::move(after));
}

} // namespace

void frmMain::CompileUsualText() {
    page::StandardPage p{
        .heading = usualtxt[0]->Text(),
        .mainText = completable(usualtxt[1]),
        .linkText = usualtxt[2]->Text(),
        .linkDestination = usualtxt[3]->Text(),
        .linkType = UsualLinkCombo->Text(),
        .style = UsualStyle,
        .backColorHex = UsualBackColorHex,
        .textColorHex = UsualTextColorHex,
        .picName = UsualPicName,
        .soundName = UsualSoundName,
    };
    const std::size_t mainSize = p.mainText.size();
    page::compileUsual(p, StoreTextBox.Buffer());
    putBack(usualtxt[1], mainSize, p.mainText);
}

void frmMain::CompileColumnsText() {
    page::ColumnsPage p{
        .heading = coltxt[0]->Text(),
        .leftColumn = completable(coltxt[1]),
        .rightColumn = completable(coltxt[2]),
        .linkText = coltxt[3]->Text(),
        .linkDestination = coltxt[4]->Text(),
        .linkType = ColumnsLinkCombo->Text(),
        .style = ColumnsStyle,
        .backColorHex = ColumnsBackColorHex,
        .textColorHex = ColumnsTextColorHex,
        .picName = ColumnsPicName,
        .soundName = ColumnsSoundName,
    };
    const std::size_t leftSize = p.leftColumn.size();
    const std::size_t rightSize = p.rightColumn.size();
    page::compileColumns(p, StoreTextBox.Buffer());
    putBack(coltxt[1], leftSize, p.leftColumn);
    putBack(coltxt[2], rightSize, p.rightColumn);
}

void frmMain::CompileBulletedText() {
    page::BulletedPage p{
        .heading = BulletedTxt[0]->Text(),
        .paragraphs = {completable(BulletedTxt[1]), completable(BulletedTxt[2]),
                       completable(BulletedTxt[3]), completable(BulletedTxt[4]),
                       completable(BulletedTxt[5])},
        .linkText = BulletedTxt[6]->Text(),
        .linkDestination = BulletedTxt[7]->Text(),
        .linkType = BulletedLinkCombo->Text(),
        .style = BulletedStyle,
        .backColorHex = BulletedBackColorHex,
        .textColorHex = BulletedTextColorHex,
        .picName = BulletedPicName,
        .soundName = BulletedSoundName,
    };
    std::array<std::size_t, 5> sizes{};
    for (std::size_t k = 0; k < sizes.size(); ++k)
        sizes[k] = p.paragraphs[k].size();
    page::compileBulleted(p, StoreTextBox.Buffer());
    for (std::size_t k = 0; k < sizes.size(); ++k)
        putBack(BulletedTxt[k + 1], sizes[k], p.paragraphs[k]);
}

void frmMain::CompileMultiText() {
    page::MultiPage p{
        .heading = Multitxt[0]->Text(),
        .mainText = completable(Multitxt[1]),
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
    const std::size_t mainSize = p.mainText.size();
    page::compileMulti(p, StoreTextBox.Buffer());
    putBack(Multitxt[1], mainSize, p.mainText);
}
