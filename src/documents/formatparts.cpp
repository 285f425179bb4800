#include "documents/formatparts.h"

#include "platform/controls/optionbutton.h"
#include "platform/messageboxes.h"

namespace documents {

namespace {

ValueBinding text(std::string& member) {
    return {.text = &member};
}
ValueBinding number(std::int32_t& member) {
    return {.number = &member};
}
ValueBinding list(platform::ComboBox* control) {
    return {.list = control};
}

// The value lines of the three one-slot layouts, which differ only in names.
std::vector<ValueBinding> oneSlotValues(std::string& picPath, std::string& picName,
                                        std::string& soundPath, std::string& soundName,
                                        std::string& textHex, std::string& backHex,
                                        std::int32_t& textColour, std::int32_t& backColour,
                                        platform::ComboBox* linkType, std::string& style) {
    return {text(picPath), text(picName),      text(soundPath),    text(soundName), text(textHex),
            text(backHex), number(textColour), number(backColour), list(linkType),  text(style)};
}

} // namespace

FormatParts formatParts(frmMain& w, FieldFormat format) {
    FormatParts p;
    p.format = format;
    switch (format) {
    case FieldFormat::Usual:
        p.boxes.assign(w.usualtxt.begin(), w.usualtxt.end());
        p.values = oneSlotValues(w.UsualPicPath, w.UsualPicName, w.UsualSoundPath, w.UsualSoundName,
                                 w.UsualTextColorHex, w.UsualBackColorHex, w.UsualTextColor,
                                 w.UsualBackColor, w.UsualLinkCombo, w.UsualStyle);
        p.pictureSlots = {{w.UsualPic, &w.UsualPicLead1, &w.UsualPicPath, &w.UsualPicName,
                           &w.UsualSoundPath, &w.UsualSoundName, "ClickUsualPic"}};
        p.lists = {w.UsualLinkCombo};
        p.editor = w.usual;
        p.button = w.RadioUsual;
        p.fileName = &w.UsualFileName;
        p.style = &w.UsualStyle;
        p.textColor = &w.UsualTextColor;
        p.textColorHex = &w.UsualTextColorHex;
        p.backColor = &w.UsualBackColor;
        p.backColorHex = &w.UsualBackColorHex;
        p.changeText = &frmMain::ChangeUsualText;
        p.displayFileName = &frmMain::DisplayUsualFileName;
        p.compile = &frmMain::CompileUsualText;
        break;
    case FieldFormat::Columns:
        p.boxes.assign(w.coltxt.begin(), w.coltxt.end());
        p.values = oneSlotValues(w.ColumnsPicPath, w.ColumnsPicName, w.ColumnsSoundPath,
                                 w.ColumnsSoundName, w.ColumnsTextColorHex, w.ColumnsBackColorHex,
                                 w.ColumnsTextColor, w.ColumnsBackColor, w.ColumnsLinkCombo,
                                 w.ColumnsStyle);
        p.pictureSlots = {{w.colpic, &w.ColumnPicLead1, &w.ColumnsPicPath, &w.ColumnsPicName,
                           &w.ColumnsSoundPath, &w.ColumnsSoundName, "ClickColumnsPic"}};
        p.lists = {w.ColumnsLinkCombo};
        p.editor = w.columns;
        p.button = w.RadioColumns;
        p.fileName = &w.ColumnsFileName;
        p.style = &w.ColumnsStyle;
        p.textColor = &w.ColumnsTextColor;
        p.textColorHex = &w.ColumnsTextColorHex;
        p.backColor = &w.ColumnsBackColor;
        p.backColorHex = &w.ColumnsBackColorHex;
        p.changeText = &frmMain::ChangeColumnsText;
        p.displayFileName = &frmMain::DisplayColumnsFileName;
        p.compile = &frmMain::CompileColumnsText;
        break;
    case FieldFormat::Bulleted:
        p.boxes.assign(w.BulletedTxt.begin(), w.BulletedTxt.end());
        p.values = oneSlotValues(w.BulletedPicPath, w.BulletedPicName, w.BulletedSoundPath,
                                 w.BulletedSoundName, w.BulletedTextColorHex,
                                 w.BulletedBackColorHex, w.BulletedTextColor, w.BulletedBackColor,
                                 w.BulletedLinkCombo, w.BulletedStyle);
        p.pictureSlots = {{w.BulletedPic, &w.BulletedPicLead1, &w.BulletedPicPath,
                           &w.BulletedPicName, &w.BulletedSoundPath, &w.BulletedSoundName,
                           "ClickBulletedPic"}};
        p.lists = {w.BulletedLinkCombo};
        p.editor = w.Bulleted;
        p.button = w.RadioBulleted;
        p.fileName = &w.BulletedFileName;
        p.style = &w.BulletedStyle;
        p.textColor = &w.BulletedTextColor;
        p.textColorHex = &w.BulletedTextColorHex;
        p.backColor = &w.BulletedBackColor;
        p.backColorHex = &w.BulletedBackColorHex;
        p.changeText = &frmMain::ChangeBulletedText;
        p.displayFileName = &frmMain::DisplayBulletedFileName;
        p.compile = &frmMain::CompileBulletedText;
        break;
    case FieldFormat::Multi:
        p.boxes.assign(w.Multitxt.begin(), w.Multitxt.end());
        // The heading picture's sound has no line of its own.
        p.values = {
            text(w.MultiPicPath),        text(w.MultiPicName),        text(w.MultiLink1PicPath),
            text(w.MultiLink1PicName),   text(w.MultiLink2PicPath),   text(w.MultiLink2PicName),
            text(w.MultiLink3PicPath),   text(w.MultiLink3PicName),   text(w.MultiLink4PicPath),
            text(w.MultiLink4PicName),   text(w.MultiLink1SoundPath), text(w.MultiLink1SoundName),
            text(w.MultiLink2SoundPath), text(w.MultiLink2SoundName), text(w.MultiLink3SoundPath),
            text(w.MultiLink3SoundName), text(w.MultiLink4SoundPath), text(w.MultiLink4SoundName),
            text(w.MultiTextColorHex),   text(w.MultiBackColorHex),   number(w.MultiTextColor),
            number(w.MultiBackColor),    list(w.MultiLinkCombo1),     list(w.MultiLinkCombo2),
            list(w.MultiLinkCombo3),     list(w.MultiLinkCombo4),     text(w.MultiStyle)};
        p.pictureSlots = {
            {w.MultiPic, &w.MultiPicLead1, &w.MultiPicPath, &w.MultiPicName, &w.MultiSoundPath,
             &w.MultiSoundName, "ClickMultiPic"},
            {w.MultiPicLink1, &w.MultiPicLink1Lead, &w.MultiLink1PicPath, &w.MultiLink1PicName,
             &w.MultiLink1SoundPath, &w.MultiLink1SoundName, "ClickMultiPicLink"},
            {w.MultiPicLink2, &w.MultiPicLink2Lead, &w.MultiLink2PicPath, &w.MultiLink2PicName,
             &w.MultiLink2SoundPath, &w.MultiLink2SoundName, "ClickMultiPicLink"},
            {w.MultiPicLink3, &w.MultiPicLink3Lead, &w.MultiLink3PicPath, &w.MultiLink3PicName,
             &w.MultiLink3SoundPath, &w.MultiLink3SoundName, "ClickMultiPicLink"},
            {w.MultiPicLink4, &w.MultiPicLink4Lead, &w.MultiLink4PicPath, &w.MultiLink4PicName,
             &w.MultiLink4SoundPath, &w.MultiLink4SoundName, "ClickMultiPicLink"},
        };
        p.lists = {w.MultiLinkCombo1, w.MultiLinkCombo2, w.MultiLinkCombo3, w.MultiLinkCombo4};
        p.editor = w.Multi;
        p.button = w.RadioMulti;
        p.fileName = &w.MultiFileName;
        p.style = &w.MultiStyle;
        p.textColor = &w.MultiTextColor;
        p.textColorHex = &w.MultiTextColorHex;
        p.backColor = &w.MultiBackColor;
        p.backColorHex = &w.MultiBackColorHex;
        p.changeText = &frmMain::ChangeMultiText;
        p.displayFileName = &frmMain::DisplayMultiFileName;
        p.compile = &frmMain::CompileMultiText;
        break;
    }
    return p;
}

std::optional<FieldFormat> currentFormat(const frmMain& w) {
    if (w.RadioUsual->value())
        return FieldFormat::Usual;
    if (w.RadioColumns->value())
        return FieldFormat::Columns;
    if (w.RadioBulleted->value())
        return FieldFormat::Bulleted;
    if (w.RadioMulti->value())
        return FieldFormat::Multi;
    return std::nullopt;
}

void showNotSaved(const std::string& path, const std::string& reason,
                  const std::string& consequence) {
    std::string text = "The file " + path + " was not saved.";
    if (!reason.empty()) {
        text += '\r';
        text += reason;
        if (reason.back() != '.')
            text += '.';
    }
    if (!consequence.empty()) {
        text += '\r';
        text += consequence;
    }
    platform::showMessage(text, platform::MbOkOnly | platform::MbExclamation, "File Not Saved");
}

} // namespace documents
