// Reading a field file into the editor: what each failure has applied when its
// message shows, and files that are large, binary or hold NUL bytes.
#include "documents/core/fieldfile.h"
#include "page/store.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QElapsedTimer>

#include <array>
#include <optional>
#include <random>

using diskfiles::readBytes;
using diskfiles::writeBytes;
using docs_test::writePicture;

namespace {

// The format keyword line and the separator line that closes it. Every line in a field file, the
// separator included, ends in CR LF.
const std::string kHeader = "usual\r\n*****\r\n";
// The four Standard fields in box order, each closed by a separator line. kFieldsOnly expects them
// back in boxes 0 to 3.
const std::string kFields = "Head\r\n*****\r\nmain\r\n*****\r\nlink\r\n*****\r\ndest\r\n*****\r\n";
// Builds the ten value lines that follow the fields: picture path and name, sound path and name,
// text and background hex, the two colour numbers with their leading space, the link type and the
// style. A row passes one different colour or link type to make exactly that value fail.
std::string values(const std::string& textColour = " 65280",
                   const std::string& backColour = " 3153936",
                   const std::string& linkType = "file") {
    // The hex lines read red first, while the numbers hold red in the low byte. So hex 102030 goes
    // with 3153936, which is 0x302010, and hex 00FF00 goes with 65280.
    return "/p/pic.jpg\r\npic.jpg\r\n/s/snd.wav\r\nsnd.wav\r\n00FF00\r\n102030\r\n" + textColour +
           "\r\n" + backColour + "\r\n" + linkType + "\r\nCool\r\n";
}

// A literal's bytes, NUL bytes included.
template <std::size_t N> std::string bytesOf(const char (&literal)[N]) {
    // N - 1 drops the literal's terminating NUL. Building from pointer and length keeps the
    // embedded NUL bytes that a plain char pointer would stop at.
    return std::string(literal, N - 1);
}

// Every error text is this start, then the row's description, then a full stop, as the table loop
// checks. The two lines end in CR alone, not CR LF.
const std::string kMessageStart = "An error was generated attempting to load your HTML file.\r"
                                  "Consequently, some data may have been lost.\r";

// The Standard format's state after a read.
struct Applied {
    std::array<std::string, 4> boxes{};
    std::array<std::string, 6>
        strings{}; // PicPath, PicName, SoundPath, SoundName, TextHex, BackHex
    std::int32_t textColour = 0;
    std::int32_t backColour = 12566463;
    std::string linkType = "http://";
    std::string style = "Standard";
    bool editorPainted = false; // colours, style button and picture applied
};

// For rows that fail before the first field is read.
const Applied kNothing{};
// Boxes filled and nothing after them. Rows that get into the values start from these boxes and
// add strings.
const Applied kFieldsOnly{.boxes = {"Head", "main", "link", "dest"}};
const std::array<std::string, 6> kAllStrings = {"/p/pic.jpg", "pic.jpg", "/s/snd.wav",
                                                "snd.wav",    "00FF00",  "102030"};

struct Row {
    const char* name;
    std::optional<std::string> file; // none: no field file at all
    Applied applied;
    std::string description; // the third line of the message; "" for none
};

// Supplies dir, window and platform. The table test builds its own window per row instead of using
// the fixture's.
class ReadFieldFile : public docs_test::DocumentsTest {};

// The rows show the order in which a read applies things: boxes, the six strings, link type and
// style, text colour, then background colour. The editor is painted only when all of these
// succeeded. So an unknown link type leaves link and style at their defaults, while an overflowing
// text colour already has them set.
TEST_F(ReadFieldFile, EachFailureStopsWithOneMessageAndKeepsWhatWasApplied) {
    // The picture that the complete row's name pic.jpg refers to, placed beside the page. A
    // painted editor must show its 24 by 16 size.
    writePicture(dir + "pic.jpg", 24, 16);
    // A field cut off by the end of the file still reaches its box with what was read, here a
    // leading CR LF and both lines. Later boxes stay empty. A separator straight after a separator
    // fails with a different error and leaves that box empty.
    const Row table[] = {
        {"complete",
         kHeader + kFields + values(),
         {.boxes = kFieldsOnly.boxes,
          .strings = kAllStrings,
          .textColour = 65280,
          .backColour = 3153936,
          .linkType = "file",
          .style = "Cool",
          .editorPainted = true},
         ""},
        {"no field file", std::nullopt, kNothing, "No such file or directory"},
        {"one line", "usual\r\n", kNothing, "Input past end of file"},
        {"ends inside a field",
         kHeader + "Head\r\n*****\r\nline1\r\nline2",
         {.boxes = {"Head", "\r\nline1\r\nline2", "", ""}},
         "Input past end of file"},
        {"ends where a field begins",
         kHeader + "Head\r\n*****\r\n",
         {.boxes = {"Head", "", "", ""}},
         "Input past end of file"},
        {"ends among the values",
         kHeader + kFields + "/p/pic.jpg\r\npic.jpg\r\n/s/snd.wav",
         {.boxes = kFieldsOnly.boxes, .strings = {"/p/pic.jpg", "pic.jpg", "/s/snd.wav"}},
         "Input past end of file"},
        {"unknown link type",
         kHeader + kFields + values(" 65280", " 3153936", "ftp://"),
         {.boxes = kFieldsOnly.boxes, .strings = kAllStrings},
         "Invalid property value"},
        {"field without a line",
         kHeader + "Head\r\n*****\r\n*****\r\n" + values(),
         {.boxes = {"Head", "", "", ""}},
         "Invalid procedure call or argument"},
        {"text colour out of range",
         kHeader + kFields + values(" 99999999999"),
         {.boxes = kFieldsOnly.boxes, .strings = kAllStrings, .linkType = "file", .style = "Cool"},
         "Overflow"},
        {"background colour out of range",
         kHeader + kFields + values(" 65280", "-2147483649"),
         {.boxes = kFieldsOnly.boxes,
          .strings = kAllStrings,
          .textColour = 65280,
          .linkType = "file",
          .style = "Cool"},
         "Overflow"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        const std::string page = dir + "page.htm";
        // All rows share one page path, so the previous row's file is removed first. Otherwise the
        // row without a file would read the last row's file.
        QFile::remove(docs_test::qt(page + ".fld"));
        if (row.file)
            writeBytes(page + ".fld", *row.file);
        // A fresh fake and window for each row keep one row's message count and window state from
        // reaching the next.
        fakes::Platform fresh;
        frmMain w;
        w.Form_Load();
        w.openFields(documents::FieldFormat::Usual, page);

        if (row.description.empty()) {
            EXPECT_TRUE(fresh.messageBoxes.calls.empty());
        } else {
            // Asserted, not expected, so the checks below never index an empty call list.
            ASSERT_EQ(fresh.messageBoxes.calls.size(), 1u);
            EXPECT_EQ(fresh.messageBoxes.calls[0].title, "Error");
            EXPECT_EQ(fresh.messageBoxes.calls[0].style, platform::MbOkOnly);
            EXPECT_EQ(fresh.messageBoxes.calls[0].text, kMessageStart + row.description + ".");
        }
        const Applied& a = row.applied;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w.usualtxt[i]->Text(), a.boxes[i]) << "box " << i;
        EXPECT_EQ(w.UsualPicPath, a.strings[0]);
        EXPECT_EQ(w.UsualPicName, a.strings[1]);
        EXPECT_EQ(w.UsualSoundPath, a.strings[2]);
        EXPECT_EQ(w.UsualSoundName, a.strings[3]);
        EXPECT_EQ(w.UsualTextColorHex, a.strings[4]);
        // Applied leaves the background hex empty for the default, but a fresh window holds BFBFBF
        // there.
        EXPECT_EQ(w.UsualBackColorHex, a.strings[5].empty() ? "BFBFBF" : a.strings[5]);
        EXPECT_EQ(w.UsualTextColor, a.textColour);
        EXPECT_EQ(w.UsualBackColor, a.backColour);
        EXPECT_EQ(w.UsualLinkCombo->Text(), a.linkType);
        EXPECT_EQ(w.UsualStyle, a.style);
        EXPECT_EQ(w.RadioCool->value(), a.editorPainted);
        // Painting gives the editor the background colour and the main box the text colour.
        // Unpainted, they keep 12566463 and 0.
        EXPECT_EQ(w.usual->backColor(), a.editorPainted ? 3153936 : 12566463);
        EXPECT_EQ(w.usualtxt[1]->foreColor(), a.editorPainted ? 65280 : 0);
        // Unpainted, the picture box keeps the stored placeholder picture.
        EXPECT_EQ(w.UsualPic->picture().size(),
                  a.editorPainted ? QSize(24, 16)
                                  : store::instance().picture("ClickUsualPic").size());
    }
}

// A picture whose copy beside the page is missing: everything else is applied,
// the message names it, and in Multi-Link the pictures after it stay placeholders.
TEST_F(ReadFieldFile, MissingPictureCopyStopsThePicturesAfterIt) {
    // l2.jpg is never written, so the second linked picture is the missing one.
    writePicture(dir + "h.jpg", 30, 12);
    writePicture(dir + "l1.jpg", 14, 10);
    writePicture(dir + "l3.jpg", 16, 10);
    // Six fields, then the picture path and name pairs: the heading, link slots 1 to 3, and an
    // empty slot 4 that ends on the next line.
    std::string file = "multi\r\n*****\r\nM\r\n*****\r\ntext\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n"
                       "\r\n*****\r\n\r\n*****\r\n"
                       "/x/h.jpg\r\nh.jpg\r\n/x/l1.jpg\r\nl1.jpg\r\n/x/l2.jpg\r\nl2.jpg\r\n"
                       "/x/l3.jpg\r\nl3.jpg\r\n\r\n\r\n";
    // Eight empty lines: the path and name of each of the four link sounds.
    for (int i = 0; i < 8; ++i)
        file += "\r\n";
    // An empty text hex, then a background hex of BFBFBF with 255 as its number. The editor gets
    // 255, so the number, not the hex, sets the colour.
    file += "\r\nBFBFBF\r\n 0\r\n 255\r\nhttp://\r\nhttp://\r\nhttp://\r\nhttp://\r\nModern\r\n";
    writeBytes(dir + "m.htm.fld", file);
    window.RadioMulti->setValue(true);
    window.openFields(documents::FieldFormat::Multi, dir + "m.htm");

    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    // The message names the file in the page's folder, not the /x/ path the field file stores.
    EXPECT_EQ(platform.messageBoxes.calls[0].text,
              kMessageStart + "The picture " + dir + "l2.jpg cannot be loaded.");
    EXPECT_EQ(window.Multitxt[1]->Text(), "text");
    EXPECT_EQ(window.MultiBackColor, 255);
    EXPECT_EQ(window.Multi->backColor(), 255);
    EXPECT_TRUE(window.RadioModern->value());
    EXPECT_EQ(window.MultiPic->picture().size(), QSize(30, 12));
    EXPECT_EQ(window.MultiPicLink1->picture().size(), QSize(14, 10));
    const QSize placeholder = store::instance().picture("ClickMultiPicLink").size();
    // Slot 3's file exists, yet it stays a placeholder because loading stopped at slot 2. Its name
    // is still stored.
    EXPECT_EQ(window.MultiPicLink2->picture().size(), placeholder);
    EXPECT_EQ(window.MultiPicLink3->picture().size(), placeholder);
    EXPECT_EQ(window.MultiLink3PicName, "l3.jpg");
}

// In Multi-Link a slot without a picture keeps its placeholder, and the slots
// after it are still shown.
TEST_F(ReadFieldFile, MultiLinkShowsThePicturesAfterAnEmptySlot) {
    writePicture(dir + "l2.jpg", 14, 10);
    std::string file = "multi\r\n*****\r\nM\r\n*****\r\ntext\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n"
                       "\r\n*****\r\n\r\n*****\r\n"
                       "\r\n\r\n\r\n\r\n/x/l2.jpg\r\nl2.jpg\r\n\r\n\r\n\r\n\r\n";
    for (int i = 0; i < 8; ++i)
        file += "\r\n";
    file += "\r\nBFBFBF\r\n 0\r\n 255\r\nhttp://\r\nhttp://\r\nhttp://\r\nhttp://\r\nStandard\r\n";
    writeBytes(dir + "m.htm.fld", file);
    window.RadioMulti->setValue(true);
    window.openFields(documents::FieldFormat::Multi, dir + "m.htm");

    // An empty slot is not a failure, so no message is shown.
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    const QSize heading = store::instance().picture("ClickMultiPic").size();
    const QSize linked = store::instance().picture("ClickMultiPicLink").size();
    EXPECT_EQ(window.MultiPic->picture().size(), heading);
    EXPECT_EQ(window.MultiPicLink1->picture().size(), linked);
    EXPECT_EQ(window.MultiPicLink2->picture().size(), QSize(14, 10));
    EXPECT_EQ(window.MultiPicLink3->picture().size(), linked);
}

// Whatever a file holds, opening it ends: no crash, no hang, at most one message.
TEST_F(ReadFieldFile, LargeBinaryAndNulFilesOpenWithoutCrashOrHang) {
    // A fixed seed makes the random megabyte the same on every run.
    std::mt19937 random(20240611);
    // 1 << 20 bytes. The & 0xFF below keeps the low byte of each 32-bit draw.
    std::string binary(1 << 20, '\0');
    for (char& c : binary)
        c = static_cast<char>(random() & 0xFF);
    const std::string tenMegabytes(10 * 1024 * 1024, 'x');
    std::string manyLines;
    // 500000 lines of 14 bytes make up the 7,000,000-byte main text.
    for (int i = 0; i < 500000; ++i)
        manyLines += "line of text\r\n";

    // The files range from pure noise to a well-formed page with one huge field. NUL bytes sit
    // inside fields and in a last field that no separator closes.
    const std::pair<const char*, std::string> files[] = {
        {"binary", binary},
        {"binary after a keyword", "usual\r\n" + binary},
        {"one 10 MB line", tenMegabytes},
        {"a 10 MB field", kHeader + tenMegabytes},
        {"a complete page with a 7 MB main text",
         kHeader + "Head\r\n*****\r\n" + manyLines + "*****\r\n\r\n*****\r\n\r\n*****\r\n" +
             "\r\n\r\n\r\n\r\n\r\nBFBFBF\r\n 0\r\n 12566463\r\nhttp://\r\nStandard\r\n"},
        {"NUL bytes everywhere", bytesOf("usual\r\n*****\r\nA\0B\r\n*****\r\n\0\r\n*****")},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        writeBytes(dir + "big.htm.fld", bytes);
        fakes::Platform fresh;
        frmMain w;
        w.Form_Load();
        QElapsedTimer timer;
        timer.start();
        // No answers the question OpenOldFile asks before it reads.
        fresh.messageBoxes.answers = {platform::MbNo};
        w.OpenOldFile(dir + "big.htm");
        // At most ten seconds for each file.
        EXPECT_LT(timer.elapsed(), 10000);
        // At most the question plus one error message.
        EXPECT_LE(fresh.messageBoxes.calls.size(), 2u);
        // Even a file that fails to read is listed first among the recent files.
        EXPECT_EQ(w.FileDisplayCombo->List(0), dir + "big.htm");
    }
}

// Whatever Save writes, Open reads: a page whose main text is larger than any
// bound a reader might set opens again with every byte.
TEST_F(ReadFieldFile, PageOverSixtyFourMegabytesThatSaveWroteOpensAgain) {
    std::string mainText;
    // Reserved once so the loop never regrows a 65 MiB string.
    mainText.reserve(65 * 1024 * 1024 + 100);
    // Each line is 98 'm' plus CR LF, 100 bytes. Adding lines until the text reaches 65 MiB
    // (68,157,440 bytes) takes 681,575 lines, 68,157,500 bytes.
    const std::string line = std::string(98, 'm') + "\r\n";
    while (mainText.size() < 65 * 1024 * 1024)
        mainText += line;
    // Ending without CR LF keeps the text exact on reading, since a final CR LF is not kept.
    mainText += "last line";
    window.usualtxt[0]->setText("Large");
    window.usualtxt[1]->setText(mainText);
    // The fake save dialog returns this path.
    platform.dialogs.choose(dir + "large.htm");
    window.SaveButton_Click();
    ASSERT_TRUE(platform.messageBoxes.calls.empty());
    // Confirms the saved file really passes 64 MiB before it is read back.
    ASSERT_GT(QFileInfo(docs_test::qt(dir + "large.htm.fld")).size(), 64LL * 1024 * 1024);

    fakes::Platform fresh;
    frmMain w;
    w.Form_Load();
    fresh.messageBoxes.answers = {platform::MbNo};
    w.OpenOldFile(dir + "large.htm");
    EXPECT_EQ(fresh.messageBoxes.calls.size(), 1u); // only the question whether to save
    EXPECT_EQ(w.usualtxt[0]->Text(), "Large");
    // EXPECT_TRUE on == keeps a failure from printing both 65 MiB texts.
    EXPECT_TRUE(w.usualtxt[1]->Text() == mainText);
    EXPECT_EQ(w.UsualStyle, "Standard");
}

// Bytes that are not text, NUL included, come back into the boxes unchanged.
TEST_F(ReadFieldFile, NulAndInvalidUtf8BytesReachTheBoxesUnchanged) {
    // A NUL, two bytes that never occur in UTF-8, and a valid two-byte sequence. bytesOf keeps the
    // NUL.
    const std::string heading = bytesOf("N\0L \xFF\xFE caf\xC3\xA9");
    // Heading, main and two empty fields, then ten values that are empty except for the background
    // hex, both numbers, the link type and the style.
    writeBytes(dir + "nul.htm.fld", kHeader + heading +
                                        "\r\n*****\r\nmain\r\n*****\r\n\r\n*****\r\n" +
                                        "\r\n*****\r\n\r\n\r\n\r\n\r\n\r\nBFBFBF\r\n 0\r\n"
                                        " 12566463\r\nhttp://\r\nStandard\r\n");
    window.openFields(documents::FieldFormat::Usual, dir + "nul.htm");
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_EQ(window.usualtxt[0]->Text(), heading);

    platform.dialogs.choose(dir + "nul2.htm");
    window.SaveButton_Click();
    // Saving again puts the same bytes right after the header, so neither reading nor writing
    // converted them.
    EXPECT_EQ(readBytes(dir + "nul2.htm.fld").substr(kHeader.size(), heading.size()), heading);
}

} // namespace
