// Start-up: what the settings file puts into the live settings and the recent
// files, which window comes first, and settings files that are damaged.
#include "platform/controls/controls.h"
#include "ui/shell_fixture.h"

#include <QDir>

#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using shelltest::ProgramDirectory;

// Adds accessors for the two forms and readers of the fake sound log to ProgramDirectory, whose
// dir, ini, writeIni and makeFile the tests use; a test writes the settings file, then calls
// Main(dir), and a loop calls shell::unloadForms before its next Main.
class StartUp : public ProgramDirectory {
protected:
    OptionsB& options() { return shell::OptionsForm(); }
    frmMain& main() { return shell::MainForm(); }
    // Counts every "play" command in the sound log, whatever sound it belongs to; the splash gives
    // five, so the count stands for the splash only while no other sound plays during start-up.
    int splashPlays() const {
        int plays = 0;
        for (const std::string& command : platform.sounds.log)
            plays += command == "play";
        return plays;
    }
    // Looks for the exact open command, trailing space included; dir ends with a separator, so dir
    // + the file name is the full path.
    bool splashSoundOpened() const {
        for (const std::string& command : platform.sounds.log)
            if (command == "open " + dir + "!suckcop.wav ")
                return true;
        return false;
    }
    // The settings a start without a usable settings file gives.
    void expectDesignState() {
        // Deleting and saving temporary files are two options kept opposite; the design state
        // deletes them.
        EXPECT_TRUE(options().DeleteTempOption->value());
        EXPECT_FALSE(options().SaveTempOption->value());
        // ShowSplash 0 means the splash shows, and SoundsCheck 0 means sounds stay on, as the
        // tables in the later tests show.
        EXPECT_EQ(options().ShowSplash->value(), 0);
        EXPECT_EQ(options().SoundsCheck->value(), 0);
        EXPECT_EQ(shell::BrowserPath, "");
        // No recent files: the list is empty and every one of the four OldFiles slots holds an
        // empty string.
        EXPECT_EQ(main().FileDisplayCombo->ListCount(), 0);
        for (const std::string& file : main().OldFiles)
            EXPECT_EQ(file, "");
        EXPECT_FALSE(main().IgnoreComboClick);
        EXPECT_TRUE(main().soundsOn());
    }
};

TEST_F(StartUp, WithoutSettingsFileTheSplashShowsAndNothingIsRead) {
    Main(dir);

    // The settings and help paths are built from the directory passed to Main even when no
    // settings file is there.
    EXPECT_EQ(shell::IniFile, dir + "Korvus.ini");
    EXPECT_EQ(shell::AppDirectory(), dir);
    EXPECT_EQ(shell::helpFile(), dir + "Korvu.hlp");
    ASSERT_TRUE(shell::mainFormLoaded());
    expectDesignState();
    EXPECT_TRUE(splashSoundOpened());
    // A missing ShowSplash key reads as 0, which shows the splash and plays its sound five times.
    EXPECT_EQ(splashPlays(), 5);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(options().isVisible());
    // The options form is loaded and linked to the main window but stays hidden.
    EXPECT_EQ(main().OptionsWindow, &options());
    // Nothing was written and nothing was asked.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ini)));
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_TRUE(platform.dialogs.requests.empty());
}

TEST_F(StartUp, RecentFilesThatNoLongerExistAreDroppedAndTheRestMoveUp) {
    const std::string file2 = makeFile("two.htm");
    const std::string file4 = makeFile("four.htm");
    makeFile(".three.htm"); // a hidden file counts as missing
    // File1 is missing and File3 hidden, so only File2 and File4 survive; ShowSplash=1 turns the
    // splash off.
    writeIni("[OldFile]\r\nFile1=" + dir + "gone.htm\r\nFile2=" + file2 + "\r\nFile3=" + dir +
             ".three.htm\r\nFile4=" + file4 + "\r\n[ShowSplash]\r\nShowSplash=1\r\n");

    // Load the main window first to watch the clicks that start-up raises.
    std::vector<bool> flagAtClick;
    // main() loads the window before Main runs, so the connection is in place when start-up fills
    // the list; the combo is the lambda's context, so the connection ends with the combo.
    frmMain& window = main();
    QObject::connect(window.FileDisplayCombo, &platform::ComboBox::Click, window.FileDisplayCombo,
                     [&] { flagAtClick.push_back(window.IgnoreComboClick); });
    Main(dir);

    // The survivors move up, in order, into slots 0 and 1, and the freed slots are emptied.
    EXPECT_EQ(window.OldFiles, (std::array<std::string, 4>{file2, file4, "", ""}));
    ASSERT_EQ(window.FileDisplayCombo->ListCount(), 2);
    EXPECT_EQ(window.FileDisplayCombo->List(0), file2);
    EXPECT_EQ(window.FileDisplayCombo->List(1), file4);
    // Start-up selects the first entry, which raises the one Click that the vector catches.
    EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
    // One click, raised by the program's own selection; the list's handler ran
    // first and swallowed it, clearing the flag.
    EXPECT_EQ(flagAtClick, std::vector<bool>{false});
    EXPECT_FALSE(window.IgnoreComboClick);
    EXPECT_TRUE(platform.dialogs.requests.empty());
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    // The swallowed click opens nothing, so no page name is set.
    EXPECT_EQ(window.UsualFileName, "");
}

// With no entry left there is nothing to select and no click arrives to clear IgnoreComboClick, so
// start-up must leave it false itself; the empty File2= counts as no file.
TEST_F(StartUp, WithNoExistingRecentFileTheFlagIsNotLeftSet) {
    writeIni("[OldFile]\r\nFile1=" + dir +
             "gone.htm\r\nFile2=\r\n[ShowSplash]\r\nShowSplash=1\r\n");
    Main(dir);
    EXPECT_EQ(main().FileDisplayCombo->ListCount(), 0);
    EXPECT_FALSE(main().IgnoreComboClick);
}

TEST_F(StartUp, SaveTempValues) {
    struct Case {
        const char* line; // nullptr: no such key
        bool save;
    };
    // Only 1, True and -1 turn saving on; False, 0, Yes, an empty value and a missing key all
    // leave delete chosen, and the two options stay opposite.
    for (const Case& c :
         {Case{"SaveTemp=1", true}, Case{"SaveTemp=True", true}, Case{"SaveTemp=-1", true},
          Case{"SaveTemp=False", false}, Case{"SaveTemp=0", false}, Case{"SaveTemp=Yes", false},
          Case{"SaveTemp=", false}, Case{nullptr, false}}) {
        // In the missing-key case an unrelated key keeps the section present, so only SaveTemp
        // itself is absent.
        const std::string line = c.line ? c.line : "Other=1";
        writeIni("[Save]\r\n" + line + "\r\n[ShowSplash]\r\nShowSplash=1\r\n");
        Main(dir);
        EXPECT_EQ(options().SaveTempOption->value(), c.save) << line;
        EXPECT_EQ(options().DeleteTempOption->value(), !c.save) << line;
        // Each case unloads the forms so the next Main loads them again from the newly written
        // file.
        shell::unloadForms();
    }
}

TEST_F(StartUp, CheckBoxValues) {
    struct Case {
        const char* value;
        int box; // the value the box gets
    };
    // 0, 1 and 2 reach the box unchanged; 3, -1, text and an empty value all give 0.
    for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{"2", 2}, Case{"3", 0}, Case{"-1", 0},
                          Case{"on", 0}, Case{"", 0}}) {
        // The splash box in a file whose splash is off either way, so only the value differs.
        writeIni(std::string("[Sounds]\r\nTurnOff=") + c.value +
                 "\r\n[ShowSplash]\r\nShowSplash=1\r\n");
        Main(dir);
        EXPECT_EQ(options().SoundsCheck->value(), c.box) << c.value;
        // Sounds stay on only with the box at 0, so a greyed box (2) turns them off just as a
        // checked one does.
        EXPECT_EQ(main().soundsOn(), c.box == 0) << c.value;
        shell::unloadForms();
    }
}

TEST_F(StartUp, TheSplashIsSkippedWhenItsBoxIsCheckedOrGreyed) {
    struct Case {
        const char* value;
        bool splash;
    };
    // 1 and 2 skip the splash; 0 and text that is no number show it.
    for (const Case& c : {Case{"1", false}, Case{"2", false}, Case{"0", true}, Case{"x", true}}) {
        // The sound log keeps growing across Main calls, so each case starts from an empty one.
        platform.sounds.log.clear();
        writeIni(std::string("[ShowSplash]\r\nShowSplash=") + c.value + "\r\n");
        Main(dir);
        EXPECT_EQ(splashSoundOpened(), c.splash) << c.value;
        EXPECT_EQ(splashPlays(), c.splash ? 5 : 0) << c.value;
        EXPECT_TRUE(main().isVisible()) << c.value;
        shell::unloadForms();
    }
}

TEST_F(StartUp, TheSplashSoundPlaysWithSoundsTurnedOff) {
    // TurnOff=1 silences sounds, yet the splash sound still opens and plays five times; with no
    // ShowSplash key the splash shows.
    writeIni("[Sounds]\r\nTurnOff=1\r\n");
    Main(dir);
    EXPECT_FALSE(main().soundsOn());
    EXPECT_TRUE(splashSoundOpened());
    EXPECT_EQ(splashPlays(), 5);
}

TEST_F(StartUp, BrowserPathIsReadWhole) {
    // A path of 313 characters (5 + 300 + 8) checks that the value comes back unshortened.
    const std::string longPath = "/opt/" + std::string(300, 'b') + "/browser";
    writeIni("[TheBrowserPath]\r\nBrowserPath=" + longPath +
             "\r\n[ShowSplash]\r\nShowSplash=1\r\n");
    Main(dir);
    EXPECT_EQ(shell::BrowserPath, longPath);
}

// Settings files that are damaged or no file at all: start-up goes on with what
// a missing key gives, and never crashes.
TEST_F(StartUp, DamagedSettingsFilesFallBackToMissingKeys) {
    // A fixed seed gives the same 64 KiB of junk on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string junk(65536, '\0');
    for (char& byte : junk)
        byte = static_cast<char>(random() & 0xFF);

    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case leaves something different at the settings path: keys outside any section, a
    // header without its closing bracket, a directory and a FIFO must all give the design state.
    const std::vector<Case> cases = {
        {"binary junk", [&] { writeIni(junk); }},
        {"empty", [&] { writeIni(""); }},
        {"no sections",
         [&] {
             // Keys with no section heading are not read, not even a File1 that names an existing
             // file.
             writeIni("SaveTemp=True\r\nShowSplash=1\r\nTurnOff=1\r\nFile1=" + makeFile("a.htm") +
                      "\r\n");
         }},
        {"a 1 MB line", [&] { writeIni(std::string(1 << 20, 'x') + "\r\n[Save]\r\n"); }},
        {"unclosed section", [&] { writeIni("[Save\r\nSaveTemp=True\r\n[ShowSplash\r\n"); }},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ini))); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // Main must return even on the FIFO, where no writer ever opens the other end.
        Main(dir);
        expectDesignState();
        EXPECT_EQ(splashPlays(), 5);
        EXPECT_TRUE(main().isVisible());
        // Clean-up between cases: rmdir removes the directory case and std::remove the file or
        // FIFO, each without effect on the other kind, so the next case's writeIni meets no
        // leftover.
        shell::unloadForms();
        platform.sounds.log.clear();
        QDir().rmdir(QString::fromStdString(ini));
        std::remove(ini.c_str());
    }
}

TEST_F(StartUp, AnUnreadableSettingsFileReadsAsMissingKeys) {
    // Root ignores permission bits, so the file would still be read.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeIni("[Save]\r\nSaveTemp=True\r\n[ShowSplash]\r\nShowSplash=1\r\n");
    // Mode 0 leaves the file present but unreadable; it must read as if every key were missing.
    ASSERT_EQ(::chmod(ini.c_str(), 0), 0);
    Main(dir);
    expectDesignState();
    ::chmod(ini.c_str(), 0644);
}

// A repeated key and a repeated section each give their first value; the lower-case file1 line
// does not replace File1, whose page exists, so the list holds only that page.
TEST_F(StartUp, RepeatedKeysAndSectionsTakeTheFirst) {
    const std::string file = makeFile("page.htm");
    writeIni("[Save]\r\nSaveTemp=True\r\nSaveTemp=False\r\n"
             "[ShowSplash]\r\nShowSplash=1\r\n[ShowSplash]\r\nShowSplash=0\r\n"
             "[OldFile]\r\nFile1=" +
             file + "\r\nfile1=" + dir + "gone.htm\r\n");
    Main(dir);
    EXPECT_TRUE(options().SaveTempOption->value());
    EXPECT_EQ(options().ShowSplash->value(), 1);
    EXPECT_EQ(main().OldFiles[0], file);
    EXPECT_EQ(main().FileDisplayCombo->ListCount(), 1);
}

} // namespace
