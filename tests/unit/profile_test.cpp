/*
 * Checks the INI-style profile text helpers in shell. readProfileValue finds one key inside a
 * named section, and writeProfileValue returns the whole text with one key set. Several tests read
 * the written text back to confirm the round trip. The cases pin down case-insensitive names,
 * blank trimming, comment lines, quote handling, every line ending normalized to CR LF on write,
 * and where new keys and sections go. A last test covers withTrailingSlash on directory paths.
 */
#include "shell/core/profile.h"

#include <gtest/gtest.h>

namespace {

// A string literal with its NUL bytes, without the terminating one.
template <std::size_t N> std::string bin(const char (&literal)[N]) {
    // N counts the terminating NUL, so N - 1 keeps every byte including embedded NULs, where
    // constructing from a plain const char* would stop at the first one.
    return std::string(literal, N - 1);
}

} // namespace

TEST(ProfileText, ReadsValuesByCaseInsensitiveNamesIgnoringBlanksAndComments) {
    // Lines end in CR LF, LF and a lone CR in turn, so each of these must split lines. The key
    // before any header and the second [Sounds] header test the limits of section lookup.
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
    // A missing key, a missing section, a key before any header and a ';' line containing '=' all
    // read as empty, the same as file2's empty value.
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
    // A pair of quotes comes off only when the value, after trimming, is at least two characters
    // and starts and ends with a double quote. Trimming happens first, so blanks inside the quotes
    // survive: '  " x "\t' reads as ' x '. Single quotes are left alone.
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
    // The writer adds quotes when the value has a blank at either edge or starts and ends with a
    // quote, so the reader's stripping gives it back. For example, "a" is written as ""a"" and
    // reads as "a". A value with a quote at one end only is written plain, because the reader
    // keeps it as is.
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
        // Writing into empty text creates the section header and the key line, each ending in CR
        // LF.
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
    // The fixture mixes LF, CR LF, a lone CR and no final line ending, and puts a line without '='
    // after OldFile's only key. The second write therefore places File2 before that line, not at
    // the end of the section.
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
    // Setting an existing key rewrites only its line, as key=value with no blanks and with the key
    // spelled as the file had it ("turnoff"). Every other line is copied with a CR LF ending, and
    // the unterminated last line gains one.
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
    // An absent section is appended after the last line, with its header spelled as passed.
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
    // The new key goes straight after the [Save] header instead of after the following section's
    // keys.
    EXPECT_EQ(shell::writeProfileValue("[Save]\r\n[Sounds]\r\nTurnOff=1\r\n", "save", "SaveTemp",
                                       "False"),
              "[Save]\r\nSaveTemp=False\r\n[Sounds]\r\nTurnOff=1\r\n");
}

TEST(ProfileText, ValueWithLineBreakIsCutSoNoLineIsAdded) {
    // The value is cut at its first line break, so the injected [Sounds] header and key never
    // become lines of their own.
    const std::string text = shell::writeProfileValue("", "TheBrowserPath", "BrowserPath",
                                                      "/usr/bin/b\r\n[Sounds]\r\nTurnOff=1");
    EXPECT_EQ(text, "[TheBrowserPath]\r\nBrowserPath=/usr/bin/b\r\n");
}

TEST(ProfileText, JunkTextReadsAsEmptyAndKeepsItsBytesOnWrite) {
    // Bytes that form no section or key read as empty and are copied through on write, with only
    // their line endings changed.
    const std::string junk = bin("\x00\xFF[\x01=\x02\r\r\n\x00]]==\n\xC3(");
    EXPECT_EQ(shell::readProfileValue(junk, "Sounds", "TurnOff"), "");
    // The lone CR before CR LF ends its own line, giving two CR LF endings, and the unterminated
    // last line gets CR LF before the new section.
    const std::string written = shell::writeProfileValue(junk, "Sounds", "TurnOff", "1");
    EXPECT_EQ(written,
              bin("\x00\xFF[\x01=\x02\r\n\r\n\x00]]==\r\n\xC3(\r\n") + "[Sounds]\r\nTurnOff=1\r\n");
}

TEST(ProgramDirectory, EndsInExactlyOneSlash) {
    struct Case {
        const char* directory;
        const char* expected;
    };
    // Runs of trailing slashes collapse to one, the root stays "/", and an empty directory stays
    // empty instead of becoming the root.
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
