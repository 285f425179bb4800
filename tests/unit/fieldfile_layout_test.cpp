/*
 * Checks the fixed layout tables that fieldLayout returns for the four field formats. For each
 * format it checks the keyword written as the file's first line, which text boxes are single-line,
 * the order and names of the value lines after the boxes, and the kind, slot, colour role and list
 * index of each value line. Two helpers flatten a layout into strings so each case compares a
 * whole sequence at once. The last test checks every line's kind against its own name, so a
 * reordered or retyped entry fails there as well as in the name lists.
 */
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using documents::FieldFormat;
using documents::fieldLayout;
using documents::ValueKind;

namespace {

// Collects a format's value-line names in table order, which the tests take to be the order of the
// lines in the file.
std::vector<std::string> names(FieldFormat format) {
    std::vector<std::string> out;
    for (const auto& value : fieldLayout(format).values)
        out.emplace_back(value.name);
    return out;
}

// Gives one letter per box in index order; Usual yields "MMSS", so its first two boxes are
// multi-line and its last two single-line.
std::string singleLineMask(FieldFormat format) {
    std::string mask;
    for (const auto& field : fieldLayout(format).fields)
        mask += field.singleLine ? 'S' : 'M';
    return mask;
}

} // namespace

TEST(FieldFileLayout, KeywordsBoxesAndSingleLineBoxes) {
    struct Case {
        FieldFormat format;
        const char* keyword;
        const char* mask; // M multi-line, S single-line, per box in index order
        std::size_t values;
    };
    // Every format ends in single-line boxes; Multi has four of them and 27 value lines, while the
    // others have two and 10.
    const Case cases[] = {
        {FieldFormat::Usual, "usual", "MMSS", 10},
        {FieldFormat::Columns, "columns", "MMMSS", 10},
        {FieldFormat::Bulleted, "bulleted", "MMMMMMSS", 10},
        {FieldFormat::Multi, "multi", "MMSSSS", 27},
    };
    for (const Case& c : cases) {
        const auto& layout = fieldLayout(c.format);
        EXPECT_EQ(layout.format, c.format);
        EXPECT_EQ(layout.keyword, c.keyword);
        EXPECT_EQ(singleLineMask(c.format), c.mask) << c.keyword;
        EXPECT_EQ(layout.values.size(), c.values) << c.keyword;
    }
    // Box names carry their index in parentheses; index 7 is Bulleted's last box, single-line by
    // the mask above.
    EXPECT_EQ(fieldLayout(FieldFormat::Bulleted).fields[7].box, "BulletedTxt(7)");
}

// The three single-picture formats share one ten-line pattern that differs only in prefix.
TEST(FieldFileLayout, ValueLinesInFileOrder) {
    EXPECT_EQ(names(FieldFormat::Usual),
              (std::vector<std::string>{"UsualPicPath", "UsualPicName", "UsualSoundPath",
                                        "UsualSoundName", "UsualTextColorHex", "UsualBackColorHex",
                                        "UsualTextColor", "UsualBackColor", "UsualLinkCombo",
                                        "UsualStyle"}));
    EXPECT_EQ(names(FieldFormat::Columns),
              (std::vector<std::string>{"ColumnsPicPath", "ColumnsPicName", "ColumnsSoundPath",
                                        "ColumnsSoundName", "ColumnsTextColorHex",
                                        "ColumnsBackColorHex", "ColumnsTextColor",
                                        "ColumnsBackColor", "ColumnsLinkCombo", "ColumnsStyle"}));
    EXPECT_EQ(names(FieldFormat::Bulleted),
              (std::vector<std::string>{
                  "BulletedPicPath", "BulletedPicName", "BulletedSoundPath", "BulletedSoundName",
                  "BulletedTextColorHex", "BulletedBackColorHex", "BulletedTextColor",
                  "BulletedBackColor", "BulletedLinkCombo", "BulletedStyle"}));
    // No line for the heading picture's sound.
    EXPECT_EQ(names(FieldFormat::Multi),
              (std::vector<std::string>{
                  "MultiPicPath",        "MultiPicName",        "MultiLink1PicPath",
                  "MultiLink1PicName",   "MultiLink2PicPath",   "MultiLink2PicName",
                  "MultiLink3PicPath",   "MultiLink3PicName",   "MultiLink4PicPath",
                  "MultiLink4PicName",   "MultiLink1SoundPath", "MultiLink1SoundName",
                  "MultiLink2SoundPath", "MultiLink2SoundName", "MultiLink3SoundPath",
                  "MultiLink3SoundName", "MultiLink4SoundPath", "MultiLink4SoundName",
                  "MultiTextColorHex",   "MultiBackColorHex",   "MultiTextColor",
                  "MultiBackColor",      "MultiLinkCombo1",     "MultiLinkCombo2",
                  "MultiLinkCombo3",     "MultiLinkCombo4",     "MultiStyle"}));
}

// The names above and the kinds agree: every line's kind fits its member.
TEST(FieldFileLayout, KindsSlotsRolesAndLists) {
    using documents::ColourRole;
    using documents::SlotPart;
    // Derives what each name must contain from its kind, so every table entry is checked against
    // itself rather than against a second list.
    for (FieldFormat format :
         {FieldFormat::Usual, FieldFormat::Columns, FieldFormat::Bulleted, FieldFormat::Multi}) {
        for (const auto& v : fieldLayout(format).values) {
            const std::string name(v.name);
            SCOPED_TRACE(name);
            // A "ColorHex" name ends in "Hex", not "Color", so the two flags never hold together
            // and they tell hex text lines from number lines.
            const bool endsColor = name.ends_with("Color");
            const bool endsHex = name.ends_with("ColorHex");
            switch (v.kind) {
            case ValueKind::SlotString: {
                const char* suffix[] = {"PicPath", "PicName", "SoundPath", "SoundName"};
                // part indexes the four suffixes, so it must be 0 to 3; MultiLink3SoundName, for
                // example, has part 3.
                EXPECT_TRUE(name.ends_with(suffix[static_cast<int>(v.part)]));
                // Slot n must appear as "Link" plus n, e.g. "Link3". For slot 0 the search for the
                // empty string always succeeds, so only the "Link" check constrains it.
                const std::string linked = v.slot == 0 ? "" : "Link" + std::to_string(v.slot);
                EXPECT_EQ(name.find("Link") == std::string::npos, v.slot == 0);
                EXPECT_NE(name.find(linked), std::string::npos);
                break;
            }
            case ValueKind::HexText:
            case ValueKind::ColourNumber:
                EXPECT_TRUE(v.kind == ValueKind::HexText ? endsHex : endsColor);
                // A colour line has the Text role exactly when "Text" appears in its name.
                EXPECT_EQ(v.role == ColourRole::Text, name.find("Text") != std::string::npos);
                break;
            case ValueKind::LinkType:
                EXPECT_NE(name.find("LinkCombo"), std::string::npos);
                // Of all link-type lines, only MultiLinkCombo2 is flagged anyText.
                EXPECT_EQ(v.anyText, name == "MultiLinkCombo2");
                // In Multi the list is the name's last digit minus one, so combos 1 to 4 map to
                // lists 0 to 3; the other formats always use list 0.
                EXPECT_EQ(v.list, format == FieldFormat::Multi ? name.back() - '1' : 0);
                break;
            case ValueKind::Style:
                EXPECT_TRUE(name.ends_with("Style"));
                break;
            }
        }
    }
}
