#include "online/api/UnsettledCalls.h"

#include "common/json/JSON.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace brackwell::UnsettledCalls {
namespace {

// Those whose own callers keep the text and send it again (results, purchases) are not among them, nor are the ones
// that change only words and names: sending an old name again after a failure could undo a newer one.
const std::set<std::string_view, std::less<>> KEPT_COMMANDS{"joinMatch",
                                                            "acknowledgeInvitation",
                                                            "acknowledgeCurrencyRequest",
                                                            "acknowledgeResult",
                                                            "acknowledgeCurrencyGift",
                                                            "acknowledgePrize",
                                                            "startBonusGame",
                                                            "giftCurrency",
                                                            "buyAvatar",
                                                            "buyBadge",
                                                            "placeLibraryBooks",
                                                            "addCurrency"};

std::optional<std::vector<std::string>> loaded;
std::map<std::string, std::function<void(const std::string& request, const JSON& reply)>, std::less<>> lateListeners;

std::vector<std::string>& texts() {
    if (!loaded) {
        const std::string stored = Platform::preferences().getString(PREFERENCE);
        loaded = stored.empty() ? std::vector<std::string>() : JSON(stored, false).getStringArray(PREFERENCE);
    }
    return *loaded;
}

void save() {
    Preferences& preferences = Platform::preferences();
    if (texts().empty()) {
        preferences.deleteKey(PREFERENCE);
    } else {
        ValueList list(texts().begin(), texts().end());
        preferences.setString(PREFERENCE, JSON::createJsonString(Dictionary{{PREFERENCE, std::move(list)}}));
    }
    preferences.save();
}

// What a request asks for: all of it but what makes each sending of it unique.
std::string askedFor(std::string_view data) {
    Dictionary members = JSON(data, false).getStringObjectDict();
    members.erase("callId");
    members.erase("messagesAfterTimestamp");
    return JSON::createJsonString(members);
}

} // namespace

bool isKeptFor(std::string_view command) {
    return KEPT_COMMANDS.contains(command);
}

void keep(const std::string& data) {
    if (!isKept(data)) {
        texts().push_back(data);
        save();
    }
}

bool isKept(const std::string& data) {
    return std::ranges::count(texts(), data) > 0;
}

void forget(const std::string& data) {
    if (std::erase(texts(), data) > 0) {
        save();
    }
}

std::string inPlaceOf(std::string data) {
    if (texts().empty()) {
        return data;
    }
    const std::string asked = askedFor(data);
    const auto kept = std::ranges::find_if(texts(), [&](const std::string& text) { return askedFor(text) == asked; });
    return kept == texts().end() ? data : *kept;
}

std::vector<std::string> all() {
    return texts();
}

std::optional<Dictionary> keptArgs(std::string_view command) {
    for (const std::string& text : texts()) {
        const JSON request(text, false);
        if (request.getValue("command", "") == command && request.getValue("playerId", "") == PlayerData::playerId) {
            Dictionary args = request.getStringObjectDict();
            args.erase("callId");
            return args;
        }
    }
    return std::nullopt;
}

void hearLateAnswers(std::string command, std::function<void(const JSON& reply)> handler) {
    hearLateAnswers(std::move(command),
                    [handler = std::move(handler)](const std::string&, const JSON& reply) { handler(reply); });
}

void hearLateAnswers(std::string command, std::function<void(const std::string& request, const JSON& reply)> handler) {
    lateListeners[std::move(command)] = std::move(handler);
}

void sendAll() {
    for (const std::string& data : all()) {
        if (!APIManager::isAwaitingReply(data)) {
            // What they did to balances shows in whatever answer comes after them.
            const auto onReply = [](const std::string& request, const JSON& reply, bool success) {
                const auto listener = lateListeners.find(JSON(request, false).getValue("command", ""));
                if (success && reply && listener != lateListeners.end()) {
                    listener->second(request, reply);
                }
                return false;
            };
            APIManager::callWithRawData(data, {UNOWNED, onReply});
        }
    }
}

} // namespace brackwell::UnsettledCalls
