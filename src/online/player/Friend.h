// The record of any player whom the client knows: the current player, a friend, or somebody met in a match or a list.
// There is one record for each player id, shared by every screen that shows the player. Each start-up reply replaces
// them all; a screen that holds an old one may go on showing it.
#pragma once

#include "common/time/GameTimer.h"
#include "online/scores/HighScore.h"

namespace brackwell {

class BadgeType;
class Friend;
class Sprite;

using FriendPtr = std::shared_ptr<Friend>;

class Friend : public std::enable_shared_from_this<Friend> {
public:
    static constexpr int HIGH_SCORES_SECONDS = 60;
    static constexpr int XP_PER_LEVEL = 10;

    // Null before the first start-up reply.
    static inline FriendPtr currentPlayer;
    // The actual friends and the current player, by name.
    static inline std::vector<FriendPtr> all;

    // Null for an unknown player.
    static FriendPtr find(const std::string& playerId);
    // For a known player, both update the record, make it a friend or a non-friend as told, and give null.
    static FriendPtr create(const std::string& playerId, std::string name, int avatarIndex, int xp,
                            std::string_view badgesString, bool isActualFriend);
    static FriendPtr createNonFriend(const JSON& json);
    // The record of the player in a row of a server list ("player_id", "name"...). Never null; a friend stays one.
    static FriendPtr findOrCreateNonFriend(const JSON& json);

    static void initializeFromStartup(const std::vector<JSON>& jsonArray, const JSON& highScoresJson);
    static void resetStaticClassData();
    static void processFriendAddedEvent(const std::vector<JSON>& dataList);

    void makeIntoActualFriend();
    void makeIntoFakeFriend();

    // Rich text, ready for a label: escaped, and marked for a non-friend.
    std::string name() const;
    // The same without the mark.
    std::string escapedName() const;
    // As the player typed it.
    const std::string& undecoratedName() const { return storedName; }
    void setName(std::string value) { storedName = std::move(value); }
    void setPlayerId(std::string id);

    int xpLevel() const;
    Sprite avatarSprite() const;
    // Empty when there is no such picture. The index's sign is ignored.
    static Sprite getAvatarSprite(int avatarIndex);

    // From comma-separated badge numbers.
    void setBadges(std::string_view badgesString);
    bool addBadge(int idInt, bool doSort = true);
    bool ownsBadge(const BadgeType* type) const;
    bool isBadgeInInbox(const BadgeType* type) const;

    // True when the scores at hand can be shown now. Otherwise they are on their way, and refresh their dialog.
    bool getHighScores();
    void setHighScores(const JSON& highScoresJson);

    DateTime lastReadMessageTimestamp();
    void setLastReadMessageTimestamp(DateTime value);

    std::string playerId;
    // Negative for a mirrored picture.
    int avatarIndex = 0;
    int xp = 0;
    bool isActualFriend = false;
    // In badge order.
    std::vector<const BadgeType*> badges;
    // None until loaded.
    std::optional<std::map<GameType, HighScore>> highScores;

private:
    Friend() = default;

    void refile(std::string newId, bool asActualFriend);
    void sortBadges();
    std::string lastReadMessageTimestampPrefKey() const;

    static inline std::map<std::string, FriendPtr> allIndexed;
    static inline std::map<std::string, FriendPtr> allFakeFriendsIndexed;

    std::string storedName;
    GameTimer highScoresTimer{HIGH_SCORES_SECONDS};
    std::optional<DateTime> lastReadTime;
};

} // namespace brackwell
