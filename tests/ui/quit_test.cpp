// Quitting: the question, the settings file written key by key in order, the
// preview folder emptied, and the end of the program.
#include "platform/controls/controls.h"
#include "support/diskfiles.h"
#include "ui/shell_fixture.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using shelltest::ProgramDirectory;

// The two lines are separated by a bare carriage return and compared byte for byte with the
// message text.
const std::string quitQuestion = "Are you sure you wish to quit this application?\r"
                                 "All work that hasn't been saved will be lost!";

// Adds a preview folder under dir with two top-level files and one file in a subfolder. This shows
// that quitting removes only the top-level files.
class Quitting : public ProgramDirectory {
protected:
    void SetUp() override {
        ProgramDirectory::SetUp();
        temp = dir + "temp/";
        // mkpath makes temp and temp/pictures in one call.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(temp + "pictures")));
        diskfiles::writeBytes(temp + "temp.htm", "<HTML>");
        diskfiles::writeBytes(temp + "photo.gif", "GIF89a");
        diskfiles::writeBytes(temp + "pictures/kept.gif", "GIF89a");
    }
    OptionsB& options() { return shell::OptionsForm(); }
    frmMain& main() { return shell::MainForm(); }
    bool exists(const std::string& path) const {
        return QFileInfo::exists(QString::fromStdString(path));
    }
    void expectOneQuestion() {
        // Exactly one question is asked, with MbYesNo and a fixed title.
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        const fakes::MessageCall& call = platform.messageBoxes.calls[0];
        EXPECT_EQ(call.text, quitQuestion);
        EXPECT_EQ(call.style, platform::MbYesNo);
        EXPECT_EQ(call.title, "Are You Sure ?");
    }
    std::string temp;
};

TEST_F(Quitting, YesWritesEveryKeyInOrderAndEmptiesThePreviewFolder) {
    Main(dir);
    options().SoundsCheck->setValue(1);
    options().ShowSplash->setValue(1);
    shell::BrowserPath = "/usr/bin/web browser";
    main().FileDisplayCombo->AddItem("/pages/a.htm");
    main().FileDisplayCombo->AddItem("/pages/b.htm");

    // One Yes answers the one question.
    platform.messageBoxes.answers = {platform::MbYes};
    main().QuitButton_Click();

    expectOneQuestion();
    // The sections come in a fixed order: Sounds, OldFile, Save, TheBrowserPath, ShowSplash. All
    // four File keys are written, with the unused ones empty. TurnOff and ShowSplash carry the
    // option values set above, and File1 and File2 follow the combo's list order.
    EXPECT_EQ(iniBytes(), "[Sounds]\r\n"
                          "TurnOff=1\r\n"
                          "[OldFile]\r\n"
                          "File1=/pages/a.htm\r\n"
                          "File2=/pages/b.htm\r\n"
                          "File3=\r\n"
                          "File4=\r\n"
                          "[Save]\r\n"
                          "SaveTemp=False\r\n"
                          "[TheBrowserPath]\r\n"
                          "BrowserPath=/usr/bin/web browser\r\n"
                          "[ShowSplash]\r\n"
                          "ShowSplash=1\r\n");
    EXPECT_EQ(programEnds, 1);
    // SaveTemp is False here, so the top-level preview files are deleted, while the subfolder, its
    // file and the folder itself stay.
    EXPECT_FALSE(exists(temp + "temp.htm"));
    EXPECT_FALSE(exists(temp + "photo.gif"));
    EXPECT_TRUE(exists(temp + "pictures/kept.gif"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(temp)).isDir());
}

// A settings file that choosing a browser made first keeps that section first:
// quitting writes each key in place, and adds the sections not yet there at
// the end, in its own order.
TEST_F(Quitting, ABrowserChosenBeforeTheFirstQuitKeepsItsSectionFirst) {
    Main(dir);
    platform.dialogs.choose("/opt/browsers/surf");
    // Choosing a browser writes a settings file holding only that section.
    main().SetBrowserPath();
    ASSERT_EQ(iniBytes(), "[TheBrowserPath]\r\nBrowserPath=/opt/browsers/surf\r\n");

    // No answer is queued, and the file below shows that the quit went ahead. BrowserPath is
    // updated in place, and the four missing sections are appended in the quit's order.
    main().QuitButton_Click();
    EXPECT_EQ(iniBytes(), "[TheBrowserPath]\r\n"
                          "BrowserPath=/opt/browsers/surf\r\n"
                          "[Sounds]\r\n"
                          "TurnOff=0\r\n"
                          "[OldFile]\r\n"
                          "File1=\r\n"
                          "File2=\r\n"
                          "File3=\r\n"
                          "File4=\r\n"
                          "[Save]\r\n"
                          "SaveTemp=False\r\n"
                          "[ShowSplash]\r\n"
                          "ShowSplash=0\r\n");
}

// A settings file as the program writes it comes back byte for byte through
// start-up and quitting, a greyed sounds box included.
TEST_F(Quitting, SettingsRoundTrip) {
    // makeFile creates real files so the recent-file entries are kept. Missing entries do not come
    // back, as a later test shows.
    const std::string a = makeFile("a.htm"), b = makeFile("b.htm"), c = makeFile("c.htm"),
                      d = makeFile("d.htm");
    // TurnOff=2 marks the greyed sounds box, and SaveTemp=True keeps the preview files.
    const std::string bytes = "[Sounds]\r\nTurnOff=2\r\n"
                              "[OldFile]\r\nFile1=" +
                              a + "\r\nFile2=" + b + "\r\nFile3=" + c + "\r\nFile4=" + d +
                              "\r\n"
                              "[Save]\r\nSaveTemp=True\r\n"
                              "[TheBrowserPath]\r\nBrowserPath=/opt/browser/run\r\n"
                              "[ShowSplash]\r\nShowSplash=1\r\n";
    writeIni(bytes);
    Main(dir);
    EXPECT_EQ(options().SoundsCheck->value(), 2);
    EXPECT_FALSE(main().soundsOn());

    main().QuitButton_Click(); // the first button, Yes
    // The settings file is written back identical, including the values 2 and True.
    EXPECT_EQ(iniBytes(), bytes);
    EXPECT_EQ(programEnds, 1);
    // "Save Temp Files when quitting." keeps the preview files.
    EXPECT_TRUE(exists(temp + "temp.htm"));
    EXPECT_TRUE(exists(temp + "photo.gif"));
}

// Values that begin or end in blanks go into the file in double quotes and
// come back whole at the next start.
TEST_F(Quitting, RecentFilesEndingInBlanksSurviveAQuitAndARestart) {
    // One name ends in a blank and one in a tab.
    const std::string blank = makeFile("page.htm "), tab = makeFile("notes\t");
    writeIni("[ShowSplash]\r\nShowSplash=1\r\n");
    Main(dir);
    main().FileDisplayCombo->AddItem(blank);
    main().FileDisplayCombo->AddItem(tab);
    shell::BrowserPath = " /opt/web/run ";
    main().QuitButton_Click(); // the first button, Yes
    ASSERT_EQ(programEnds, 1);
    // ShowSplash already exists, so it stays first and the other sections are appended. Values
    // with leading or trailing blanks or tabs are written inside double quotes.
    EXPECT_EQ(iniBytes(), "[ShowSplash]\r\n"
                          "ShowSplash=1\r\n"
                          "[Sounds]\r\n"
                          "TurnOff=0\r\n"
                          "[OldFile]\r\n"
                          "File1=\"" +
                              dir +
                              "page.htm \"\r\n"
                              "File2=\"" +
                              dir +
                              "notes\t\"\r\n"
                              "File3=\r\n"
                              "File4=\r\n"
                              "[Save]\r\n"
                              "SaveTemp=False\r\n"
                              "[TheBrowserPath]\r\n"
                              "BrowserPath=\" /opt/web/run \"\r\n");

    // The forms are unloaded and the global is cleared so that the second start reads every value
    // from the file alone.
    shell::unloadForms();
    shell::BrowserPath.clear();
    Main(dir);
    // The quotes are gone, and the trailing blank and tab are kept.
    EXPECT_EQ(main().OldFiles, (std::array<std::string, 4>{blank, tab, "", ""}));
    ASSERT_EQ(main().FileDisplayCombo->ListCount(), 2);
    EXPECT_EQ(main().FileDisplayCombo->List(0), blank);
    EXPECT_EQ(shell::BrowserPath, " /opt/web/run ");
}

// A settings file with values in double quotes, as profile files of this
// format may hold them, is read without the quotes, and quitting writes the
// values back so that the next start reads the same.
TEST_F(Quitting, QuotedValuesAreReadWithoutTheirQuotesAcrossAQuitAndARestart) {
    const std::string page = makeFile("my page.htm");
    // On reading, the quotes are removed, and blanks around = and after the closing quote are
    // ignored. The quoted 1 reads as the number 1.
    writeIni("[OldFile]\r\nFile1=\"" + page +
             "\"\r\n"
             "[TheBrowserPath]\r\nBrowserPath = \"/opt/web browser/run\" \r\n"
             "[ShowSplash]\r\nShowSplash=\"1\"\r\n");
    Main(dir);
    EXPECT_EQ(main().OldFiles, (std::array<std::string, 4>{page, "", "", ""}));
    EXPECT_EQ(shell::BrowserPath, "/opt/web browser/run");
    EXPECT_EQ(shell::OptionsForm().ShowSplash->value(), 1);

    main().QuitButton_Click();
    ASSERT_EQ(programEnds, 1);
    // The values are written back without quotes, because a blank inside a value does not call for
    // them. Existing sections stay in place, and the missing ones are appended.
    EXPECT_EQ(iniBytes(), "[OldFile]\r\nFile1=" + page +
                              "\r\nFile2=\r\nFile3=\r\nFile4=\r\n"
                              "[TheBrowserPath]\r\nBrowserPath=/opt/web browser/run\r\n"
                              "[ShowSplash]\r\nShowSplash=1\r\n"
                              "[Sounds]\r\nTurnOff=0\r\n"
                              "[Save]\r\nSaveTemp=False\r\n");

    shell::unloadForms();
    shell::BrowserPath.clear();
    Main(dir);
    EXPECT_EQ(main().OldFiles, (std::array<std::string, 4>{page, "", "", ""}));
    EXPECT_EQ(shell::BrowserPath, "/opt/web browser/run");
    EXPECT_EQ(shell::OptionsForm().ShowSplash->value(), 1);
}

TEST_F(Quitting, MissingRecentFilesAreGoneFromTheFileAfterQuitting) {
    const std::string kept = makeFile("kept.htm");
    // The missing gone.htm does not come back. The existing file moves up to File1, and File2 is
    // empty.
    writeIni("[OldFile]\r\nFile1=" + dir + "gone.htm\r\nFile2=" + kept +
             "\r\n[ShowSplash]\r\nShowSplash=1\r\n");
    Main(dir);
    main().QuitButton_Click();
    EXPECT_EQ(shell::GetIniString("OldFile", "File1"), kept);
    EXPECT_EQ(shell::GetIniString("OldFile", "File2"), "");
}

TEST_F(Quitting, NoChangesNothing) {
    writeIni("[ShowSplash]\r\nShowSplash=1\r\n");
    Main(dir);
    options().SoundsCheck->setValue(1);

    // Answering No leaves the file, the preview files and the option value unchanged, and the
    // program is not ended.
    platform.messageBoxes.answers = {platform::MbNo};
    main().QuitButton_Click();

    expectOneQuestion();
    EXPECT_EQ(iniBytes(), "[ShowSplash]\r\nShowSplash=1\r\n");
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(exists(temp + "temp.htm"));
    EXPECT_EQ(options().SoundsCheck->value(), 1);
}

TEST_F(Quitting, CloseBoxAsksOnceAndNoKeepsTheWindowOpen) {
    Main(dir);
    frmMain& window = main();
    ASSERT_TRUE(window.isVisible());

    platform.messageBoxes.answers = {platform::MbNo};
    // The close box asks the same question. No keeps the window visible and writes no settings
    // file.
    window.close();
    expectOneQuestion();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(exists(ini));

    platform.messageBoxes.calls.clear();
    platform.messageBoxes.answers = {platform::MbYes};
    // Yes hides the window, ends the program, writes the default values and empties the preview
    // folder.
    window.close();
    expectOneQuestion();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(shell::GetIniString("Save", "SaveTemp"), "False");
    EXPECT_EQ(shell::GetIniString("ShowSplash", "ShowSplash"), "0");
    EXPECT_FALSE(exists(temp + "temp.htm"));
}

TEST_F(Quitting, AReadOnlyProgramDirectoryStillEndsTheProgram) {
    // Root ignores permission bits, so the test could not make the directory read-only.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    Main(dir);
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(temp.c_str(), 0555), 0);
    // The permissions are restored right after the quit so that the directories can be cleaned up
    // afterwards.
    main().QuitButton_Click();
    ::chmod(temp.c_str(), 0755);
    ::chmod(dir.c_str(), 0755);
    // The quit still ends the program, even though it could write no settings file and delete no
    // preview file.
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(exists(ini));
    EXPECT_TRUE(exists(temp + "temp.htm"));
}

// The same for any user: a program directory that cannot hold files at all.
TEST_F(Quitting, AProgramDirectoryThatCannotBeWrittenStillEndsTheProgram) {
    // The directory lies under a plain file, so no user can create it, yet IniFile is still formed
    // from it.
    const std::string blocked = makeFile("plain-file") + "/program/";
    Main(blocked);
    EXPECT_EQ(shell::IniFile, blocked + "Korvus.ini");
    main().QuitButton_Click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(exists(shell::IniFile));
}

} // namespace
