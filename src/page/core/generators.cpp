/*
 * Builds the HTML of the four page formats by appending fixed mark-up and the page's texts to one
 * shared buffer. Each compile function first sizes its whole page with completed() and
 * totalSize(), makes that room, and only then completes the multi-line boxes in place and writes
 * the page from top to bottom through the shared append pieces. Multi-line texts are walked with
 * LineCutter, which returns views into the completed text, so completeLines has to run before
 * cutting and the text must not change while a cutter reads it.
 */
#include "page/core/generators.h"

#include <algorithm>
#include <initializer_list>

namespace page {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// True only for a text of two or more characters whose last two are CR then LF; "" and a lone "\n"
// both fail, so completion appends CR LF to them.
bool endsWithCrLf(std::string_view text) {
    return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n';
}

void append(std::string& buffer, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        buffer.append(part);
}

std::size_t totalSize(std::initializer_list<std::string_view> texts) {
    std::size_t size = 0;
    for (std::string_view text : texts)
        size += text.size();
    return size;
}

// Room for the fixed mark-up of a page (head block, BODY line, tables, closing
// lines, picture blocks) besides the texts themselves.
constexpr std::size_t kFixedMarkup = 1024;

// The CR LF pairs of `text`: the lines of a completed text, as they are cut.
std::size_t countLines(std::string_view text) {
    std::size_t count = 0;
    // The search starts at 1 because an LF at index 0 has no character before it, which keeps
    // text[i - 1] in range; "a\r\nb\nc\r\n" counts 2, the bare LF after b being no line end.
    for (std::size_t i = text.find('\n', 1); i != std::string_view::npos;
         i = text.find('\n', i + 1))
        if (text[i - 1] == '\r')
            ++count;
    return count;
}

// The size and the number of lines of `text` once completeLines has run.
struct Completed {
    std::size_t size = 0;
    std::size_t lines = 0;
};

// Predicts completeLines without changing the text, so room can be sized before anything is
// touched: "ab" gives size 4 and 1 line, "ab\r\n" the same, "" gives size 2 and 1 line.
Completed completed(std::string_view text) {
    Completed result{text.size(), countLines(text)};
    if (!endsWithCrLf(text)) {
        result.size += kCrLf.size();
        ++result.lines;
    }
    return result;
}

void reserveRoom(std::string& buffer, std::size_t size, ReserveText reserve) {
    // The target is the buffer's current size plus the page, because generators append after
    // whatever the buffer already holds.
    reserveText(reserve, buffer, buffer.size() + size);
}

constexpr std::string_view kListOpen = "<UL><LI ALIGN=\"LEFT\">";
constexpr std::string_view kListClose = "</LI></UL>";
constexpr std::string_view kLineEnd = "<BR>";

} // namespace

// ---- Shared pieces ------------------------------------------------------------

void appendHeadBlock(std::string& buffer, std::string_view heading) {
    // The heading goes in byte for byte, so any mark-up characters in it reach the page as they
    // are.
    append(buffer, {"<HTML>\r\n<HEAD>\r\n<TITLE>", heading, "</TITLE>\r\n</HEAD>\r\n"});
}

std::string_view styleImage(std::string_view style) {
    if (style == "Classic")
        return "classic.gif";
    if (style == "Modern")
        return "modern.gif";
    if (style == "Cool")
        return "cool.gif";
    return {};
}

void appendBodyLine(std::string& buffer, std::string_view style, std::string_view backColorHex,
                    std::string_view textColorHex) {
    // Only "Standard" uses the background colour; the picture styles name an image and the text
    // colour, and an unknown style leaves the page without a BODY line.
    if (style == "Standard") {
        append(buffer,
               {"<BODY BGCOLOR=\"#", backColorHex, "\" TEXT=\"#", textColorHex, "\" >\r\n"});
        return;
    }
    const std::string_view image = styleImage(style);
    if (!image.empty())
        append(buffer, {"<BODY BACKGROUND=\"", image, "\" TEXT=\"#", textColorHex, "\" >\r\n"});
}

void appendHeadingLine(std::string& buffer, std::string_view heading) {
    append(buffer, {"<CENTER><H1>", heading, "</H1></CENTER>\r\n"});
}

void appendHeadingPictureBlock(std::string& buffer, std::string_view picName,
                               std::string_view soundName) {
    if (picName.empty())
        return;
    if (soundName.empty())
        append(buffer, {"<CENTER><IMG SRC=\"", picName, "\" ALIGN=middle></CENTER>\r\n"});
    else
        append(buffer, {"<CENTER><A HREF=\"", soundName, "\"><IMG SRC=\"", picName,
                        "\" ALIGN=middle></A></CENTER>\r\n"});
}

void completeLines(std::string& text) {
    if (!endsWithCrLf(text))
        text.append(kCrLf);
}

std::string_view LineCutter::next() {
    // The search starts at start_ but never below 1, so text_[i - 1] stays valid; an LF without a
    // CR before it is passed over and stays inside the line, so "a\nb\r\n" gives the single line
    // "a\nb\r\n".
    for (std::size_t i = text_.find('\n', std::max<std::size_t>(start_, 1));
         i != std::string_view::npos; i = text_.find('\n', i + 1)) {
        if (text_[i - 1] == '\r') {
            // A line is never empty because it holds at least CR LF, which lets an empty view
            // serve as the end marker.
            const std::string_view line = text_.substr(start_, i + 1 - start_);
            start_ = i + 1;
            return line;
        }
    }
    // Characters after the last CR LF are dropped, and every later call also returns empty because
    // the search starts past the end.
    start_ = text_.size();
    return {};
}

void appendTextRow(std::string& buffer, std::string_view line) {
    append(buffer, {"<TD>", line, "</TD><TR>"});
}

void appendLinkRow(std::string& buffer, std::string_view linkType, std::string_view destination,
                   std::string_view linkText) {
    const std::string_view prefix = linkType == kHttpLinkType ? kHttpLinkType : "";
    append(buffer, {"<TD><A HREF=\"", prefix, destination, "\">", linkText, "</A></TD><TR>\r\n"});
}

void appendClosingLines(std::string& buffer) {
    buffer.append("</BODY>\r\n</HTML>");
}

// ---- Pieces of one format each -----------------------------------------------

void appendColumnsPictureBlock(std::string& buffer, std::string_view picName,
                               std::string_view soundName) {
    if (picName.empty())
        return;
    if (soundName.empty())
        append(buffer, {"<CENTER><IMG SRC=\"", picName, "\" ALIGN=middle></CENTER>\r\n"});
    else
        append(buffer, {"<A HREF=\"", soundName, "\"><CENTER><IMG SRC=\"", picName,
                        "\" ALIGN=middle></A></CENTER>\r\n"});
}

void appendColumnsRow(std::string& buffer, std::string_view leftLine, std::string_view rightLine) {
    // An empty view writes an empty cell, keeping both columns aligned row by row.
    append(buffer, {"<TD>", leftLine, "</TD><TD COLSPAN=25></TD><TD>", rightLine, "</TD><TR>"});
}

void appendParagraph(std::string& buffer, std::string& paragraph) {
    // The paragraph is completed in place first, so an empty box becomes "\r\n" of size 2, gets no
    // list tags and still writes "\r\n<BR>".
    completeLines(paragraph);
    const bool listed = paragraph.size() > 2;
    if (listed)
        buffer.append(kListOpen);
    LineCutter lines(paragraph);
    // The loop stops at the first empty view, which only comes once every line has been given.
    for (std::string_view line = lines.next(); !line.empty(); line = lines.next())
        append(buffer, {line, kLineEnd});
    if (listed)
        buffer.append(kListClose);
}

void appendLinkedPictureCell(std::string& buffer, const LinkedPicture& picture) {
    if (picture.picName.empty())
        return;
    // A destination takes precedence over the sound: the sound link is used only when the
    // destination is empty, and a picture with neither is written bare.
    if (!picture.destination.empty()) {
        const std::string_view prefix = picture.linkType == kHttpLinkType ? kHttpLinkType : "";
        append(buffer, {"<TD><A HREF=\"", prefix, picture.destination, "\"><IMG SRC=\"",
                        picture.picName, "\"></A></TD>"});
    } else if (!picture.soundName.empty()) {
        append(buffer, {"<TD><A HREF=\"", picture.soundName, "\"><IMG SRC=\"", picture.picName,
                        "\"></A></TD>"});
    } else {
        append(buffer, {"<TD><IMG SRC=\"", picture.picName, "\"></TD>"});
    }
}

// ---- The four generators -----------------------------------------------------

// Each generator makes room for its whole page first, then completes the
// boxes' lines and writes the page: when the room cannot be had, nothing has
// changed yet.

void compileUsual(StandardPage& page, std::string& buffer, ReserveText reserve) {
    // Sizing happens before completeLines, so a throwing reserve leaves mainText untouched; the
    // heading counts twice, once for the title and once for the H1 line.
    const Completed main = completed(page.mainText);
    // Each line costs its row mark-up of 13 characters: "a\r\nb" completes to 6 characters in 2
    // lines, so its rows take 6 + 2 * 13 = 32 bytes.
    reserveRoom(buffer,
                kFixedMarkup + 2 * page.heading.size() + main.size +
                    totalSize({page.linkText, page.linkDestination, page.backColorHex,
                               page.textColorHex, page.picName, page.soundName}) +
                    main.lines * std::string_view("<TD></TD><TR>").size(),
                reserve);
    completeLines(page.mainText);

    appendHeadBlock(buffer, page.heading);
    appendBodyLine(buffer, page.style, page.backColorHex, page.textColorHex);
    appendHeadingLine(buffer, page.heading);
    appendHeadingPictureBlock(buffer, page.picName, page.soundName);
    buffer.append("<CENTER><TABLE>");
    LineCutter lines(page.mainText);
    for (std::string_view line = lines.next(); !line.empty(); line = lines.next())
        appendTextRow(buffer, line);
    appendLinkRow(buffer, page.linkType, page.linkDestination, page.linkText);
    buffer.append("</TABLE></CENTER>\r\n");
    appendClosingLines(buffer);
}

void compileColumns(ColumnsPage& page, std::string& buffer, ReserveText reserve) {
    const Completed left = completed(page.leftColumn);
    const Completed right = completed(page.rightColumn);
    // A left column of 3 lines and a right one of 1 give 3 rows, the last two with an empty right
    // cell.
    const std::size_t rows = std::max(left.lines, right.lines);
    reserveRoom(buffer,
                kFixedMarkup + 2 * page.heading.size() + left.size + right.size +
                    totalSize({page.linkText, page.linkDestination, page.backColorHex,
                               page.textColorHex, page.picName, page.soundName}) +
                    rows * std::string_view("<TD></TD><TD COLSPAN=25></TD><TD></TD><TR>").size(),
                reserve);
    completeLines(page.leftColumn);
    completeLines(page.rightColumn);

    appendHeadBlock(buffer, page.heading);
    appendBodyLine(buffer, page.style, page.backColorHex, page.textColorHex);
    // Unlike the Standard format, the picture comes before the heading here.
    appendColumnsPictureBlock(buffer, page.picName, page.soundName);
    appendHeadingLine(buffer, page.heading);
    buffer.append("<CENTER><TABLE border=0>");
    // A column that has run out of lines gives empty cells.
    LineCutter leftLines(page.leftColumn);
    LineCutter rightLines(page.rightColumn);
    for (std::size_t row = 0; row < rows; ++row)
        appendColumnsRow(buffer, leftLines.next(), rightLines.next());
    buffer.append("</TABLE><TABLE>");
    appendLinkRow(buffer, page.linkType, page.linkDestination, page.linkText);
    buffer.append("</TABLE></CENTER>\r\n");
    appendClosingLines(buffer);
}

void compileBulleted(BulletedPage& page, std::string& buffer, ReserveText reserve) {
    // Each paragraph's room is its completed size, one "<BR>" per line and both list tags even
    // when the list is not written, so the sum is never below what appendParagraph writes.
    std::size_t paragraphSize = 0;
    for (const std::string& paragraph : page.paragraphs) {
        const Completed text = completed(paragraph);
        paragraphSize +=
            text.size + text.lines * kLineEnd.size() + kListOpen.size() + kListClose.size();
    }
    // No completion happens here; appendParagraph completes each box while writing, after the room
    // has been made.
    reserveRoom(buffer,
                kFixedMarkup + 2 * page.heading.size() + paragraphSize +
                    totalSize({page.linkText, page.linkDestination, page.backColorHex,
                               page.textColorHex, page.picName, page.soundName}),
                reserve);

    appendHeadBlock(buffer, page.heading);
    appendBodyLine(buffer, page.style, page.backColorHex, page.textColorHex);
    buffer.append("<CENTER><TABLE><TD>\r\n");
    // The picture gets its own cell only when it has a name; the paragraph cell then opens after
    // it.
    if (!page.picName.empty()) {
        appendHeadingPictureBlock(buffer, page.picName, page.soundName);
        buffer.append("</TD><TD>");
    }
    // Paragraphs 1 and 2 sit in the table above the heading, and paragraphs 3 to 5 follow below
    // it.
    appendParagraph(buffer, page.paragraphs[0]);
    appendParagraph(buffer, page.paragraphs[1]);
    buffer.append("</TD><TR></TABLE></CENTER>\r\n");
    appendHeadingLine(buffer, page.heading);
    buffer.append("<CENTER><TABLE><TD>\r\n");
    appendParagraph(buffer, page.paragraphs[2]);
    appendParagraph(buffer, page.paragraphs[3]);
    appendParagraph(buffer, page.paragraphs[4]);
    buffer.append("</TD></TABLE></CENTER>\r\n");
    buffer.append("<CENTER><TABLE>");
    appendLinkRow(buffer, page.linkType, page.linkDestination, page.linkText);
    buffer.append("</TABLE></CENTER>\r\n");
    appendClosingLines(buffer);
}

void compileMulti(MultiPage& page, std::string& buffer, ReserveText reserve) {
    const Completed main = completed(page.mainText);
    std::size_t linkedSize = 0;
    // Each linked picture is sized as if it had the http prefix and a full anchor, which covers
    // every cell form appendLinkedPictureCell can write.
    for (const LinkedPicture& picture : page.linked)
        linkedSize +=
            totalSize({kHttpLinkType, picture.destination, picture.picName, picture.soundName}) +
            std::string_view("<TD><A HREF=\"\"><IMG SRC=\"\"></A></TD>").size();
    // No link row or link text is counted, because this format's links come only from the linked
    // pictures.
    reserveRoom(
        buffer,
        kFixedMarkup + 2 * page.heading.size() + linkedSize + main.size +
            totalSize({page.backColorHex, page.textColorHex, page.picName, page.soundName}) +
            main.lines * std::string_view("<TD></TD><TR>").size(),
        reserve);
    completeLines(page.mainText);

    appendHeadBlock(buffer, page.heading);
    appendBodyLine(buffer, page.style, page.backColorHex, page.textColorHex);
    appendHeadingPictureBlock(buffer, page.picName, page.soundName);
    appendHeadingLine(buffer, page.heading);
    buffer.append("<CENTER><TABLE>");
    LineCutter lines(page.mainText);
    for (std::string_view line = lines.next(); !line.empty(); line = lines.next())
        appendTextRow(buffer, line);
    buffer.append("</TABLE></CENTER>");
    buffer.append("<CENTER><TABLE>");
    // The cells go into one table with no row tags, and a picture without a name writes nothing.
    for (const LinkedPicture& picture : page.linked)
        appendLinkedPictureCell(buffer, picture);
    buffer.append("</TABLE></CENTER>\r\n");
    appendClosingLines(buffer);
}

} // namespace page
