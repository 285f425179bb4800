#pragma once
// The conversation with the browser.

#include <string>

// Asks the browser whose DDE application name is `application` to show the page
// at `path`. False when no browser answers; true when the exchange ran to its end.
bool ShowFileInBrowser(const std::string& application, const std::string& path);
