#pragma once
// The filter of the file dialogs with which Save and Open ask for a page.

namespace documents {

inline constexpr const char* kHtmlFilter = "(HTM) *.htm| *.htm|(HTML) *.html| *.html";

} // namespace documents
