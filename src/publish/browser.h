#pragma once
// The conversation with the browser.
//
// The browser is asked in two short conversations through the DDE client of
// platform::services(): on the topic "WWW_ShowFile" to show the page, then on
// "WWW_Activate" to bring the page's window to the front. The second
// conversation stays open until the next call ends it. Both conversations
// together wait for the browser one second at most.

#include <stdexcept>
#include <string>

// Raised when the conversation cannot even be prepared (there is no DDE client
// to talk through), before any program is asked.
class BrowserConversationUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asks the browser whose DDE application name is `application` to show the page
// at `path`. False when no browser answers in time; true when the exchange ran to its end,
// whatever the browser made of it. Throws BrowserConversationUnavailable (or
// whatever else fails before the first conversation is opened) to the caller.
bool ShowFileInBrowser(const std::string& application, const std::string& path);

// Ends the conversation that the last call left open, if any.
void CloseBrowserConversation();
