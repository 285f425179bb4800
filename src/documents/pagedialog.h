#pragma once
// The file dialog with which Save and Open ask for a page: it offers HTML
// pages under one filter and opens with an empty name.

#include "platform/commondialog.h"

namespace documents {

inline constexpr const char* kHtmlFilter = "(HTM) *.htm| *.htm|(HTML) *.html| *.html";

// Sets up `dialog` for a page file: the flags and title given, the HTML
// filter, and no file name or title left from the last dialog.
inline void preparePageDialog(platform::CommonDialog& dialog, int flags, const char* title) {
    dialog.Flags = flags;
    dialog.DialogTitle = title;
    dialog.Filter = kHtmlFilter;
    dialog.FileName.clear();
    dialog.FileTitle.clear();
}

} // namespace documents
