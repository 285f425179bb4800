// The recent files in OldFiles and the main window's list, and TheDirectory.
#include "ui/documents_support.h"

using docs_test::rows;

namespace {

class Recent : public docs_test::DocumentsTest {
protected:
    using Files = std::vector<std::string>;
    void expectList(const Files& expected) {
        EXPECT_EQ(rows(window.FileDisplayCombo), expected);
        EXPECT_EQ((Files{window.OldFiles.begin(), window.OldFiles.end()}), expected);
        EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
        EXPECT_FALSE(window.IgnoreComboClick);
        EXPECT_TRUE(platform.messageBoxes.calls.empty()) << "the list opened a file itself";
    }
};

TEST_F(Recent, TheFileJustHandledGoesFirstAndTheOthersKeepTheirOrder) {
    window.FillFileDisplayCombo("/w/A.htm");
    expectList({"/w/A.htm", "", "", ""});
    for (const char* name : {"/w/D.htm", "/w/C.htm", "/w/B.htm", "/w/A.htm"})
        window.FillFileDisplayCombo(name);
    expectList({"/w/A.htm", "/w/B.htm", "/w/C.htm", "/w/D.htm"});
    window.FillFileDisplayCombo("/w/E.htm");
    expectList({"/w/E.htm", "/w/A.htm", "/w/B.htm", "/w/C.htm"});
    window.FillFileDisplayCombo("/w/C.htm");
    expectList({"/w/C.htm", "/w/E.htm", "/w/A.htm", "/w/B.htm"});
    window.FillFileDisplayCombo("/w/C.htm");
    expectList({"/w/C.htm", "/w/E.htm", "/w/A.htm", "/w/B.htm"});
    // Letter case makes another file.
    window.FillFileDisplayCombo("/W/c.htm");
    expectList({"/W/c.htm", "/w/C.htm", "/w/E.htm", "/w/A.htm"});
}

// Start-up leaves the list with only the existing files; the first rebuild
// makes it four rows again.
TEST_F(Recent, ARebuildAlwaysLeavesFourRows) {
    window.FileDisplayCombo->AddItem("/w/old.htm");
    window.OldFiles = {"/w/old.htm", "", "", ""};
    window.FillFileDisplayCombo("/w/new.htm");
    expectList({"/w/new.htm", "/w/old.htm", "", ""});
}

// Passing an entry of OldFiles itself, as the Open-recent command may, works
// on a copy of it.
TEST_F(Recent, AnEntryOfTheListItselfCanBePutFirst) {
    for (const char* name : {"/w/B.htm", "/w/A.htm"})
        window.FillFileDisplayCombo(name);
    window.FillFileDisplayCombo(window.OldFiles[1]);
    expectList({"/w/B.htm", "/w/A.htm", "", ""});
}

TEST_F(Recent, AfterTheProgramsOwnSelectionTheUsersChoiceOpens) {
    for (const char* name : {"/w/B.htm", "/w/A.htm"})
        window.FillFileDisplayCombo(name);
    platform.messageBoxes.answers = {platform::MbNo};
    window.FileDisplayCombo->setListIndex(1);
    EXPECT_EQ(platform.messageBoxes.calls.size(), 1u); // the Open-recent prompt
    EXPECT_EQ(window.OpenFileName, "/w/B.htm");
    EXPECT_EQ(rows(window.FileDisplayCombo), (Files{"/w/B.htm", "/w/A.htm", "", ""}));
    EXPECT_FALSE(window.IgnoreComboClick);
}

TEST_F(Recent, TheDirectoryIsThePathUpToItsLastSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/pages/index.htm", "/pages/"}, {"/index.htm", "/"}, {"index.htm", ""}, {"", ""},
        {"/a/b\\c.htm", "/a/"},          {"/a/b/", "/a/b/"},
    };
    for (const auto& [path, directory] : cases)
        EXPECT_EQ(window.TheDirectory(path), directory) << path;
}

} // namespace
