// The conversation with the browser: "WWW_ShowFile", then "WWW_Activate".
#include "publish/browser.h"

#include "platform/services.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace {

// The "WWW_Activate" conversation of the last call, open until the next call.
std::unique_ptr<platform::DdeConversation>& openConversation() {
    static std::unique_ptr<platform::DdeConversation> conversation;
    return conversation;
}

std::unique_ptr<platform::DdeConversation>
initiate(platform::DdeClient& client, const std::string& application, const std::string& topic) {
    try {
        return client.initiate(application, topic);
    } catch (...) {
        return nullptr;
    }
}

std::optional<std::string> request(platform::DdeConversation* conversation,
                                   const std::string& item) {
    if (!conversation)
        return std::nullopt;
    try {
        return conversation->request(item);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

bool ShowFileInBrowser(const std::string& application, const std::string& path) {
    // Preparation: a failure here goes to the caller.
    platform::DdeClient* client = platform::services().dde;
    if (!client)
        throw BrowserConversationUnavailable("There is no way to talk to the browser.");
    openConversation().reset();
    std::string reply;
    const std::string showItem = path + ",text/html," + "-1" + ",";

    // From here on a failing step is skipped.
    std::unique_ptr<platform::DdeConversation> showFile =
        initiate(*client, application, "WWW_ShowFile");
    if (!showFile)
        return false;
    if (std::optional<std::string> answer = request(showFile.get(), showItem))
        reply = *answer;
    QCoreApplication::processEvents();
    // The code of the reply's first byte, not the number it spells.
    const unsigned code = reply.empty() ? 0u : static_cast<unsigned char>(reply.front());
    showFile.reset();

    std::unique_ptr<platform::DdeConversation> activate =
        initiate(*client, application, "WWW_Activate");
    request(activate.get(), std::to_string(code) + ",0");
    openConversation() = std::move(activate);
    return true;
}

void CloseBrowserConversation() {
    openConversation().reset();
}
