/*
 * Checks the recent-file list in documents. putRecentFileFirst returns a RecentFiles value with
 * the handled path moved to the front, and TheDirectory cuts a path back to its directory.
 */
#include "documents/core/recentfiles.h"

#include <gtest/gtest.h>

using documents::RecentFiles;

TEST(RecentFiles, HandledFileGoesToTheTopAndTheOthersKeepTheirOrder) {
    struct Case {
        RecentFiles old;
        const char* handled;
        RecentFiles expected;
    };
    // The list keeps its length, so a new path pushes the last entry off. Blanks are dropped and
    // the rest close up. Every entry equal to the handled path is removed, and the match is
    // case-sensitive, as the /P/a.htm case shows.
    const Case cases[] = {
        {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {{"E", "A", "B", "C"}, "C", {"C", "E", "A", "B"}},
        {{"A", "B", "C", "D"}, "A", {"A", "B", "C", "D"}},
        {{"", "", "", ""}, "/p/x.htm", {"/p/x.htm", "", "", ""}},
        {{"A", "", "B", ""}, "C", {"C", "A", "B", ""}},
        {{"A", "B", "A", ""}, "C", {"C", "A", "B", "A"}}, // only the handled file is taken out
        {{"A", "B", "A", "C"}, "A", {"A", "B", "C", ""}},
        {{"/P/a.htm", "", "", ""}, "/p/A.htm", {"/p/A.htm", "/P/a.htm", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documents::putRecentFileFirst(c.old, c.handled), c.expected) << c.handled;
}

TEST(RecentFiles, TheDirectoryKeepsItsSlash) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Everything up to and including the last '/' is kept, so a path ending in '/' is its own
    // directory and a bare name gives empty.
    const Case cases[] = {
        {"/home/u/pages/index.htm", "/home/u/pages/"},
        {"/index.htm", "/"},
        {"index.htm", ""},
        {"", ""},
        {"/home/u/pages/", "/home/u/pages/"},
        {"C:\\pages\\index.htm", ""}, // a backslash is an ordinary character
    };
    for (const Case& c : cases)
        EXPECT_EQ(documents::TheDirectory(c.path), c.expected) << c.path;
}
