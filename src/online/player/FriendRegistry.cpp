// Friend: finding, making and filing the records.
#include "common/text/Culture.h"
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Message.h"

namespace brackwell {

namespace {

// The key of the id is a parameter because start-up rows call it "friend_id" and other lists
// "player_id". A field that the row lacks becomes empty or 0, also when it overwrites a known
// record.
FriendPtr createFromRow(const JSON& row, std::string_view idKey, bool isActualFriend) {
    return Friend::create(row.getValue(idKey, ""), row.getValue("name", ""), row.getValue("avatar_index", 0),
                          row.getValue("xp", 0), row.getValue("badges", ""), isActualFriend);
}

} // namespace

FriendPtr Friend::find(const std::string& playerId) {
    // refile keeps an id in one of the two maps at most, so the order of the search doesn't affect
    // the result.
    for (const auto* index : {&allIndexed, &allFakeFriendsIndexed}) {
        if (const auto found = index->find(playerId); found != index->end()) {
            return found->second;
        }
    }
    return nullptr;
}

FriendPtr Friend::create(const std::string& playerId, std::string name, int avatarIndex, int xp,
                         std::string_view badgesString, bool isActualFriend) {
    const FriendPtr known = find(playerId);
    // The constructor is private, so std::make_shared can't reach it.
    const FriendPtr record = known ? known : FriendPtr(new Friend);
    // Must be set before the filing below, which reads playerId from the record.
    record->playerId = playerId;
    record->storedName = std::move(name);
    record->avatarIndex = avatarIndex;
    record->xp = xp;
    record->setBadges(badgesString);
    // A new record starts with isActualFriend false, so comparing the flags alone would leave a
    // new non-friend unfiled.
    if (!known || known->isActualFriend != isActualFriend) {
        isActualFriend ? record->makeIntoActualFriend() : record->makeIntoFakeFriend();
    }
    return known ? nullptr : record;
}

FriendPtr Friend::createNonFriend(const JSON& json) {
    return createFromRow(json, "player_id", false);
}

FriendPtr Friend::findOrCreateNonFriend(const JSON& json) {
    const FriendPtr known = find(json.getValue("player_id", ""));
    // A known record comes back as it is, without the row's values. For an unknown id, create
    // makes a new record and so doesn't give its null.
    return known ? known : createNonFriend(json);
}

void Friend::makeIntoActualFriend() {
    refile(playerId, true);
}

void Friend::makeIntoFakeFriend() {
    refile(playerId, false);
}

void Friend::setPlayerId(std::string id) {
    refile(std::move(id), isActualFriend);
}

void Friend::refile(std::string newId, bool asActualFriend) {
    // A record from before the last start-up reply takes the place of its successor, so that an id is filed once.
    const FriendPtr self = shared_from_this();
    // The old id is cleared so that the record can't be found under it, the new one so that no
    // other record keeps it. Changing "a" to "b" removes whatever was filed under either.
    for (const std::string& id : {playerId, newId}) {
        std::erase_if(all, [&id](const FriendPtr& record) { return record->playerId == id; });
        allIndexed.erase(id);
        allFakeFriendsIndexed.erase(id);
    }
    playerId = std::move(newId);
    isActualFriend = asActualFriend;
    if (!isActualFriend) {
        Log::info("Adding fake friend: {0}", playerId);
        allFakeFriendsIndexed.emplace(playerId, self);
        return;
    }
    allIndexed.emplace(playerId, self);
    all.push_back(self);
    std::ranges::sort(all, Culture::sortsBefore, &Friend::storedName);
}

void Friend::initializeFromStartup(const std::vector<JSON>& jsonArray, const JSON& highScoresJson) {
    Log::info("Friend.initializeFromStartup");
    resetStaticClassData();
    // PlayerData must already hold the new player's values. The reset has emptied both maps, so
    // create can't meet a known id and give null, which the next line relies on.
    currentPlayer = create(PlayerData::playerId, PlayerData::name(), PlayerData::avatarIndex, PlayerData::xp, "", true);
    currentPlayer->setHighScores(highScoresJson);
    for (const JSON& row : jsonArray) {
        createFromRow(row, "friend_id", true);
    }
}

void Friend::resetStaticClassData() {
    all.clear();
    allIndexed.clear();
    allFakeFriendsIndexed.clear();
    currentPlayer.reset();
}

void Friend::processFriendAddedEvent(const std::vector<JSON>& dataList) {
    // Without events there is nothing to announce, and "0 friends added!" would be shown.
    if (dataList.empty()) {
        return;
    }
    for (const JSON& event : dataList) {
        const JSON data = event.getJSON("data");
        const std::string id = data.getValue("playerId", "");
        // Somebody already on file as a non-friend is turned into a friend here, keeping the same
        // record.
        create(id, data.getValue("senderName", ""), data.getValue("senderAvatarIndex", 0), data.getValue("xp", 0),
               data.getValue("badges", ""), true);
        APIManager::call("acknowledgeEvent", {}, {{"eventId", event.getValue("id", "")}});
        Screens::deleteFriendRequest(id);
    }
    // Counts events rather than distinct players: one gives "friend", three give "friends".
    const int count = static_cast<int>(dataList.size());
    Screens::refreshCounters();
    Message::show(fmt::format("{0} friend{1} added!", Common::formatNumber(count), count == 1 ? "" : "s"), "friends");
    Screens::refreshFriends();
}

} // namespace brackwell
