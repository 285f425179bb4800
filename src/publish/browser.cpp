// The conversation with the browser: "WWW_ShowFile", then "WWW_Activate".
#include "publish/browser.h"

#include "platform/services.h"
#include "platform/skip.h"
#include "platform/useraction.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <memory>
#include <optional>

namespace {

// How long the browser may take for the whole exchange, both conversations
// together. The window does not answer while it waits, so a browser that is
// slow or stuck holds it for this long at most; a step still waiting then
// counts as failed.
constexpr std::chrono::milliseconds exchangeTime{1000};

// The "WWW_Activate" conversation of the last call, open until the next call.
std::unique_ptr<platform::DdeConversation>& openConversation() {
    static std::unique_ptr<platform::DdeConversation> conversation;
    return conversation;
}

std::unique_ptr<platform::DdeConversation> initiate(platform::DdeClient& client,
                                                    const std::string& application,
                                                    const std::string& topic,
                                                    platform::DdeDeadline deadline) {
    std::unique_ptr<platform::DdeConversation> conversation;
    platform::skipOnError([&] { conversation = client.initiate(application, topic, deadline); });
    return conversation;
}

std::optional<std::string> request(platform::DdeConversation* conversation, const std::string& item,
                                   platform::DdeDeadline deadline) {
    std::optional<std::string> answer;
    if (conversation)
        platform::skipOnError([&] { answer = conversation->request(item, deadline); });
    return answer;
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

    // From here on a failing step is skipped. The user's clicks wait until the
    // exchange is over; the wait cursor says so.
    const platform::Command command;
    const platform::DdeDeadline deadline = std::chrono::steady_clock::now() + exchangeTime;
    std::unique_ptr<platform::DdeConversation> showFile =
        initiate(*client, application, "WWW_ShowFile", deadline);
    if (!showFile)
        return false;
    if (std::optional<std::string> answer = request(showFile.get(), showItem, deadline))
        reply = *answer;
    // Queued window events run here, but the user's clicks and keys wait until
    // the exchange is over: no second command starts inside this conversation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The code of the reply's first byte, not the number it spells.
    const unsigned code = reply.empty() ? 0u : static_cast<unsigned char>(reply.front());
    showFile.reset();

    std::unique_ptr<platform::DdeConversation> activate =
        initiate(*client, application, "WWW_Activate", deadline);
    request(activate.get(), std::to_string(code) + ",0", deadline);
    openConversation() = std::move(activate);
    return true;
}

void CloseBrowserConversation() {
    openConversation().reset();
}
