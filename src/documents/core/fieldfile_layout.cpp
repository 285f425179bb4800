// The four field-file layouts: which boxes, in which order, and which value
// lines follow them.
#include "documents/core/fieldfile.h"

namespace documents {
namespace {

// A value line for one of the four strings of picture slot `slot`: 0 is the format's own picture,
// and 1 to 4 are Multi's linked pictures. The slot must exist among the format's picture slots, or
// the binding lookup in formatparts throws.
constexpr ValueLine slotLine(std::string_view name, int slot, SlotPart part) {
    return {.kind = ValueKind::SlotString, .name = name, .slot = slot, .part = part};
}
constexpr ValueLine hexLine(std::string_view name, ColourRole role) {
    return {.kind = ValueKind::HexText, .name = name, .role = role};
}
// The reader parses only these lines as numbers, and the writer expects an int32 value at exactly
// these positions.
constexpr ValueLine numberLine(std::string_view name, ColourRole role) {
    return {.kind = ValueKind::ColourNumber, .name = name, .role = role};
}
// `list` picks one of the format's link-type lists. Unless `anyText` is set, the reader stops with
// InvalidLinkType on a line that is not among the given link-type items.
constexpr ValueLine linkLine(std::string_view name, int list, bool anyText = false) {
    return {.kind = ValueKind::LinkType, .name = name, .list = list, .anyText = anyText};
}
constexpr ValueLine styleLine(std::string_view name) {
    return {.kind = ValueKind::Style, .name = name};
}

using enum SlotPart;
using enum ColourRole;

// The boxes in file order. The flag marks a single-line box: cutSingleLineBoxes takes its last two
// characters off again, which are the CR LF the writer appends when the box lacks one.
constexpr TextField usualFields[] = {
    {"usualtxt(0)", false},
    {"usualtxt(1)", false},
    {"usualtxt(2)", true},
    {"usualtxt(3)", true},
};
// These are the lines after the last box's separator, in this exact order. The reader and the
// window bindings both match them by index, so moving an entry changes the file format.
constexpr ValueLine usualValues[] = {
    slotLine("UsualPicPath", 0, PicPath),
    slotLine("UsualPicName", 0, PicName),
    slotLine("UsualSoundPath", 0, SoundPath),
    slotLine("UsualSoundName", 0, SoundName),
    hexLine("UsualTextColorHex", Text),
    hexLine("UsualBackColorHex", Back),
    numberLine("UsualTextColor", Text),
    numberLine("UsualBackColor", Back),
    linkLine("UsualLinkCombo", 0),
    styleLine("UsualStyle"),
};

// Five boxes, of which the last two are single-line.
constexpr TextField columnsFields[] = {
    {"coltxt(0)", false}, {"coltxt(1)", false}, {"coltxt(2)", false},
    {"coltxt(3)", true},  {"coltxt(4)", true},
};
constexpr ValueLine columnsValues[] = {
    slotLine("ColumnsPicPath", 0, PicPath),
    slotLine("ColumnsPicName", 0, PicName),
    slotLine("ColumnsSoundPath", 0, SoundPath),
    slotLine("ColumnsSoundName", 0, SoundName),
    hexLine("ColumnsTextColorHex", Text),
    hexLine("ColumnsBackColorHex", Back),
    numberLine("ColumnsTextColor", Text),
    numberLine("ColumnsBackColor", Back),
    linkLine("ColumnsLinkCombo", 0),
    styleLine("ColumnsStyle"),
};

// Eight boxes, of which only the last two are single-line.
constexpr TextField bulletedFields[] = {
    {"BulletedTxt(0)", false}, {"BulletedTxt(1)", false}, {"BulletedTxt(2)", false},
    {"BulletedTxt(3)", false}, {"BulletedTxt(4)", false}, {"BulletedTxt(5)", false},
    {"BulletedTxt(6)", true},  {"BulletedTxt(7)", true},
};
constexpr ValueLine bulletedValues[] = {
    slotLine("BulletedPicPath", 0, PicPath),
    slotLine("BulletedPicName", 0, PicName),
    slotLine("BulletedSoundPath", 0, SoundPath),
    slotLine("BulletedSoundName", 0, SoundName),
    hexLine("BulletedTextColorHex", Text),
    hexLine("BulletedBackColorHex", Back),
    numberLine("BulletedTextColor", Text),
    numberLine("BulletedBackColor", Back),
    linkLine("BulletedLinkCombo", 0),
    styleLine("BulletedStyle"),
};

// The heading picture's sound (MultiSoundPath, MultiSoundName) is not stored.
constexpr TextField multiFields[] = {
    {"Multitxt(0)", false}, {"Multitxt(1)", false}, {"Multitxt(2)", true},
    {"Multitxt(3)", true},  {"Multitxt(4)", true},  {"Multitxt(5)", true},
};
// Twenty-seven lines. Slot 0 has picture lines but no sound lines, so its sound is not stored.
// Slots 1 to 4 have both, and the four link lines use lists 0 to 3.
constexpr ValueLine multiValues[] = {
    slotLine("MultiPicPath", 0, PicPath),
    slotLine("MultiPicName", 0, PicName),
    slotLine("MultiLink1PicPath", 1, PicPath),
    slotLine("MultiLink1PicName", 1, PicName),
    slotLine("MultiLink2PicPath", 2, PicPath),
    slotLine("MultiLink2PicName", 2, PicName),
    slotLine("MultiLink3PicPath", 3, PicPath),
    slotLine("MultiLink3PicName", 3, PicName),
    slotLine("MultiLink4PicPath", 4, PicPath),
    slotLine("MultiLink4PicName", 4, PicName),
    slotLine("MultiLink1SoundPath", 1, SoundPath),
    slotLine("MultiLink1SoundName", 1, SoundName),
    slotLine("MultiLink2SoundPath", 2, SoundPath),
    slotLine("MultiLink2SoundName", 2, SoundName),
    slotLine("MultiLink3SoundPath", 3, SoundPath),
    slotLine("MultiLink3SoundName", 3, SoundName),
    slotLine("MultiLink4SoundPath", 4, SoundPath),
    slotLine("MultiLink4SoundName", 4, SoundName),
    hexLine("MultiTextColorHex", Text),
    hexLine("MultiBackColorHex", Back),
    numberLine("MultiTextColor", Text),
    numberLine("MultiBackColor", Back),
    linkLine("MultiLinkCombo1", 0),
    linkLine("MultiLinkCombo2", 1, true), // a drop-down combo: the user can type any text
    linkLine("MultiLinkCombo3", 2),
    linkLine("MultiLinkCombo4", 3),
    styleLine("MultiStyle"),
};

// Looked up by the format's integer value, so each entry's position must equal its FieldFormat's
// value. The keyword is the file's first line, and formatForKeyword matches it to pick the format.
constexpr FieldLayout layouts[] = {
    {FieldFormat::Usual, "usual", usualFields, usualValues},
    {FieldFormat::Columns, "columns", columnsFields, columnsValues},
    {FieldFormat::Bulleted, "bulleted", bulletedFields, bulletedValues},
    {FieldFormat::Multi, "multi", multiFields, multiValues},
};

} // namespace

// Expects one of the four formats in the table.
const FieldLayout& fieldLayout(FieldFormat format) {
    return layouts[static_cast<int>(format)];
}

// The field file sits beside the page: "docs/a.htm" gives "docs/a.htm.fld".
std::string fieldFilePath(std::string_view pagePath) {
    std::string path(pagePath);
    path += ".fld";
    return path;
}

} // namespace documents
