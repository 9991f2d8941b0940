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

// A badge collected or a friend taken from the inbox counts too: the event is gone from the server once it has heard
// the answer, and only that answer again shows the player what it gave. Those whose own callers keep the text and send
// it again (results, purchases) are not among them, nor are the ones that change only words and names: sending an old
// name again after a failure could undo a newer one.
const std::set<std::string_view, std::less<>> KEPT_COMMANDS{"joinMatch",
                                                            "acknowledgeInvitation",
                                                            "acknowledgeCurrencyRequest",
                                                            "acknowledgeResult",
                                                            "acknowledgeCurrencyGift",
                                                            "acknowledgePrize",
                                                            "acknowledgeFriendRequest",
                                                            "acknowledgeBadgeReceived",
                                                            "startBonusGame",
                                                            "giftCurrency",
                                                            "buyAvatar",
                                                            "buyBadge",
                                                            "useWordHint",
                                                            "placeLibraryBooks",
                                                            "addCurrency",
                                                            "deletePlayer"};

// A spent hint is worth only the hint that a game shows for it. Sent again on its own, its answer would show the player
// nothing, so it waits for the next hint that the player asks for, which its first answer then gives.
const std::set<std::string_view, std::less<>> WAITS_TO_BE_ASKED_AGAIN{"useWordHint"};

// Their answers bring a game to play, which whoever hears their late answers starts.
const std::set<std::string_view, std::less<>> HANDS_OVER_A_GAME{"joinMatch", "acknowledgeInvitation", "startBonusGame"};

std::optional<std::vector<std::string>> loaded;
// By the game that each gave, the requests whose game is being set up.
std::map<std::string, std::string, std::less<>> givingGames;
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

// Whether the player has been told of a failure whose outcome is unknown, or the app has since gone: not a text whose
// first sending is still under way. Only such a one is what the player asks after when asking for the same again, and
// until its asker has heard of it, a request asked again is a second one.
bool isLeftUnsettled(const std::string& text) {
    return !APIManager::isOnItsFirstSending(text);
}

bool isCurrentPlayers(const JSON& request, std::string_view command) {
    return request.getValue("command", "") == command && request.getValue("playerId", "") == PlayerData::playerId;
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
    const auto kept = std::ranges::find_if(
        texts(), [&](const std::string& text) { return isLeftUnsettled(text) && askedFor(text) == asked; });
    return kept == texts().end() ? data : *kept;
}

std::vector<std::string> all() {
    return texts();
}

bool isAnyKeptFor(std::string_view command) {
    return std::ranges::any_of(texts(), [&](const std::string& text) {
        return isLeftUnsettled(text) && isCurrentPlayers(JSON(text, false), command);
    });
}

std::optional<Dictionary> keptArgs(std::string_view command, std::string_view member, std::string_view value) {
    for (const std::string& text : texts()) {
        const JSON request(text, false);
        if (isLeftUnsettled(text) && isCurrentPlayers(request, command) && request.getValue(member, "") == value) {
            Dictionary args = request.getStringObjectDict();
            args.erase("callId");
            return args;
        }
    }
    return std::nullopt;
}

void keepUntilStored(const std::string& request, std::string gameId) {
    if (!gameId.empty() && isKeptFor(JSON(request, false).getValue("command", ""))) {
        keep(request);
        givingGames[std::move(gameId)] = request;
    }
}

void gameStored(const std::string& gameId) {
    if (const auto found = givingGames.find(gameId); found != givingGames.end()) {
        forget(found->second);
        givingGames.erase(found);
    }
}

void hearLateAnswers(std::string command, std::function<void(const JSON& reply)> handler) {
    hearLateAnswers(std::move(command),
                    [handler = std::move(handler)](const std::string&, const JSON& reply) { handler(reply); });
}

void hearLateAnswers(std::string command, std::function<void(const std::string& request, const JSON& reply)> handler) {
    lateListeners[std::move(command)] = std::move(handler);
}

namespace {

// A late answer tells today's balances, which are the current player's to take. Since its first sender has gone, it
// dispatches no events: those come again with the next answer.
bool takeLateAnswer(const std::string& data, const JSON& reply, bool success) {
    const JSON request(data, false);
    if (!success || !reply || request.getValue("playerId", "") != PlayerData::playerId) {
        return false;
    }
    const std::string command = request.getValue("command", "");
    // One that hands over a game leaves its balance to whoever takes the game.
    if (!HANDS_OVER_A_GAME.contains(command)) {
        PlayerData::setStatBalanceFromResponse(reply);
    }
    if (const auto listener = lateListeners.find(command); listener != lateListeners.end()) {
        listener->second(data, reply);
    }
    return false;
}

void send(const std::function<bool(const JSON& request)>& isWanted) {
    for (const std::string& data : all()) {
        const JSON request(data, false);
        if (!APIManager::isAwaitingReply(data) && !WAITS_TO_BE_ASKED_AGAIN.contains(request.getValue("command", "")) &&
            isWanted(request)) {
            APIManager::callWithRawData(data, {UNOWNED, takeLateAnswer});
        }
    }
}

} // namespace

void sendAll() {
    send([](const JSON&) { return true; });
}

void sendWhileIdle() {
    send([](const JSON& request) { return request.getValue("playerId", "") == PlayerData::playerId; });
}

} // namespace brackwell::UnsettledCalls
