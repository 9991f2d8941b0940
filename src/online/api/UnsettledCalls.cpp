#include "online/api/UnsettledCalls.h"

#include "common/json/JSON.h"
#include "online/api/APIManager.h"
#include "platform/Platform.h"

#include <algorithm>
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

void sendAll() {
    for (const std::string& data : all()) {
        if (!APIManager::isAwaitingReply(data)) {
            // What they did shows in whatever answer comes after them.
            APIManager::callWithRawData(data, {UNOWNED, [](const std::string&, const JSON&, bool) { return false; }});
        }
    }
}

} // namespace brackwell::UnsettledCalls
