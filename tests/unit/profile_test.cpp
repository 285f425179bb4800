#include "shell/core/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A string literal with its NUL bytes, without the terminating one.
template <std::size_t N> std::string bin(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "profile_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ini = (dir / "Korvus.ini").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string ini;
};

} // namespace

TEST(ProfileText, ReadsValuesByCaseInsensitiveNamesIgnoringBlanksAndComments) {
    const std::string text = "; a comment=not a key\r\n"
                             "orphan=before any section\r\n"
                             "[Sounds]\r\n"
                             "  TurnOff  =  1  \r\n"
                             ";TurnOff=9\r\n"
                             "[ OldFile ]\n"
                             "File1=/home/u/a b.htm\n"
                             "file2=\n"
                             "File3=x=y\r"
                             "[Save]\r"
                             "SaveTemp=\tTrue\t\r"
                             "[Sounds]\r\n"
                             "Other=second section of the same name\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Sounds", "TurnOff", "1"},
        {"SOUNDS", "turnoff", "1"},
        {"OldFile", "File1", "/home/u/a b.htm"},
        {"OldFile", "FILE2", ""},
        {"OldFile", "File3", "x=y"},
        {"OldFile", "File4", ""},
        {"Save", "SaveTemp", "True"},
        {"Sounds", "Other", ""}, // only the first section of a name counts
        {"Missing", "TurnOff", ""},
        {"", "orphan", ""},
        {"Sounds", "; a comment", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::readProfileValue(text, c.section, c.key), c.value)
            << c.section << "/" << c.key;
}

TEST(ProfileText, TakesOffOnePairOfEnclosingDoubleQuotes) {
    struct Case {
        const char* line;
        const char* value;
    };
    const Case cases[] = {
        {"File1=\"/home/u/a b.htm\"", "/home/u/a b.htm"},
        {"File1=  \" /home/u/a b.htm \"\t", " /home/u/a b.htm "},
        {"File1=\"\"", ""},
        {"File1=\"\"\"", "\""},
        {"File1=\"\"a\"\"", "\"a\""},
        {"File1=\"", "\""}, // a lone quote encloses nothing
        {"File1=\"a", "\"a"},
        {"File1=a\"", "a\""},
        {"File1=a \"b\"", "a \"b\""},
        {"File1='a'", "'a'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::readProfileValue("[OldFile]\r\n" + std::string(c.line) + "\r\n", "OldFile",
                                          "File1"),
                  c.value)
            << c.line;
}

TEST(ProfileText, ValueWithEdgeBlanksOrEnclosingQuotesIsQuotedAndReadsBack) {
    struct Case {
        const char* value;
        const char* line;
    };
    const Case cases[] = {
        {"/home/u/page .htm ", "File1=\"/home/u/page .htm \""},
        {" /a.htm", "File1=\" /a.htm\""},
        {"\t/a.htm", "File1=\"\t/a.htm\""},
        {"   ", "File1=\"   \""},
        {"\"a\"", "File1=\"\"a\"\""},
        {"\"\"", "File1=\"\"\"\""},
        {" \"", "File1=\" \"\""},
        // Written as they are, as before.
        {"\"", "File1=\""},
        {"\"a", "File1=\"a"},
        {"a\"", "File1=a\""},
        {"/home/u/a b.htm", "File1=/home/u/a b.htm"},
        {"", "File1="},
    };
    for (const Case& c : cases) {
        const std::string text = shell::writeProfileValue("", "OldFile", "File1", c.value);
        EXPECT_EQ(text, "[OldFile]\r\n" + std::string(c.line) + "\r\n") << c.value;
        EXPECT_EQ(shell::readProfileValue(text, "OldFile", "File1"), c.value) << c.value;
    }
}

TEST(ProfileText, ReadsThroughLeadingByteOrderMark) {
    EXPECT_EQ(
        shell::readProfileValue("\xEF\xBB\xBF[Save]\r\nSaveTemp=False\r\n", "Save", "SaveTemp"),
        "False");
}

TEST(ProfileText, WritingOneKeyKeepsEveryOtherLineAndWritesCrLf) {
    const std::string before = "; settings\n"
                               "[Sounds]\r\n"
                               "turnoff = 0\r" // a lone CR ends this line
                               "\r\n"
                               "[OldFile]\n"
                               "File1=/a.htm\n"
                               "junk line\n"
                               "\r\n"
                               "[Save]\n"
                               "SaveTemp=True";
    EXPECT_EQ(shell::writeProfileValue(before, "SOUNDS", "TurnOff", "1"), "; settings\r\n"
                                                                          "[Sounds]\r\n"
                                                                          "turnoff=1\r\n"
                                                                          "\r\n"
                                                                          "[OldFile]\r\n"
                                                                          "File1=/a.htm\r\n"
                                                                          "junk line\r\n"
                                                                          "\r\n"
                                                                          "[Save]\r\n"
                                                                          "SaveTemp=True\r\n");
    // A new key goes after the last key of its section; a new section at the end.
    EXPECT_EQ(shell::writeProfileValue(before, "OldFile", "File2", ""), "; settings\r\n"
                                                                        "[Sounds]\r\n"
                                                                        "turnoff = 0\r\n"
                                                                        "\r\n"
                                                                        "[OldFile]\r\n"
                                                                        "File1=/a.htm\r\n"
                                                                        "File2=\r\n"
                                                                        "junk line\r\n"
                                                                        "\r\n"
                                                                        "[Save]\r\n"
                                                                        "SaveTemp=True\r\n");
    EXPECT_EQ(shell::writeProfileValue(before, "ShowSplash", "ShowSplash", "0"),
              "; settings\r\n"
              "[Sounds]\r\n"
              "turnoff = 0\r\n"
              "\r\n"
              "[OldFile]\r\n"
              "File1=/a.htm\r\n"
              "junk line\r\n"
              "\r\n"
              "[Save]\r\n"
              "SaveTemp=True\r\n"
              "[ShowSplash]\r\n"
              "ShowSplash=0\r\n");
}

TEST(ProfileText, NewKeyInSectionWithoutKeysFollowsItsHeader) {
    EXPECT_EQ(shell::writeProfileValue("[Save]\r\n[Sounds]\r\nTurnOff=1\r\n", "save", "SaveTemp",
                                       "False"),
              "[Save]\r\nSaveTemp=False\r\n[Sounds]\r\nTurnOff=1\r\n");
}

TEST(ProfileText, ValueWithLineBreakIsCutSoNoLineIsAdded) {
    const std::string text = shell::writeProfileValue("", "TheBrowserPath", "BrowserPath",
                                                      "/usr/bin/b\r\n[Sounds]\r\nTurnOff=1");
    EXPECT_EQ(text, "[TheBrowserPath]\r\nBrowserPath=/usr/bin/b\r\n");
}

TEST(ProfileText, JunkTextReadsAsEmptyAndKeepsItsBytesOnWrite) {
    const std::string junk = bin("\x00\xFF[\x01=\x02\r\r\n\x00]]==\n\xC3(");
    EXPECT_EQ(shell::readProfileValue(junk, "Sounds", "TurnOff"), "");
    const std::string written = shell::writeProfileValue(junk, "Sounds", "TurnOff", "1");
    EXPECT_EQ(written,
              bin("\x00\xFF[\x01=\x02\r\n\r\n\x00]]==\r\n\xC3(\r\n") + "[Sounds]\r\nTurnOff=1\r\n");
}

TEST_F(ProfileFile, QuitSequenceFromNoFileWritesAllSectionsInOrder) {
    shell::WriteIniString(ini, "Sounds", "TurnOff", "0");
    shell::WriteIniString(ini, "OldFile", "File1", "/home/u/pages/index.htm");
    shell::WriteIniString(ini, "OldFile", "File2", "");
    shell::WriteIniString(ini, "OldFile", "File3", "");
    shell::WriteIniString(ini, "OldFile", "File4", "");
    shell::WriteIniString(ini, "Save", "SaveTemp", "False");
    shell::WriteIniString(ini, "TheBrowserPath", "BrowserPath", "");
    shell::WriteIniString(ini, "ShowSplash", "ShowSplash", "1");
    EXPECT_EQ(bytesOf(ini), "[Sounds]\r\n"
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
    EXPECT_EQ(bytesOf(ini).substr(0, 48),
              "[Sounds]\r\nTurnOff=2\r\n[OldFile]\r\nFile1=\r\nFile2=\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"Korvus.ini"}); // no temporary file left
}

TEST_F(ProfileFile, LongValueReadsBackWhole) {
    std::string value;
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
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(shell::GetIniString(pipe, "Sounds", "TurnOff"), ""); // and does not wait
}

TEST_F(ProfileFile, BinaryJunkAndHugeLineReadAsFound) {
    std::string bytes = bin("\x00\x01\xFE\r\n[Sounds]\r\n");
    bytes += std::string(1 << 20, 'x') + "\r\n";
    bytes += bin("TurnOff=1\x00tail\r\n");
    bytes += "[Save]\r\nSaveTemp=" + std::string(1 << 20, 'v') + "\r\n";
    put(ini, bytes);
    EXPECT_EQ(shell::GetIniString(ini, "Sounds", "TurnOff"), bin("1\x00tail"));
    EXPECT_EQ(shell::GetIniString(ini, "Save", "SaveTemp").size(), std::size_t{1} << 20);
    shell::WriteIniString(ini, "ShowSplash", "ShowSplash", "0");
    EXPECT_EQ(bytesOf(ini), bytes + "[ShowSplash]\r\nShowSplash=0\r\n");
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
    shell::WriteIniString("", "Sounds", "TurnOff", "1");
}

TEST_F(ProfileFile, ReadOnlyFileStaysUntouched) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    put(ini, "[Sounds]\r\nTurnOff=0\r\n");
    fs::permissions(ini, fs::perms::owner_read);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_EQ(bytesOf(ini), "[Sounds]\r\nTurnOff=0\r\n");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    shell::WriteIniString((dir / "new.ini").string(), "Sounds", "TurnOff", "1");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(dir / "new.ini"));
}

TEST_F(ProfileFile, KeepsPermissionsAndSymbolicLink) {
    const std::string real = (dir / "real.ini").string();
    put(real, "[Sounds]\nTurnOff=0\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.ini", ini);
    shell::WriteIniString(ini, "Sounds", "TurnOff", "1");
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_EQ(bytesOf(real), "[Sounds]\r\nTurnOff=1\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ProgramDirectory, EndsInExactlyOneSlash) {
    struct Case {
        const char* directory;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/korvu", "/opt/korvu/"},
        {"/opt/korvu/", "/opt/korvu/"},
        {"/opt/korvu//", "/opt/korvu/"},
        {"/", "/"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::withTrailingSlash(c.directory), c.expected) << c.directory;
}
