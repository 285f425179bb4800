#pragma once
// The four HTML page generators and the pieces they share.
//
// Each generator reads one format's editor texts and members from a plain
// struct, APPENDS one complete page to the page buffer (never empties it) and
// completes the multi-line boxes of the struct in place: a box whose text does
// not end with CR LF gets CR LF appended, and the caller writes the completed
// texts back into the editor. Every text goes into the page byte for byte, with
// no escaping and no trimming. Line breaks are CR LF; a page ends with
// "</HTML>" and no line break.

#include "page/core/reserve.h"

#include <array>
#include <string>
#include <string_view>

namespace page {

// The link-type text that puts "http://" in front of a destination. Any other
// text ("file", or whatever was typed into MultiLinkCombo2) adds nothing.
inline constexpr std::string_view kHttpLinkType = "http://";

// ---- Inputs of the four generators -------------------------------------------

// Standard format.
struct StandardPage {
    std::string heading;         // usualtxt(0): page title and heading line
    std::string mainText;        // usualtxt(1): main text, completed in place
    std::string linkText;        // usualtxt(2)
    std::string linkDestination; // usualtxt(3)
    std::string linkType;        // UsualLinkCombo text
    std::string style;           // UsualStyle
    std::string backColorHex;    // UsualBackColorHex
    std::string textColorHex;    // UsualTextColorHex
    std::string picName;         // UsualPicName
    std::string soundName;       // UsualSoundName
};

// Columns format.
struct ColumnsPage {
    std::string heading;         // coltxt(0): page title and heading line
    std::string leftColumn;      // coltxt(1): completed in place
    std::string rightColumn;     // coltxt(2): completed in place
    std::string linkText;        // coltxt(3)
    std::string linkDestination; // coltxt(4)
    std::string linkType;        // ColumnsLinkCombo text
    std::string style;           // ColumnsStyle
    std::string backColorHex;    // ColumnsBackColorHex
    std::string textColorHex;    // ColumnsTextColorHex
    std::string picName;         // ColumnsPicName
    std::string soundName;       // ColumnsSoundName
};

// Bulleted format.
struct BulletedPage {
    std::string heading;                   // BulletedTxt(0): page title and heading line
    std::array<std::string, 5> paragraphs; // paragraphs[k - 1] is BulletedTxt(k), k = 1..5;
                                           // completed in place
    std::string linkText;                  // BulletedTxt(6)
    std::string linkDestination;           // BulletedTxt(7)
    std::string linkType;                  // BulletedLinkCombo text
    std::string style;                     // BulletedStyle
    std::string backColorHex;              // BulletedBackColorHex
    std::string textColorHex;              // BulletedTextColorHex
    std::string picName;                   // BulletedPicName
    std::string soundName;                 // BulletedSoundName
};

// One linked picture k (1..4) of the Multi-Link format.
struct LinkedPicture {
    std::string destination; // Multitxt(k + 1)
    std::string linkType;    // MultiLinkCombo<k> text (MultiLinkCombo2 may hold typed text)
    std::string picName;     // MultiLink<k>PicName; empty leaves the picture out
    std::string soundName;   // MultiLink<k>SoundName
};

// Multi-Link format.
struct MultiPage {
    std::string heading;                 // Multitxt(0): page title and heading line
    std::string mainText;                // Multitxt(1): completed in place
    std::array<LinkedPicture, 4> linked; // linked[k - 1] is linked picture k
    std::string style;                   // MultiStyle
    std::string backColorHex;            // MultiBackColorHex
    std::string textColorHex;            // MultiTextColorHex
    std::string picName;                 // MultiPicName
    std::string soundName;               // MultiSoundName
};

// ---- The four generators -----------------------------------------------------

// Each makes room for its whole page in the buffer first, through `reserve`
// (std::string::reserve when none is given): when that throws, neither the
// buffer nor the page's texts have changed.
void compileUsual(StandardPage& page, std::string& buffer, ReserveText reserve = nullptr);
void compileColumns(ColumnsPage& page, std::string& buffer, ReserveText reserve = nullptr);
void compileBulleted(BulletedPage& page, std::string& buffer, ReserveText reserve = nullptr);
void compileMulti(MultiPage& page, std::string& buffer, ReserveText reserve = nullptr);

// ---- Shared pieces ------------------------------------------------------------

// <HTML>, <HEAD>, <TITLE>heading</TITLE>, </HEAD>, each with CR LF.
void appendHeadBlock(std::string& buffer, std::string_view heading);

// The background image of a picture style, a file of the program directory
// that the page names by bare name: "classic.gif", "modern.gif" or "cool.gif"
// for "Classic", "Modern" and "Cool" (compared exactly); "" for any other style.
std::string_view styleImage(std::string_view style);

// The BODY line chosen by the style ("Standard", "Classic", "Modern", "Cool",
// compared exactly); any other style writes nothing.
void appendBodyLine(std::string& buffer, std::string_view style, std::string_view backColorHex,
                    std::string_view textColorHex);

// <CENTER><H1>heading</H1></CENTER> + CR LF.
void appendHeadingLine(std::string& buffer, std::string_view heading);

// The centred picture, a link to its sound when it has one; nothing without a
// picture name.
void appendHeadingPictureBlock(std::string& buffer, std::string_view picName,
                               std::string_view soundName);

// Line completion: appends CR LF to a text that does not end with CR LF.
void completeLines(std::string& text);

// Line cutting: the lines of a completed text one by one, each ending with its
// CR LF, without making a list of them. A CR or LF that is not part of a CR LF
// pair stays inside its line. The lines point into `text`. Characters after the
// last CR LF (none in a completed text) are not given.
class LineCutter {
public:
    explicit LineCutter(std::string_view text) : text_(text) {}
    // The next line; empty once every line was given.
    std::string_view next();

private:
    std::string_view text_;
    std::size_t start_ = 0;
};

// <TD> + line + </TD><TR>, with no line break of its own.
void appendTextRow(std::string& buffer, std::string_view line);

// <TD><A HREF="[http://]destination">linkText</A></TD><TR> + CR LF.
void appendLinkRow(std::string& buffer, std::string_view linkType, std::string_view destination,
                   std::string_view linkText);

// </BODY> + CR LF, then </HTML> with no line break.
void appendClosingLines(std::string& buffer);

// ---- Pieces of one format each -----------------------------------------------

// Columns: the heading picture whose sound link opens before the centring.
void appendColumnsPictureBlock(std::string& buffer, std::string_view picName,
                               std::string_view soundName);

// Columns: one table row pairing a left line and a right line around the empty
// spacer cell; an empty view stands for a column that has run out of lines.
void appendColumnsRow(std::string& buffer, std::string_view leftLine, std::string_view rightLine);

// Bulleted: completes one paragraph box and writes it as one list item (no list
// tags when the completed text is 2 characters or fewer).
void appendParagraph(std::string& buffer, std::string& paragraph);

// Multi-Link: the cell of one linked picture; nothing without a picture name.
void appendLinkedPictureCell(std::string& buffer, const LinkedPicture& picture);

} // namespace page
