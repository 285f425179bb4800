#pragma once
// The common dialogs (open file, save file, colour) shown with Qt's own
// dialogs: QFileDialog (never the desktop's native one) and QColorDialog.

#include "platform/services.h"

#include <QString>

#include <string>
#include <vector>

namespace platform {

// One entry of a dialog filter.
struct FilterEntry {
    std::string description;
    std::vector<std::string> patterns; // blanks around each pattern removed
    bool executables = false;          // the pattern "*.exe": files with the executable bit
};

// Splits "description|pattern|description|pattern" into its entries. A pattern
// may list several patterns separated by ";". A description without a pattern
// is dropped.
std::vector<FilterEntry> parseFilter(const std::string& filter);

// Turns a wildcard pattern into one that matches whatever the letter case:
// "*.gif" gives "*.[gG][iI][fF]". Bracket expressions are kept as written.
std::string anyCasePattern(const std::string& pattern);

// Shows the dialog that the request names and waits for the user.
//  - Open: flag 0x1000 lets only existing files be chosen.
//  - Save: flag 0x2 asks before replacing an existing file.
//  - Each filter entry lists the files whose names match one of its patterns,
//    whatever the letter case (LOGO.GIF shows under *.gif). The pattern *.exe
//    stands for programs: it lists the files that are executable, any name.
//  - Color: the colour dialog; the answer is 0x00BBGGRR.
class QtCommonDialogs : public CommonDialogs {
public:
    DialogAnswer run(const DialogRequest& request) override;

private:
    // The folder of the last file chosen in a file dialog: the next one that
    // is given no folder opens there, not where the program was started.
    QString lastFolder_;
};

} // namespace platform
