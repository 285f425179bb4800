// The settings file and the test for a file, on disk: what GetIniString,
// WriteIniString and FileExists do with real files, links, pipes and
// permissions.
#include "shell/settingsfile.h"
#include "support/diskfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using diskfiles::readBytes;
using diskfiles::writeBytes;

namespace {

// A string literal with its NUL bytes, without the terminating one.
template <std::size_t N> std::string bin(const char (&literal)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every byte before it, embedded NULs
    // included, which a plain const char* conversion would cut short; bin("1\x00tail") gives six
    // characters.
    return std::string(literal, N - 1);
}

// Each test gets a fresh directory of its own, and ini names a settings file in it that does not
// exist yet.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "profile_test_XXXXXX").string();
        // mkdtemp creates the directory and rewrites the XXXXXX in the buffer, so pattern then
        // holds the real name; the ASSERT stops the test before anything is written if it fails.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ini = (dir / "Korvus.ini").string();
    }
    // remove_all also takes whatever a test created, such as the pipe or the folder at the ini
    // path.
    void TearDown() override { fs::remove_all(dir); }

    // Lists the names in dir in directory order, unsorted; the tests compare it with a single name
    // to prove no temporary or stray file was left beside the settings file.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string ini;
};

// Builds a tree covering each kind of path FileExists must tell apart: regular, hidden, empty and
// wildcard-named files, a directory with a page's extension, a file inside a hidden directory, and
// links to a file, a directory, a missing target and a hidden file.
class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "files_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        for (const char* name : {"page.htm", ".hidden.htm", "a*", "empty.htm"})
            writeBytes((dir / name).string(), std::string(name) == "empty.htm" ? "" : "x");
        fs::create_directory(dir / "folder.htm");
        fs::create_directory(dir / ".config");
        writeBytes((dir / ".config" / "inside.htm").string(), "x");
        fs::create_symlink(dir / "page.htm", dir / "link.htm");
        fs::create_symlink(dir / "folder.htm", dir / "dirlink");
        // gone.htm is never created, so this link has no target.
        fs::create_symlink(dir / "gone.htm", dir / "dangling.htm");
        fs::create_symlink(dir / ".hidden.htm", dir / "to-hidden.htm");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

} // namespace

// Starting with no file: each first write of a section appends it after the last one, empty values
// are still written as "key=", and every line ends in CR LF.
TEST_F(ProfileFile, QuitSequenceFromNoFileWritesAllSectionsInOrder) {
    shell::WriteIniString(ini, "Sounds", "TurnOff", "0");
    shell::WriteIniString(ini, "OldFile", "File1", "/home/u/pages/index.htm");
    shell::WriteIniString(ini, "OldFile", "File2", "");
    shell::WriteIniString(ini, "OldFile", "File3", "");
    shell::WriteIniString(ini, "OldFile", "File4", "");
    shell::WriteIniString(ini, "Save", "SaveTemp", "False");
    shell::WriteIniString(ini, "TheBrowserPath", "BrowserPath", "");
    shell::WriteIniString(ini, "ShowSplash", "ShowSplash", "1");
    EXPECT_EQ(readBytes(ini), "[Sounds]\r\n"
                              "TurnOff=0\r\n"
                              "[OldFile]\r\n"
                              "File1=/home/u/pages/index.htm\r\n"
                              "File2=\r\n"
                              "File3=\r\n"
                              "File4=\r\n"
                              "[Save]\r\n"
                              "SaveTemp=False\r\n"
                              "[TheBrowserPath]\r\n"
                              "BrowserPath=\r\n"
                              "[ShowSplash]\r\n"
                              "ShowSplash=1\r\n");
    // Writing the same keys again changes values in place.
    shell::WriteIniString(ini, "Sounds", "TurnOff", "2");
    shell::WriteIniString(ini, "OldFile", "File1", "");
    EXPECT_EQ(shell::GetIniString(ini, "Sounds", "TurnOff"), "2");
    EXPECT_EQ(shell::GetIniString(ini, "OldFile", "File1"), "");
    // The 48 bytes are "[Sounds]\r\n" (10) + "TurnOff=2\r\n" (11) + "[OldFile]\r\n" (11) +
    // "File1=\r\n" (8) + "File2=\r\n" (8), so the rewritten keys kept their places.
    EXPECT_EQ(readBytes(ini).substr(0, 48),
              "[Sounds]\r\nTurnOff=2\r\n[OldFile]\r\nFile1=\r\nFile2=\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"Korvus.ini"}); // no temporary file left
}

TEST_F(ProfileFile, LongValueReadsBackWhole) {
    std::string value;
    // Appends "/dir0", "/dir1", ... until at least 300 characters, then the resize trims to
    // exactly 300.
    for (int i = 0; value.size() < 300; ++i)
        value += "/dir" + std::to_string(i);
    value.resize(300);
    shell::WriteIniString(ini, "TheBrowserPath", "BrowserPath", value);
    EXPECT_EQ(shell::GetIniString(ini, "TheBrowserPath", "BrowserPath"), value);
}

TEST_F(ProfileFile, MissingFileOrDirectoryOrPipeReadsAsEmpty) {
    EXPECT_EQ(shell::GetIniString(ini, "Sounds", "TurnOff"), "");
    EXPECT_EQ(shell::GetIniString("", "Sounds", "TurnOff"), "");
    EXPECT_EQ(shell::GetIniString(dir.string(), "Sounds", "TurnOff"), "");
    const std::string pipe = (dir / "pipe").string();
    // No process opens the pipe for writing, so a plain blocking open for reading would never
    // return.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(shell::GetIniString(pipe, "Sounds", "TurnOff"), ""); // and does not wait
}

TEST_F(ProfileFile, BinaryJunkAndHugeLineReadAsFound) {
    // Bytes before any section header come first, then a 1 MiB line with no "=", a value holding a
    // NUL, and a second section whose value is 1 MiB long.
    std::string bytes = bin("\x00\x01\xFE\r\n[Sounds]\r\n");
    bytes += std::string(1 << 20, 'x') + "\r\n";
    bytes += bin("TurnOff=1\x00tail\r\n");
    bytes += "[Save]\r\nSaveTemp=" + std::string(1 << 20, 'v') + "\r\n";
    writeBytes(ini, bytes);
    EXPECT_EQ(shell::GetIniString(ini, "Sounds", "TurnOff"), bin("1\x00tail"));
    EXPECT_EQ(shell::GetIniString(ini, "Save", "SaveTemp").size(), std::size_t{1} << 20);
    // Adding a new section appends after the existing bytes, leaving the junk and the huge lines
    // exactly as they were.
    shell::WriteIniString(ini, "ShowSplash", "ShowSplash", "0");
    EXPECT_EQ(readBytes(ini), bytes + "[ShowSplash]\r\nShowSplash=0\r\n");
}

TEST_F(ProfileFile, WriteThatCannotHappenLeavesEverythingAsItWas) {
    // The settings path is a directory: it stays one, with nothing added.
    fs::create_directory(ini);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_TRUE(fs::is_directory(ini));
    EXPECT_TRUE(fs::is_empty(ini));
    EXPECT_EQ(entries(), std::vector<std::string>{"Korvus.ini"});

    // A folder that does not exist: nothing is created.
    const std::string nowhere = (dir / "missing" / "Korvus.ini").string();
    shell::WriteIniString(nowhere, "Sounds", "TurnOff", "1");
    EXPECT_FALSE(fs::exists(dir / "missing"));
    // No expectation follows: an empty path must only return without creating anything or
    // crashing.
    shell::WriteIniString("", "Sounds", "TurnOff", "1");
}

TEST_F(ProfileFile, ReadOnlyFileStaysUntouched) {
    // Permission bits do not stop the superuser, so the read-only checks would fail under it.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    writeBytes(ini, "[Sounds]\r\nTurnOff=0\r\n");
    fs::permissions(ini, fs::perms::owner_read);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_EQ(readBytes(ini), "[Sounds]\r\nTurnOff=0\r\n");
    // Write permission on the directory is removed, so no new file can be created in it; exec
    // stays so names inside can still be looked up.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    shell::WriteIniString((dir / "new.ini").string(), "Sounds", "TurnOff", "1");
    // Restored straight after the write so TearDown can delete the directory's contents.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(dir / "new.ini"));
}

TEST_F(ProfileFile, TheSuperuserRewritesAReadOnlyFileAndItStaysReadOnly) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may write a read-only file";
    // The third argument gives the file mode 0444, read-only for everyone.
    writeBytes(ini, "[Sounds]\r\nTurnOff=0\r\n", 0444);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_EQ(readBytes(ini), "[Sounds]\r\nTurnOff=1\r\n");
    EXPECT_EQ(fs::status(ini).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"Korvus.ini"});
}

// The link target "real.ini" is relative, resolved against the link's own directory; the write
// must go through the link, turn the LF endings into CR LF and keep mode 0600.
TEST_F(ProfileFile, KeepsPermissionsAndSymbolicLink) {
    const std::string real = (dir / "real.ini").string();
    writeBytes(real, "[Sounds]\nTurnOff=0\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.ini", ini);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_EQ(readBytes(real), "[Sounds]\r\nTurnOff=1\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileExistsTest, TrueOnlyForVisibleRegularFiles) {
    struct Case {
        std::string path;
        bool expected;
    };
    // Wildcards are taken literally: "a*" exists and counts, while "*", "*.htm" and "page.ht?"
    // match nothing; a trailing slash or a path through a file is false.
    const Case cases[] = {
        {at("page.htm"), true},
        {at("empty.htm"), true},
        {at(".config/inside.htm"), true}, // only the file's own name counts as hidden
        {at("link.htm"), true},
        {at("to-hidden.htm"), true}, // the link's name is what the user chose
        {at("a*"), true},
        {at(".hidden.htm"), false},
        {at("folder.htm"), false},
        {at("dirlink"), false},
        {at("dangling.htm"), false},
        {at("gone.htm"), false},
        {at("*"), false},
        {at("*.htm"), false},
        {at("page.ht?"), false},
        {at("page.htm/"), false},
        {at("page.htm/x"), false},
        {dir.string(), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::FileExists(c.path), c.expected) << c.path;
}

// gone.htm and .hidden.htm are dropped, page.htm moves to the first place and the other three
// places are empty.
TEST_F(FileExistsTest, RecentFilesCheckedAgainstTheDisk) {
    EXPECT_EQ(shell::packRecentFiles({at("gone.htm"), at(".hidden.htm"), at("page.htm"), ""}),
              (shell::RecentCandidates{at("page.htm"), "", "", ""}));
}
