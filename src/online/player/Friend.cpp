/*
 * Keeps one player's own data in usable form: names for labels, level, picture, badges, high
 * scores and the time up to which messages were read. Badge text from the server passes through
 * setBadges and addBadge and is sorted once at the end. High scores are fetched when asked for:
 * getHighScores sends a request, the reply goes through highScoresRequestCallback to
 * setHighScores, and the dialog is refreshed last. The last read time is loaded from the
 * preferences on first use and then held in memory.
 */
#include "online/player/Friend.h"

#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/api/ServerLog.h"
#include "online/player/BadgeType.h"
#include "platform/Platform.h"

#include <cmath>

namespace brackwell {

namespace {

// Blanks around the number and a sign are allowed.
template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    const std::string trimmed = Common::trim(text);
    // Just one leading plus is cut, so " +7 " reaches toNumber as "7", while a minus is passed on
    // untouched.
    return Strings::toNumber<Integer>(std::string_view(trimmed).substr(trimmed.starts_with('+') ? 1 : 0));
}

// Without a usable reply the old scores stay, but the dialog is refreshed all the same.
bool highScoresRequestCallback(const FriendPtr& player, const JSON& reply) {
    if (reply) {
        player->setHighScores(reply.getJSON("highScores"));
    }
    Screens::refreshHighScores(player);
    return true;
}

} // namespace

std::string Friend::name() const {
    // The name is escaped before the mark is added, so the mark's own tags keep working.
    return isActualFriend ? escapedName()
                          : fmt::format("{0} <nobr><size=50%>(Non-Friend)</size></nobr>", escapedName());
}

std::string Friend::escapedName() const {
    return RichText::escape(storedName);
}

int Friend::xpLevel() const {
    // Levels start at 1 and rise at each multiple of 10: 9 xp gives ceil(10 / 10) = 1, and 10 xp
    // gives ceil(11 / 10) = 2.
    return static_cast<int>(std::ceil((static_cast<float>(xp) + 1) / XP_PER_LEVEL));
}

Sprite Friend::avatarSprite() const {
    return getAvatarSprite(avatarIndex);
}

Sprite Friend::getAvatarSprite(int avatarIndex) {
    // Widening to 64 bits comes first because the lowest int has no positive int counterpart.
    // Index -7 looks up "Avatar_007".
    return Sprite::find(fmt::format("Avatar_{0:03}", std::abs(std::int64_t{avatarIndex}))).value_or(Sprite());
}

// Replaces the whole list, so an empty string leaves no badges. An entry that is no number, names
// no badge or repeats an earlier one is logged and skipped, and the rest still count.
void Friend::setBadges(std::string_view badgesString) {
    badges.clear();
    const std::string trimmed = Common::trim(badgesString);
    if (trimmed.empty()) {
        return;
    }
    for (const std::string& part : Common::split(trimmed, ",")) {
        if (const std::optional<int> number = parseInteger<int>(part)) {
            addBadge(*number, false);
        } else {
            Log::warning("Couldn't parse badge index: {0}", part);
        }
    }
    sortBadges();
}

bool Friend::addBadge(int idInt, bool doSort) {
    const BadgeType* badge = BadgeType::find(idInt);
    if (!badge) {
        Log::warning("Couldn't find badge for index: {0}", idInt);
        return false;
    }
    // Badges are compared by address, not by number.
    if (ownsBadge(badge)) {
        Log::warning("Tried to add badge that already exists: {0}", badge->displayName);
        return false;
    }
    badges.push_back(badge);
    if (doSort) {
        sortBadges();
    }
    return true;
}

void Friend::sortBadges() {
    std::ranges::sort(badges, BadgeType::sort);
}

bool Friend::ownsBadge(const BadgeType* type) const {
    return std::ranges::count(badges, type) > 0;
}

bool Friend::isBadgeInInbox(const BadgeType* type) const {
    // Holds for the very record in currentPlayer; another record, even one with the same id, gives
    // false.
    return type && this == currentPlayer.get() && Screens::inboxHoldsBadge(type->number());
}

bool Friend::getHighScores() {
    if (highScores && !highScoresTimer.isExpired()) {
        return true;
    }
    // A request needs an id to name the player. True keeps the caller from waiting for a refresh
    // that would not come, though highScores may still be unset.
    if (playerId.empty()) {
        ServerLog::logFormat("getHighScores call on Friend with empty playerId, named: {0}", name());
        return true;
    }
    // The lambda shares ownership of the record, so the reply has a live target even if the
    // registry drops it meanwhile.
    const auto onReply = [player = shared_from_this()](const std::string&, const JSON& reply, bool) {
        return highScoresRequestCallback(player, reply);
    };
    highScoresTimer.reset();
    APIManager::call("getHighScores", {UNOWNED, onReply}, {{"friendId", playerId}});
    return false;
}

void Friend::setHighScores(const JSON& highScoresJson) {
    if (!highScoresJson) {
        Log::info("no highScores data in player data");
        highScores.reset();
        return;
    }
    // Starts from an empty map, so "loaded, but no scores" stays distinct from "not loaded".
    highScores.emplace();
    for (const GameType gameType : PLAYABLE_GAME_TYPES) {
        if (const JSON entry = highScoresJson.getJSON(fmt::format("gameType_{0}", static_cast<int>(gameType)))) {
            HighScore best(gameType, entry.getValue("score", 0), entry.getValue("timestamp", ""));
            best.setReplayFromZip(entry.getValue("replayZip", ""));
            highScores->emplace(gameType, std::move(best));
        }
    }
}

std::string Friend::lastReadMessageTimestampPrefKey() const {
    return "friend_last_read_msg_timestamp_" + playerId;
}

DateTime Friend::lastReadMessageTimestamp() {
    if (!lastReadTime) {
        const std::string stored = Platform::preferences().getString(lastReadMessageTimestampPrefKey());
        if (stored.empty()) {
            lastReadTime = DateTime(2000, 1, 1);
        } else if (const std::optional<std::int64_t> ticks = parseInteger<std::int64_t>(stored)) {
            lastReadTime = DateTime(*ticks);
        } else {
            // Nothing is cached here, so the caller gets the minimum time and the next call tries
            // the preference again.
            Log::warning("Failed to parse ticks long from prefValue: {0}", stored);
        }
    }
    return lastReadTime.value_or(DateTime::minValue());
}

void Friend::setLastReadMessageTimestamp(DateTime value) {
    lastReadTime = value;
    // Written as decimal ticks, the form that lastReadMessageTimestamp parses back.
    Platform::preferences().setString(lastReadMessageTimestampPrefKey(), std::to_string(value.ticks()));
    Platform::preferences().save();
}

} // namespace brackwell
