#pragma once
// The field file: the program's own document format, from which a saved page
// can be opened again for editing. One layout per page format; every line ends
// with CR LF, the last one included. Nothing is escaped or quoted.
//
//   keyword line ("usual", "columns", "bulleted", "multi")
//   "*****"
//   per text box, in index order: its text as one or more lines, then "*****"
//   the value lines, one value each, in the order of the layout
//
// This file holds the layouts as data, the writer, and the parsing half of the
// reader. Nothing here touches files or widgets: the window code reads the
// boxes and members, hands over texts and values, and saves or applies what
// comes back.
//
// Writing (window code, per format):
//   1. put the box texts into a vector (copied, or lent by the boxes), empty
//      the page buffer;
//   2. appendFieldFile(buffer, format, boxes, values); set the boxes back
//      (boxes that did not end with CR LF now do, and keep it);
//   3. save the buffer to fieldFilePath(page path), errors ignored;
//   4. cutSingleLineBoxes(format, boxes); set the single-line boxes back.
//
// Reading (window code, after the Open command has emptied the boxes):
//   1. read the whole file, whatever its size; when it cannot be read, show
//      readFailureMessage(<description of the I/O error>) titled "Error"; end;
//   2. r = parseFieldFile(format, bytes, current box texts);
//   3. set boxes 0 .. r.boxesReached-1 to r.boxes[i];
//   4. for each r.values[i], by layout.values[i].kind: SlotString, HexText and
//      Style go into their member; LinkType sets the text of its list (the
//      parser has already checked that the list takes it); ColourNumber lines
//      are skipped (held);
//   5. when r.textColour / r.backColour are set, put them into the format's
//      colour members;
//   6. when r.failure is set: show readFailureMessage(r.failure->description)
//      titled "Error" and stop;
//   7. else run the text-colour operation with the text colour, set the
//      editor's back colour, select the style button, then load the pictures.

#include "page/core/reserve.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace documents {

// Makes room in a box's text before its field is read into it, and in the
// buffer before a field file is written into it.
using page::ReserveText;

// ---------------------------------------------------------------- layouts

enum class FieldFormat { Usual, Columns, Bulleted, Multi };

// The four formats, in the one order in which the program goes through them:
// the main window's own order, in which it shows and hides the editors.
inline constexpr FieldFormat kFormats[] = {FieldFormat::Columns, FieldFormat::Usual,
                                           FieldFormat::Multi, FieldFormat::Bulleted};

enum class ValueKind {
    SlotString,   // a picture slot's path or bare name, of its picture or of its sound
    HexText,      // a colour as RRGGBB text, stored exactly as held (may be empty)
    ColourNumber, // a colour value, written as a signed decimal number
    LinkType,     // the text that a link-type list shows
    Style,        // the format's style: "Standard", "Classic", "Modern" or "Cool"
};

enum class SlotPart { PicPath, PicName, SoundPath, SoundName };
enum class ColourRole { Text, Back };

// One value line of a layout. Only the fields that belong to its kind count.
struct ValueLine {
    ValueKind kind = ValueKind::SlotString;
    std::string_view name;              // member or list it stores, e.g. "UsualPicPath"
    int slot = 0;                       // SlotString: 0 the format's picture, 1-4 linked pictures
    SlotPart part = SlotPart::PicPath;  // SlotString
    ColourRole role = ColourRole::Text; // HexText, ColourNumber
    int list = 0;                       // LinkType: index among the format's link-type lists
    bool anyText = false;               // LinkType: the list also takes typed text
};

// One text box of a layout.
struct TextField {
    std::string_view box; // e.g. "usualtxt(0)"
    bool singleLine;      // single-line boxes lose the written CR LF again after saving
};

struct FieldLayout {
    FieldFormat format;
    std::string_view keyword;
    std::span<const TextField> fields; // in index order, index 0 is the heading
    std::span<const ValueLine> values; // in file order: 10, or 27 for Multi-Link
};

const FieldLayout& fieldLayout(FieldFormat format);

// The items of every drop-down link-type list; a list that takes any text
// (ValueLine::anyText) accepts every line.
inline constexpr std::string_view kLinkTypeItems[] = {"http://", "file"};

// The field file of a page: the page file's full path with ".fld" appended.
std::string fieldFilePath(std::string_view pagePath);

// ----------------------------------------------------------------- writer

// A value as the writer takes it: a string for every line but the colour
// numbers, which take the colour value.
using FieldValue = std::variant<std::string, std::int32_t>;

// Appends the field file of `format` to `buffer`, making room for all of it
// first through `reserve` (nothing has changed when that throws). `boxes` are the texts of the
// format's text boxes in index order; a box whose text does not end with CR LF
// gets CR LF appended, and keeps it. `values` are the value lines in layout
// order. Returns false, appending nothing and changing no box, when the number
// of boxes or values, or the kind of a value, does not fit the layout.
bool appendFieldFile(std::string& buffer, FieldFormat format, std::span<std::string> boxes,
                     std::span<const FieldValue> values, ReserveText reserve = nullptr);

// The most bytes that appendFieldFile appends for boxes of these sizes and
// these values.
std::size_t fieldFileSize(FieldFormat format, std::span<const std::size_t> boxSizes,
                          std::span<const FieldValue> values);

// After saving: takes the last two characters off every single-line box of the
// format (the CR LF that appendFieldFile put on). A box with fewer than two
// characters is left as it is.
void cutSingleLineBoxes(FieldFormat format, std::span<std::string> boxes);

// A colour value as its value line holds it: " 12566463", " 0", "-1".
std::string colourNumberText(std::int32_t value);

// ----------------------------------------------------------------- reader

// Reads a field file's bytes line by line. A line ends at CR LF or at a lone
// CR, which are not part of it; the last line needs no line break. A lone LF is
// an ordinary character. The views point into the bytes given.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}
    bool atEnd() const { return rest_.empty(); }
    // The next line; call only when !atEnd().
    std::string_view next();

private:
    std::string_view rest_;
};

// The first line of a field file ("" for an empty file).
std::string_view keywordLine(std::string_view bytes);
// The format whose keyword is exactly `line` (case-sensitive, whole line).
std::optional<FieldFormat> formatForKeyword(std::string_view line);
// What the Open commands do with a field file's bytes: the format its first
// line names, or nothing.
std::optional<FieldFormat> fieldFileFormat(std::string_view bytes);

// A colour number line: leading blanks (spaces or tabs), an optional minus
// sign and decimal digits up to the first other character. A line that does
// not begin with a number gives 0; a number outside the signed 32-bit range
// gives nullopt.
std::optional<std::int32_t> parseNumberLine(std::string_view line);

enum class ReadFailureKind {
    PastEndOfFile,   // the file ended before a line that had to be read
    EmptyTextField,  // a field with no line (two "*****" in a row) for a box of under 2 characters
    InvalidLinkType, // a link-type line that is no item of its drop-down list
    Overflow,        // a colour number outside the signed 32-bit range
};

enum class ReadStage {
    Header,    // index 0 the keyword line, 1 the separator line
    TextField, // index = the box
    Value,     // index = the value line in the layout
    Colour,    // index = the value line of the colour number
};

struct ReadFailure {
    ReadFailureKind kind;
    ReadStage stage;
    std::size_t index;
    std::string description; // third line of the message, without the final "."
};

// What reading a field file gave, up to the point where it stopped.
struct FieldReadResult {
    // The final text of every box of the format: the text given plus what the
    // file added. Boxes from boxesReached on were not touched and hold the
    // text given, so setting them again changes nothing.
    std::vector<std::string> boxes;
    std::size_t boxesReached = 0;
    // The value lines read and accepted, in layout order (a prefix of the
    // layout's values). Colour number lines are here as read; they take
    // effect only through textColour and backColour.
    std::vector<std::string> values;
    // Set once the colour number has been read into its member (after the
    // whole file was read); the text colour is set alone when only the
    // background number overflows.
    std::optional<std::int32_t> textColour;
    std::optional<std::int32_t> backColour;
    // Unset when the whole file was read: the window code then applies the
    // colours to the editor, the style and the pictures.
    std::optional<ReadFailure> failure;
};

// Parses a field file of `format`. `currentBoxes` are the texts the format's
// boxes hold now, in index order (missing ones count as empty, extra ones are
// ignored): each field is added to what its box holds. `linkTypeItems` are the
// items of the drop-down link-type lists.
FieldReadResult parseFieldFile(FieldFormat format, std::string_view bytes,
                               std::span<const std::string> currentBoxes,
                               std::span<const std::string_view> linkTypeItems = kLinkTypeItems,
                               ReserveText reserve = nullptr);

// The text of the message titled "Error" that a failed read shows, its lines
// broken by CR alone; `description` names the failure.
std::string readFailureMessage(std::string_view description);

} // namespace documents
