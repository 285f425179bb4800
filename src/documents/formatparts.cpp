/*
 * Builds, once per main window, a table that ties each page format to the window's controls and
 * members, and answers lookups on it. describe fills one FormatParts per format from the window's
 * fields. It then derives the value bindings and each slot's soundStored from the field-file
 * layout, so bindings and layout lines stay in step by index. The constructor runs describe for
 * each format in kFormats. The free functions reach the table through window.formats(), and every
 * pointer they return points into that window.
 */
#include "documents/formatparts.h"

#include "platform/controls/optionbutton.h"

namespace documents {

namespace {

// The member or list that one value line of the layout stores.
ValueBinding bindingFor(const FormatParts& p, const ValueLine& line) {
    // Each case sets only the pointer that matches the line's kind. The slot and list are taken
    // with at(), so a layout that names a slot or list the format lacks throws std::out_of_range.
    switch (line.kind) {
    case ValueKind::SlotString: {
        const SlotParts& slot = p.pictureSlots.at(static_cast<std::size_t>(line.slot));
        switch (line.part) {
        case SlotPart::PicPath:
            return {.text = slot.picPath};
        case SlotPart::PicName:
            return {.text = slot.picName};
        case SlotPart::SoundPath:
            return {.text = slot.soundPath};
        case SlotPart::SoundName:
            return {.text = slot.soundName};
        }
        // An unlisted part falls out to the final return and gets a binding with every pointer
        // null.
        break;
    }
    case ValueKind::HexText:
        return {.text = line.role == ColourRole::Text ? p.textColorHex : p.backColorHex};
    case ValueKind::ColourNumber:
        return {.number = line.role == ColourRole::Text ? p.textColor : p.backColor};
    case ValueKind::LinkType:
        return {.list = p.lists.at(static_cast<std::size_t>(line.list))};
    case ValueKind::Style:
        return {.text = p.style};
    }
    return {};
}

// Whether the layout has a line for the sound of picture slot `slot`.
bool storesSound(const FieldLayout& layout, std::size_t slot) {
    // Only a SoundPath line counts. Multi's slot 0 has none and gets false, while Usual's slot 0
    // has one and gets true.
    for (const ValueLine& line : layout.values)
        if (line.kind == ValueKind::SlotString && line.part == SlotPart::SoundPath &&
            static_cast<std::size_t>(line.slot) == slot)
            return true;
    return false;
}

// The parts hold pointers to the window's members and controls, not copies of their values, so
// reading or writing through the table acts on the window.
FormatParts describe(frmMain& w, FieldFormat format) {
    FormatParts p;
    p.format = format;
    switch (format) {
    case FieldFormat::Usual:
        p.boxes.assign(w.usualtxt.begin(), w.usualtxt.end());
        // Initialisers follow SlotParts' member order: image, imaging control, the four strings,
        // then the placeholder, highlighted and source texts. soundStored is set after the switch.
        p.pictureSlots = {{w.UsualPic, &w.UsualPicLead1, &w.UsualPicPath, &w.UsualPicName,
                           &w.UsualSoundPath, &w.UsualSoundName, "ClickUsualPic",
                           "HighLiteUsualPic", "Usual Format"}};
        p.lists = {w.UsualLinkCombo};
        p.editor = w.usual;
        p.button = w.RadioUsual;
        p.fileName = &w.UsualFileName;
        p.style = &w.UsualStyle;
        p.textColor = &w.UsualTextColor;
        p.textColorHex = &w.UsualTextColorHex;
        p.backColor = &w.UsualBackColor;
        p.backColorHex = &w.UsualBackColorHex;
        p.compile = &frmMain::CompileUsualText;
        break;
    case FieldFormat::Columns:
        p.boxes.assign(w.coltxt.begin(), w.coltxt.end());
        p.pictureSlots = {{w.colpic, &w.ColumnPicLead1, &w.ColumnsPicPath, &w.ColumnsPicName,
                           &w.ColumnsSoundPath, &w.ColumnsSoundName, "ClickColumnsPic",
                           "HighLiteColumnsPic", "Column Format"}};
        p.lists = {w.ColumnsLinkCombo};
        p.editor = w.columns;
        p.button = w.RadioColumns;
        p.fileName = &w.ColumnsFileName;
        p.style = &w.ColumnsStyle;
        p.textColor = &w.ColumnsTextColor;
        p.textColorHex = &w.ColumnsTextColorHex;
        p.backColor = &w.ColumnsBackColor;
        p.backColorHex = &w.ColumnsBackColorHex;
        p.compile = &frmMain::CompileColumnsText;
        break;
    case FieldFormat::Bulleted:
        p.boxes.assign(w.BulletedTxt.begin(), w.BulletedTxt.end());
        // Only Bulleted has labels; the other formats leave textLabels empty.
        p.textLabels.assign(w.BulletedLabel.begin(), w.BulletedLabel.end());
        p.pictureSlots = {{w.BulletedPic, &w.BulletedPicLead1, &w.BulletedPicPath,
                           &w.BulletedPicName, &w.BulletedSoundPath, &w.BulletedSoundName,
                           "ClickBulletedPic", "HighLiteBulletedPic", "Bulleted Format"}};
        p.lists = {w.BulletedLinkCombo};
        p.editor = w.Bulleted;
        p.button = w.RadioBulleted;
        p.fileName = &w.BulletedFileName;
        p.style = &w.BulletedStyle;
        p.textColor = &w.BulletedTextColor;
        p.textColorHex = &w.BulletedTextColorHex;
        p.backColor = &w.BulletedBackColor;
        p.backColorHex = &w.BulletedBackColorHex;
        p.compile = &frmMain::CompileBulletedText;
        break;
    case FieldFormat::Multi:
        p.boxes.assign(w.Multitxt.begin(), w.Multitxt.end());
        // Five slots, whose positions match the slot numbers 0 to 4 used in the Multi layout.
        p.pictureSlots = {
            {w.MultiPic, &w.MultiPicLead1, &w.MultiPicPath, &w.MultiPicName, &w.MultiSoundPath,
             &w.MultiSoundName, "ClickMultiPic", "HighLiteMultiPic", "Multi Format"},
            {w.MultiPicLink1, &w.MultiPicLink1Lead, &w.MultiLink1PicPath, &w.MultiLink1PicName,
             &w.MultiLink1SoundPath, &w.MultiLink1SoundName, "ClickMultiPicLink",
             "HighLiteMultiPicLink", "Multi Link1 Format"},
            {w.MultiPicLink2, &w.MultiPicLink2Lead, &w.MultiLink2PicPath, &w.MultiLink2PicName,
             &w.MultiLink2SoundPath, &w.MultiLink2SoundName, "ClickMultiPicLink",
             "HighLiteMultiPicLink", "Multi Link2 Format"},
            {w.MultiPicLink3, &w.MultiPicLink3Lead, &w.MultiLink3PicPath, &w.MultiLink3PicName,
             &w.MultiLink3SoundPath, &w.MultiLink3SoundName, "ClickMultiPicLink",
             "HighLiteMultiPicLink", "Multi Link3 Format"},
            {w.MultiPicLink4, &w.MultiPicLink4Lead, &w.MultiLink4PicPath, &w.MultiLink4PicName,
             &w.MultiLink4SoundPath, &w.MultiLink4SoundName, "ClickMultiPicLink",
             "HighLiteMultiPicLink", "Multi Link4 Format"},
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
        p.compile = &frmMain::CompileMultiText;
        break;
    }
    // The field file's value lines name the members above; Multi-Link's heading
    // sound has no line of its own.
    const FieldLayout& layout = fieldLayout(format);
    // Pushed in layout order, so values[i] matches layout.values[i] and the reader's
    // result.values[i].
    for (const ValueLine& line : layout.values)
        p.values.push_back(bindingFor(p, line));
    for (std::size_t slot = 0; slot < p.pictureSlots.size(); ++slot)
        p.pictureSlots[slot].soundStored = storesSound(layout, slot);
    return p;
}

} // namespace

// Each format is stored at its integer value through at(), which throws if that value is past the
// four entries.
FormatTable::FormatTable(frmMain& window) {
    for (const FieldFormat format : kFormats)
        parts_.at(static_cast<std::size_t>(format)) = describe(window, format);
}

const FormatParts& FormatTable::operator[](FieldFormat format) const {
    return parts_.at(static_cast<std::size_t>(format));
}

const FormatParts& formatParts(const frmMain& window, FieldFormat format) {
    return window.formats()[format];
}

const SlotParts& pictureSlot(const frmMain& window, FieldFormat format, std::size_t slot) {
    return formatParts(window, format).pictureSlots.at(slot);
}

// Scans formats in kFormats order, then slots in order, and returns the first match. The Multi
// linked slots share placeholder and highlight texts but have distinct source texts.
const SlotParts* slotNamed(const frmMain& window, std::string_view source) {
    for (const FieldFormat format : kFormats)
        for (const SlotParts& slot : formatParts(window, format).pictureSlots)
            if (slot.source == source)
                return &slot;
    return nullptr;
}

// Returns the first format, in kFormats order, whose option button reports set.
std::optional<FieldFormat> currentFormat(const frmMain& window) {
    for (const FieldFormat format : kFormats)
        if (formatParts(window, format).button->value())
            return format;
    return std::nullopt;
}

} // namespace documents
