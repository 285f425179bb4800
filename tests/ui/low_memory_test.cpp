// Ordinary work on a machine with little free memory: 60 MB free and no swap,
// as a small machine running a browser has (the free-memory figures come from
// the scripted gauge). What fits is never refused; what cannot fit still is,
// and a refused Open keeps none of the room it made.
#include "platform/dde.h"
#include "publish/browser.h"
#include "shell/settingsfile.h"
#include "support/diskfiles.h"
#include "support/largetext.h"
#include "ui/documents_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <filesystem>
#include <utility>

#include <unistd.h>

using diskfiles::readBytes;

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

const std::string kOpenFailure =
    "An error was generated attempting to load your HTML file.\rConsequently, some data may "
    "have been lost.\rOut of memory.";

// `bytes` of main text in lines of 100 bytes, CR LF included.
std::string mainText(std::size_t bytes) {
    return largetext::lines(bytes, 100);
}

class LowMemory : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        platform.memory.figures = {.available = 60 * kMegabyte, .swapFree = 0, .groupRoom = {}};
        std::filesystem::create_directories(dir + "program");
        shell::setProgramDirectory(dir + "program");
        shell::IniFile = dir + "program/Korvus.ini";
        shell::BrowserPath = "/opt/web/viewer.bin";
    }
    void TearDown() override {
        CloseBrowserConversation();
        shell::setProgramDirectory("");
        shell::IniFile.clear();
        shell::BrowserPath.clear();
    }

    // Lets a box show the whole of a long text.
    static void showWhole(platform::TextBox* box) {
        for (int i = 0; i < 10000 && box->isReadOnly(); ++i)
            QApplication::processEvents();
    }

    // Saves the Standard page with `text` as its main text to `path`, then
    // opens it again from the recent files after New.
    void saveAndOpen(const std::string& text, const std::string& path) {
        window.usualtxt[0]->setText("Heading");
        window.usualtxt[1]->setText(text);
        showWhole(window.usualtxt[1]);
        platform.dialogs.choose(path);
        window.SaveButton_Click();
        platform.messageBoxes.answers = {platform::MbNo};
        window.NewButton_Click();
        platform.messageBoxes.answers = {platform::MbNo};
        window.OpenOldFile(path);
        showWhole(window.usualtxt[1]);
    }

    // The field file of a Standard page whose main text is `size` bytes of
    // nothing the reader gets to (a hole in the file costs no disk).
    std::string largePage(std::size_t size) {
        const std::string page = dir + "large.htm";
        diskfiles::writeBytes(page, "<HTML></HTML>");
        diskfiles::writeBytes(page + ".fld", "usual\r\n*****\r\nLarge\r\n*****\r\n");
        EXPECT_EQ(::truncate((page + ".fld").c_str(), static_cast<off_t>(size)), 0);
        return page;
    }

    platform::SocketDdeClient dde{dir + "dde"};
    platform::ScopedServices ddeGuard{{.dde = &dde}};
};

TEST_F(LowMemory, KeysAndASmallPasteAreTaken) {
    platform::TextBox* box = window.usualtxt[1];
    window.show();
    box->setText("Main text");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_EQ(box->Text(), "Main textx");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "Main text");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Main text"));
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "ain text");
    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789"));
    box->paste();
    EXPECT_EQ(box->Text(), "0123456789ain text");
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(LowMemory, SmallAndTenMegabytePagesAreSavedOpenedAndPreviewed) {
    for (const std::size_t size : {std::size_t{1024}, 10 * kMegabyte}) {
        SCOPED_TRACE(size);
        const std::string text = mainText(size);
        const std::string page = dir + "page" + std::to_string(size) + ".htm";
        saveAndOpen(text, page);
        // The field's last CR LF ends its lines.
        EXPECT_EQ(window.usualtxt[1]->Text(), text.substr(0, text.size() - 2));
        EXPECT_FALSE(window.usualtxt[1]->isReadOnly());
        EXPECT_NE(readBytes(page + ".fld").find("Heading\r\n*****\r\n" + text), std::string::npos);

        window.PreviewButton_Click();
        EXPECT_NE(readBytes(dir + "program/temp/temp.htm").find("Heading"), std::string::npos);
        EXPECT_EQ(platform.messageBoxes.calls.size(), 2u); // New's and Open's questions
        platform.messageBoxes.calls.clear();
    }
}

TEST_F(LowMemory, APageThatCannotFitIsStillRefusedAndLeavesNoRoomBehind) {
    const std::string page = largePage(200 * kMegabyte);
    window.coltxt[1]->setText("Left column\r\n");
    platform.messageBoxes.answers = {platform::MbNo};
    window.OpenOldFile(page);
    ASSERT_EQ(platform.messageBoxes.calls.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.calls[1].title, "Error");
    EXPECT_EQ(platform.messageBoxes.calls[1].text, kOpenFailure);
    EXPECT_EQ(window.coltxt[1]->Text(), "Left column\r\n");
    EXPECT_LT(window.StoreTextBox.Text().capacity(), kMegabyte);
}

// A control group's limit below what the machine has free bounds the work as
// well: a 10 MB page is read, but there is no room left to show it; the room
// the read took goes back.
TEST_F(LowMemory, AGroupLimitBelowTheFreeMemoryIsHonoured) {
    const std::string text = mainText(10 * kMegabyte);
    const std::string page = dir + "page.htm";
    platform.dialogs.choose(page);
    window.usualtxt[1]->setText(text);
    showWhole(window.usualtxt[1]);
    window.SaveButton_Click();
    ASSERT_EQ(messages(), std::vector<std::string>{});
    std::string().swap(window.StoreTextBox.Buffer());

    platform.memory.figures.groupRoom = 25 * kMegabyte;
    platform.messageBoxes.answers = {platform::MbNo};
    window.OpenOldFile(page);
    ASSERT_EQ(platform.messageBoxes.calls.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.calls[1].text, kOpenFailure);
    EXPECT_EQ(window.usualtxt[1]->Text(), "");
    EXPECT_EQ(window.StoreTextBox.Text().capacity(), std::string().capacity());

    // A small page fits below the same limit.
    platform.messageBoxes.calls.clear();
    saveAndOpen("Small\r\n", dir + "small.htm");
    EXPECT_EQ(window.usualtxt[1]->Text(), "Small");
    EXPECT_EQ(platform.messageBoxes.calls.size(), 2u); // New's and Open's questions
}

// Reading an edited text back from its box takes the box's copy of it, two
// bytes a character, and the bytes made from it: three bytes a character of
// ASCII text. An edited 10 MB text is read (and saved) with 40 MB free, and
// is refused where those 30 MB are not there, with nothing written.
TEST_F(LowMemory, AnEditedTextIsReadBackWhereItFits) {
    platform::TextBox* box = window.usualtxt[1];
    window.show();
    box->setText(mainText(10 * kMegabyte));
    showWhole(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (const auto& [free, saved] : {std::pair{40 * kMegabyte, true}, {28 * kMegabyte, false}}) {
        SCOPED_TRACE(free);
        QTest::keyClick(box, Qt::Key_X); // a read clears the edit
        platform.memory.figures.available = free;
        platform.messageBoxes.calls.clear();
        const std::string page = dir + "page" + std::to_string(free) + ".htm";
        platform.dialogs.choose(page);
        window.SaveButton_Click();
        if (saved) {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_NE(readBytes(page + ".fld").find("x\r\n*****\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{"Error|Out of memory.|0"});
            EXPECT_FALSE(std::filesystem::exists(page));
            EXPECT_FALSE(std::filesystem::exists(page + ".fld"));
        }
    }
}

// The free memory less what the page buffer holds: the room a Save makes for
// its page is no longer free for what the Save does next.
class LessThePageBuffer : public platform::MemoryGauge {
public:
    LessThePageBuffer(const page::PageBuffer& buffer, std::size_t free)
        : buffer_(buffer), free_(free) {}
    platform::FreeMemory freeMemory() override {
        const std::size_t held = buffer_.Capacity();
        return {.available = free_ > held ? free_ - held : 0, .swapFree = 0, .groupRoom = {}};
    }

private:
    const page::PageBuffer& buffer_;
    std::size_t free_;
};

// A Save that has made room for its page and then finds none for the rest
// (the 4 MB link's line end) is refused, and gives back the room it made.
TEST_F(LowMemory, ARefusedSaveKeepsNoRoomItMade) {
    LessThePageBuffer memory(window.StoreTextBox, 8 * kMegabyte);
    const platform::ScopedServices guard{{.memory = &memory}};
    window.usualtxt[1]->setText("Main text");
    window.usualtxt[2]->setText(std::string(4 * kMegabyte, 'l'));
    const std::size_t capacity = window.StoreTextBox.Capacity();
    platform.dialogs.choose(dir + "page.htm");
    window.SaveButton_Click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Error|Out of memory.|0"});
    EXPECT_FALSE(std::filesystem::exists(dir + "page.htm"));
    EXPECT_EQ(window.usualtxt[2]->Text(), std::string(4 * kMegabyte, 'l'));
    EXPECT_LE(window.StoreTextBox.Capacity(), capacity);
}

} // namespace
