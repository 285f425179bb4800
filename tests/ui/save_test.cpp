// The Save command: the page, its field file and the copies beside it, the
// dialog, the sound, the recent files, and files that cannot be written.
#include "platform/controls/checkbox.h"
#include "platform/controls/textbox.h"
#include "shell/forms.h"
#include "shell/optionsb.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QDir>
#include <QTest>

#include <functional>

#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

using diskfiles::readBytes;
using diskfiles::writeBytes;
using docs_test::exists;
using docs_test::rows;
using docs_test::writePicture;

namespace {

class Save : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(docs_test::qt(dir + "web")));
    }
    // Runs Save with the dialog answering `path`.
    void saveAs(const std::string& path) {
        platform.dialogs.choose(path);
        window.SaveButton_Click();
    }
    // Files in the page folder, sorted.
    std::vector<std::string> pageFolder() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(docs_test::qt(dir + "web"))
                 .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }
};

// The Standard page of the field file's worked example: heading My Page, two
// lines of main text, link Home to index.htm of type "file", a heading picture
// without a sound, no text colour, background BFBFBF, Standard style.
void fillWorkedExample(frmMain& w) {
    w.usualtxt[0]->setText("My Page");
    w.usualtxt[1]->setText("first line of the main text\r\nsecond line of the main text");
    w.usualtxt[2]->setText("Home");
    w.usualtxt[3]->setText("index.htm");
    w.UsualLinkCombo->setText("file");
    w.UsualPicPath = "C:\\PICS\\LOGO.GIF";
    w.UsualPicName = "LOGO.GIF";
}

const std::string kWorkedExamplePage = "<HTML>\r\n"
                                       "<HEAD>\r\n"
                                       "<TITLE>My Page</TITLE>\r\n"
                                       "</HEAD>\r\n"
                                       "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >\r\n"
                                       "<CENTER><H1>My Page</H1></CENTER>\r\n"
                                       "<CENTER><IMG SRC=\"LOGO.GIF\" ALIGN=middle></CENTER>\r\n"
                                       "<CENTER><TABLE><TD>first line of the main text\r\n"
                                       "</TD><TR><TD>second line of the main text\r\n"
                                       "</TD><TR><TD><A HREF=\"index.htm\">Home</A></TD><TR>\r\n"
                                       "</TABLE></CENTER>\r\n"
                                       "</BODY>\r\n"
                                       "</HTML>";

const std::string kWorkedExampleFields = "usual\r\n"
                                         "*****\r\n"
                                         "My Page\r\n"
                                         "*****\r\n"
                                         "first line of the main text\r\n"
                                         "second line of the main text\r\n"
                                         "*****\r\n"
                                         "Home\r\n"
                                         "*****\r\n"
                                         "index.htm\r\n"
                                         "*****\r\n"
                                         "C:\\PICS\\LOGO.GIF\r\n"
                                         "LOGO.GIF\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "\r\n"
                                         "BFBFBF\r\n"
                                         " 0\r\n"
                                         " 12566463\r\n"
                                         "file\r\n"
                                         "Standard\r\n";

TEST_F(Save, WorkedExampleWritesPageAndFieldFileByteForByte) {
    fillWorkedExample(window);
    const std::string page = dir + "web/index.htm";
    saveAs(page);

    EXPECT_EQ(readBytes(page), kWorkedExamplePage);
    EXPECT_EQ(readBytes(page + ".fld"), kWorkedExampleFields);

    ASSERT_EQ(platform.dialogs.requests.size(), 1u);
    const platform::DialogRequest& request = platform.dialogs.requests[0];
    EXPECT_EQ(request.kind, platform::DialogKind::Save);
    EXPECT_EQ(request.flags, 0x406);
    EXPECT_EQ(request.title, "Save Your Work.");
    EXPECT_EQ(request.filter, "(HTM) *.htm| *.htm|(HTML) *.html| *.html");
    EXPECT_EQ(request.fileName, "");

    const std::vector<std::string> sound = {
        "open " + docs_test::programDir() + "Burp.wav WaveAudio", "play", "close"};
    EXPECT_EQ(platform.sounds.log, sound);
    EXPECT_TRUE(platform.messageBoxes.calls.empty());

    EXPECT_EQ(window.SaveFileName, page);
    EXPECT_EQ(window.UsualFileName, page);
    EXPECT_EQ(window.FileNameText->Text(), page);
    EXPECT_EQ(rows(window.FileDisplayCombo), (std::vector<std::string>{page, "", "", ""}));
    EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
    EXPECT_FALSE(window.IgnoreComboClick);
    EXPECT_EQ(window.StoreTextBox.Text(), kWorkedExampleFields);

    // The multi-line boxes keep their CR LF, the single-line ones do not.
    EXPECT_EQ(window.usualtxt[0]->Text(), "My Page\r\n");
    EXPECT_EQ(window.usualtxt[1]->Text(),
              "first line of the main text\r\nsecond line of the main text\r\n");
    EXPECT_EQ(window.usualtxt[2]->Text(), "Home");
    EXPECT_EQ(window.usualtxt[3]->Text(), "index.htm");
}

TEST_F(Save, CopiesTheSlotFilesAndTheStyleImageNextToThePage) {
    const std::string modern = docs_test::styleImageInProgramDir("modern.gif");
    QDir().mkpath(docs_test::qt(dir + "art"));
    QDir().mkpath(docs_test::qt(dir + "snd"));
    writePicture(dir + "art/logo.gif", 30, 20);
    writeBytes(dir + "snd/hi.wav", "RIFF sound");
    window.UsualPicPath = dir + "art/logo.gif";
    window.UsualPicName = "logo.gif";
    window.UsualSoundPath = dir + "snd/hi.wav";
    window.UsualSoundName = "hi.wav";
    window.RadioModern->setValue(true);

    saveAs(dir + "web/page.htm");

    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"hi.wav", "logo.gif", "modern.gif",
                                                      "page.htm", "page.htm.fld"}));
    EXPECT_EQ(readBytes(dir + "web/logo.gif"), readBytes(dir + "art/logo.gif"));
    EXPECT_EQ(readBytes(dir + "web/hi.wav"), "RIFF sound");
    EXPECT_EQ(readBytes(dir + "web/modern.gif"), readBytes(modern));
    EXPECT_EQ(rows(window.FileDisplayCombo)[0], dir + "web/page.htm");
}

// A picture whose name is 252 bytes, which leaves no room in the folder for a
// temporary name made of it and seven bytes more, is copied beside the page,
// and copied anew, with its new bytes, when the page is saved again after the
// picture changed.
TEST_F(Save, APictureWithA252ByteNameIsCopiedAnewOnEachSave) {
    const std::string name = std::string(248, 'p') + ".jpg";
    ASSERT_TRUE(QDir().mkpath(docs_test::qt(dir + "art")));
    const std::string picture = dir + "art/" + name;
    window.UsualPicPath = picture;
    window.UsualPicName = name;
    for (const std::string bytes : {"the first picture", "the second picture, a longer one"}) {
        SCOPED_TRACE(bytes);
        writeBytes(picture, bytes);
        saveAs(dir + "web/page.htm");
        EXPECT_EQ(readBytes(dir + "web/" + name), bytes);
        EXPECT_EQ(pageFolder(), (std::vector<std::string>{"page.htm", "page.htm.fld", name}));
        EXPECT_TRUE(platform.messageBoxes.calls.empty());
    }
}

// Multi-Link copies its five pictures, then the five sounds; two pictures of
// the same bare name leave the later slot's file.
TEST_F(Save, MultiLinkCopiesEverySlotAndTheLaterOfTwoSameNamesWins) {
    for (const char* folder : {"a", "b", "s"})
        QDir().mkpath(docs_test::qt(dir + folder));
    writeBytes(dir + "a/p.jpg", "first");
    writeBytes(dir + "b/p.jpg", "second");
    writeBytes(dir + "s/head.wav", "heading sound");
    writeBytes(dir + "s/four.wav", "fourth sound");
    window.RadioMulti->setValue(true);
    window.MultiLink1PicPath = dir + "a/p.jpg";
    window.MultiLink1PicName = "p.jpg";
    window.MultiLink3PicPath = dir + "b/p.jpg";
    window.MultiLink3PicName = "p.jpg";
    window.MultiSoundPath = dir + "s/head.wav";
    window.MultiSoundName = "head.wav";
    window.MultiLink4SoundPath = dir + "s/four.wav";
    window.MultiLink4SoundName = "four.wav";

    saveAs(dir + "web/multi.htm");

    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"four.wav", "head.wav", "multi.htm",
                                                      "multi.htm.fld", "p.jpg"}));
    EXPECT_EQ(readBytes(dir + "web/p.jpg"), "second");
    EXPECT_EQ(window.MultiFileName, dir + "web/multi.htm");
    EXPECT_EQ(window.UsualFileName, "");
}

TEST_F(Save, WithSoundsTurnedOffNoSoundCommandIsGivenAtAll) {
    window.OptionsWindow = &shell::OptionsForm();
    window.OptionsWindow->SoundsCheck->setValue(1);
    saveAs(dir + "web/quiet.htm");
    platform.dialogs.cancel();
    window.SaveButton_Click();
    window.OptionsWindow->SoundsCheck->setValue(0);
    EXPECT_TRUE(platform.sounds.log.empty());
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"quiet.htm", "quiet.htm.fld"}));
}

TEST_F(Save, StandardStyleWithoutFilesCopiesNothing) {
    saveAs(dir + "web/plain.htm");
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"plain.htm", "plain.htm.fld"}));
}

TEST_F(Save, NameWithoutExtensionIsWrittenAsTyped) {
    window.usualtxt[0]->setText("Bare");
    saveAs(dir + "web/bare");
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"bare", "bare.fld"}));
    EXPECT_EQ(readBytes(dir + "web/bare.fld").substr(0, 22), "usual\r\n*****\r\nBare\r\n**");
}

TEST_F(Save, PictureAlreadyInThePagesDirectoryStaysUnchanged) {
    writePicture(dir + "web/here.jpg", 12, 10);
    const std::string before = readBytes(dir + "web/here.jpg");
    window.UsualPicPath = dir + "web/here.jpg";
    window.UsualPicName = "here.jpg";
    saveAs(dir + "web/page.htm");
    EXPECT_EQ(readBytes(dir + "web/here.jpg"), before);
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
}

TEST_F(Save, CancelWritesNothingButTheGeneratorHasCompletedTheText) {
    window.FillFileDisplayCombo(dir + "old.htm");
    window.UsualFileName = dir + "old.htm";
    window.DisplayUsualFileName();
    window.usualtxt[1]->setText("text");
    platform.dialogs.cancel();
    window.SaveButton_Click();

    EXPECT_EQ(pageFolder(), std::vector<std::string>{});
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{dir + "old.htm", "", "", ""}));
    EXPECT_EQ(window.UsualFileName, dir + "old.htm");
    EXPECT_EQ(window.FileNameText->Text(), dir + "old.htm");
    EXPECT_EQ(window.SaveFileName, "");
    EXPECT_EQ(window.usualtxt[1]->Text(), "text\r\n");
    EXPECT_EQ(window.usualtxt[0]->Text(), "");
    EXPECT_EQ(platform.sounds.log.size(), 3u);
    EXPECT_EQ(platform.sounds.log.back(), "close");
}

TEST_F(Save, SavingTwiceGivesTheSameFieldFileAndKeepsTheSingleLineBoxes) {
    fillWorkedExample(window);
    window.usualtxt[2]->setText("Home\r\n"); // a single-line box that already ends with CR LF
    saveAs(dir + "web/twice.htm");
    const std::string first = readBytes(dir + "web/twice.htm.fld");
    EXPECT_EQ(window.usualtxt[2]->Text(), "Home");
    saveAs(dir + "web/twice.htm");
    EXPECT_EQ(readBytes(dir + "web/twice.htm.fld"), first);
    EXPECT_EQ(window.usualtxt[2]->Text(), "Home");
    EXPECT_EQ(window.usualtxt[3]->Text(), "index.htm");
}

// The page that cannot be written is named in a message, and nothing claims
// it was saved: no recent file, no file name, no field file.
TEST_F(Save, PageThatCannotBeWrittenIsReportedAndNotClaimedAsSaved) {
    QDir().mkpath(docs_test::qt(dir + "web/taken.htm"));
    const std::string cases[] = {
        dir + "missing/page.htm", // no such folder
        dir + "web/taken.htm",    // a folder of that name
    };
    for (const std::string& page : cases) {
        platform.messageBoxes.calls.clear();
        platform.sounds.log.clear();
        saveAs(page);
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u) << page;
        const fakes::MessageCall& call = platform.messageBoxes.calls[0];
        EXPECT_EQ(call.title, "File Not Saved");
        EXPECT_EQ(call.style, platform::MbOkOnly | platform::MbExclamation);
        const std::string start = "The file " + page + " was not saved.\r";
        EXPECT_EQ(call.text.substr(0, start.size()), start);
        EXPECT_GT(call.text.size(), start.size() + 1) << "the reason is missing";
        EXPECT_EQ(call.text.back(), '.');

        EXPECT_FALSE(exists(page + ".fld")) << page;
        EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
        EXPECT_EQ(window.OldFiles, (std::array<std::string, 4>{}));
        EXPECT_EQ(window.UsualFileName, "");
        EXPECT_EQ(window.FileNameText->Text(), "");
        EXPECT_EQ(platform.sounds.log.back(), "close");
    }
}

// A field file that cannot be made ready (here a folder stands in its place)
// leaves the page as it was, over an old page and under a new name alike: the
// message names the field file and its reason, and nothing claims the page
// was saved.
TEST_F(Save, FieldFileThatCannotBeWrittenLeavesThePageAsItWas) {
    fillWorkedExample(window);
    for (const bool oldPage : {true, false}) {
        SCOPED_TRACE(oldPage ? "over an old page" : "a new name");
        const std::string page = dir + (oldPage ? "web/old.htm" : "web/new.htm");
        if (oldPage)
            writeBytes(page, "old page");
        QDir().mkpath(docs_test::qt(page + ".fld"));
        writeBytes(page + ".fld/inside", "kept");
        platform.messageBoxes.calls.clear();
        saveAs(page);

        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        EXPECT_EQ(platform.messageBoxes.calls[0].title, "File Not Saved");
        EXPECT_EQ(
            platform.messageBoxes.calls[0].text,
            "The file " + page + ".fld was not saved.\rIs a directory.\r" +
                (oldPage ? "The page was left as it was." : "The page was not written either."));

        EXPECT_EQ(exists(page), oldPage);
        if (oldPage) {
            EXPECT_EQ(readBytes(page), "old page");
        }
        EXPECT_EQ(readBytes(page + ".fld/inside"), "kept");
        EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
        EXPECT_EQ(window.UsualFileName, "");
        EXPECT_EQ(window.FileNameText->Text(), "");
    }
    // No temporary file is left beside them.
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"new.htm.fld", "old.htm", "old.htm.fld"}));
    EXPECT_EQ(window.usualtxt[2]->Text(), "Home");
    EXPECT_EQ(window.usualtxt[3]->Text(), "index.htm");
}

// The field file's rename fails after the page's went through: the page is
// the new one and is named as saved, the old field file stays, and the message
// names the field file and says what its loss means. Nothing is left beside them.
TEST_F(Save, AFieldFileWhoseRenameFailsIsReportedAfterTheNewPage) {
    fillWorkedExample(window);
    const std::string page = dir + "web/page.htm";
    writeBytes(page, "old page");
    writeBytes(page + ".fld", "old fields");
    platform.renames.failingEnd = ".fld";
    platform.renames.error = EIO;
    saveAs(page);

    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    const fakes::MessageCall& call = platform.messageBoxes.calls[0];
    EXPECT_EQ(call.title, "File Not Saved");
    EXPECT_EQ(call.style, platform::MbOkOnly | platform::MbExclamation);
    EXPECT_EQ(call.text, "The file " + page +
                             ".fld was not saved.\rInput/output error.\r"
                             "Without it the page cannot be opened again for editing.");
    EXPECT_EQ(readBytes(page), kWorkedExamplePage);
    EXPECT_EQ(readBytes(page + ".fld"), "old fields");
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"page.htm", "page.htm.fld"}));
    EXPECT_EQ(window.UsualFileName, page);
    EXPECT_EQ(rows(window.FileDisplayCombo)[0], page);
}

// Pages with the longest names: every page whose field file's name fits the
// folder is saved, under a new name and over an old pair, again and again.
// One whose field file's name is too long is not saved at all: the message
// names the field file, and the page is left as it was.
TEST_F(Save, PagesWithLongNamesAreSavedWholeOrNotAtAll) {
    for (const std::size_t length : {240, 245, 246, 248, 249, 251, 252, 253, 255}) {
        const std::string name = std::string(length - 4, 'p') + ".htm";
        const std::string page = dir + "web/" + name;
        const bool fits = length + 4 <= 255;
        for (const bool oldPair : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (oldPair ? " over an old pair" : " a new name"));
            for (const std::string& file : pageFolder())
                ASSERT_TRUE(QFile::remove(docs_test::qt(dir + "web/" + file)));
            std::vector<std::string> before;
            if (oldPair) {
                writeBytes(page, "old page");
                before.push_back(name);
                if (fits) {
                    writeBytes(page + ".fld", "old fields");
                    before.push_back(name + ".fld");
                }
            }
            for (int time = 1; time <= 2; ++time) {
                SCOPED_TRACE("save " + std::to_string(time));
                platform.messageBoxes.calls.clear();
                fillWorkedExample(window); // the heading kept the CR LF of the last save
                saveAs(page);
                if (fits) {
                    EXPECT_TRUE(platform.messageBoxes.calls.empty());
                    EXPECT_EQ(readBytes(page), kWorkedExamplePage);
                    EXPECT_EQ(readBytes(page + ".fld"), kWorkedExampleFields);
                    EXPECT_EQ(pageFolder(), (std::vector<std::string>{name, name + ".fld"}));
                    EXPECT_EQ(window.FileNameText->Text(), page);
                    continue;
                }
                ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
                EXPECT_EQ(platform.messageBoxes.calls[0].title, "File Not Saved");
                EXPECT_EQ(platform.messageBoxes.calls[0].text,
                          "The file " + page + ".fld was not saved.\rFile name too long.\r" +
                              (oldPair ? "The page was left as it was."
                                       : "The page was not written either."));
                EXPECT_EQ(pageFolder(), before);
                if (oldPair) {
                    EXPECT_EQ(readBytes(page), "old page");
                }
                EXPECT_EQ(window.UsualFileName, "");
                EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
            }
        }
        window.UsualFileName.clear();
        window.FileDisplayCombo->Clear();
    }
}

// A page and its field file that the user may write, in a folder that takes
// no new file, are written where they stand. Where the field file is not there
// to be written, neither is, and the message names it.
TEST_F(Save, APairInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser makes files in any folder";
    fillWorkedExample(window);
    const std::string page = dir + "web/page.htm";
    const std::string lone = dir + "web/lone.htm";
    writeBytes(page, "an old page, longer than the new one" + std::string(400, '.'));
    writeBytes(page + ".fld", "old fields");
    writeBytes(lone, "old lone page");
    ASSERT_EQ(::chmod((dir + "web").c_str(), 0555), 0);
    saveAs(page);
    saveAs(lone);
    ::chmod((dir + "web").c_str(), 0755);

    EXPECT_EQ(readBytes(page), kWorkedExamplePage);
    EXPECT_EQ(readBytes(page + ".fld"), kWorkedExampleFields);
    EXPECT_EQ(window.FileDisplayCombo->List(0), page);
    EXPECT_EQ(readBytes(lone), "old lone page");
    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.calls[0].text, "The file " + lone +
                                                       ".fld was not saved.\r"
                                                       "Permission denied.\r"
                                                       "The page was left as it was.");
    EXPECT_EQ(pageFolder(), (std::vector<std::string>{"lone.htm", "page.htm", "page.htm.fld"}));
}

// A tmpfs of `size` mounted on the folder `path` (which it makes) for the
// object's lifetime, with the folder `path`/web in it, which holds the files
// put there by `fill` and then takes no new entry (it is made immutable).
// Mounting takes the superuser.
class FolderOnASmallDisk {
public:
    FolderOnASmallDisk(const std::string& path, const std::string& size,
                       const std::function<void(const std::string&)>& fill)
        : mount_("tmpfs", path, "tmpfs", 0, "size=" + size), folder_(path + "/web") {
        if (!mount_) {
            ADD_FAILURE() << "cannot mount a tmpfs on " << path << ": " << mount_.why();
            return;
        }
        EXPECT_EQ(::mkdir(folder_.c_str(), 0755), 0);
        fill(folder_);
        immutable_ = diskfiles::setFileFlags(folder_, FS_IMMUTABLE_FL);
        EXPECT_TRUE(immutable_) << "cannot make " << folder_ << " immutable";
    }
    ~FolderOnASmallDisk() {
        if (immutable_)
            diskfiles::setFileFlags(folder_, 0);
    }
    FolderOnASmallDisk(const FolderOnASmallDisk&) = delete;
    FolderOnASmallDisk& operator=(const FolderOnASmallDisk&) = delete;

    const std::string& folder() const { return folder_; }
    // The entries of the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(docs_test::qt(folder_))
                 .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

private:
    diskfiles::Mount mount_;
    std::string folder_;
    bool immutable_ = false;
};

// The file at `path` holds exactly `bytes`; a failure names only the size and
// the start of what it holds instead, which may be a large page.
testing::AssertionResult holds(const std::string& path, const std::string& bytes) {
    const std::string found = readBytes(path);
    if (found == bytes)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << path << " holds " << found.size() << " bytes, \"" << found.substr(0, 40) << "\"...";
}

// A pair in a folder that takes no new file is written where it stands only
// when both files fit on the disk: a page too large for the room left, and a
// page that fits without its field file, are reported, naming the file that
// does not fit, and leave the old pair as it was, byte for byte.
TEST_F(Save, APairWrittenInPlaceThatDoesNotFitLeavesTheOldPair) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system takes the superuser";
    // Some 340 kB of page and 300 kB of field file; the old pair takes two
    // pages of memory of the disk.
    std::string text;
    while (text.size() < 300 * 1024)
        text += std::string(98, 'm') + "\r\n";
    struct Case {
        std::string size;
        bool pageFits;
    };
    for (const Case& c : {Case{"128k", false}, Case{"512k", true}}) {
        SCOPED_TRACE(c.size);
        const FolderOnASmallDisk disk(dir + "small" + c.size, c.size, [](const std::string& in) {
            writeBytes(in + "/page.htm", "old page");
            writeBytes(in + "/page.htm.fld", "old fields");
        });
        const std::string page = disk.folder() + "/page.htm";
        window.usualtxt[1]->setText(text);
        platform.messageBoxes.calls.clear();
        saveAs(page);

        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        EXPECT_EQ(platform.messageBoxes.calls[0].title, "File Not Saved");
        EXPECT_EQ(platform.messageBoxes.calls[0].text,
                  c.pageFits ? "The file " + page +
                                   ".fld was not saved.\rNo space left on device.\r"
                                   "The page was left as it was."
                             : "The file " + page + " was not saved.\rNo space left on device.");
        EXPECT_TRUE(holds(page, "old page"));
        EXPECT_TRUE(holds(page + ".fld", "old fields"));
        EXPECT_EQ(disk.entries(), (std::vector<std::string>{"page.htm", "page.htm.fld"}));
        EXPECT_EQ(window.UsualFileName, "");
        EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
    }
}

// What the user types into a box that is still showing a long text is saved
// with it, where it was typed, also when Save comes before the box is done.
TEST_F(Save, KeysTypedWhileABoxFillsInAreSavedWithIt) {
    std::string text;
    while (text.size() < 600 * 1024)
        text += std::string(98, 'm') + "\r\n";
    text.resize(text.size() - 2);
    platform::TextBox* box = window.usualtxt[1];
    box->setText(text);
    ASSERT_TRUE(box->isReadOnly()) << "the box showed the whole text at once";
    QTest::keyClicks(box, QStringLiteral("ab"));
    saveAs(dir + "web/typed.htm");

    EXPECT_EQ(readBytes(dir + "web/typed.htm.fld"), "usual\r\n*****\r\n\r\n*****\r\nab" + text +
                                                        "\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n"
                                                        "\r\n\r\n\r\n\r\n\r\n"
                                                        "BFBFBF\r\n 0\r\n 12566463\r\nhttp://\r\n"
                                                        "Standard\r\n");
    EXPECT_FALSE(box->isReadOnly());
}

// The sequence Bundle runs: no dialog, no sound, the page under SaveFileName.
TEST_F(Save, SaveSequenceWithoutDialogWritesToSaveFileName) {
    fillWorkedExample(window);
    window.SaveFileName = dir + "web/bundled.htm";
    EXPECT_EQ(window.saveCurrentPage(false), frmMain::PageSaveResult::Saved);

    EXPECT_TRUE(platform.dialogs.requests.empty());
    EXPECT_TRUE(platform.sounds.log.empty());
    EXPECT_EQ(readBytes(dir + "web/bundled.htm"), kWorkedExamplePage);
    EXPECT_EQ(readBytes(dir + "web/bundled.htm.fld"), kWorkedExampleFields);
    EXPECT_EQ(window.FileNameText->Text(), dir + "web/bundled.htm");
    EXPECT_EQ(rows(window.FileDisplayCombo)[0], dir + "web/bundled.htm");

    window.SaveFileName = dir + "nowhere/bundled.htm";
    EXPECT_EQ(window.saveCurrentPage(false), frmMain::PageSaveResult::PageNotWritten);
    EXPECT_EQ(rows(window.FileDisplayCombo)[0], dir + "web/bundled.htm");
    EXPECT_EQ(window.FileNameText->Text(), dir + "web/bundled.htm");
}

} // namespace
