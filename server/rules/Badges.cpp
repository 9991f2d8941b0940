/*
 * Keeps badges in two stages: an award adds a row and announces it to the player, and ownership
 * counts only once the row is marked as collected. Giving a badge skips the first stage. A promise
 * holds a badge for a player who does not exist yet and is turned into a gift when one is created.
 */
#include "rules/Badges.h"

#include "rules/Events.h"

namespace brackwell::server::Badges {

bool award(const Context& context, const std::string& playerId, int64_t badge) {
    // No row is added when the player already has the badge, so the event is sent only once.
    if (context.db.run("INSERT OR IGNORE INTO badges (player_id, badge) VALUES (?, ?)", {playerId, badge}) == 0) {
        return false;
    }
    Events::send(context, playerId, {.type = EventType::BADGE_RECEIVED, .data = {{"badgeId", badge}}});
    return true;
}

void awardFamily(const Context& context, const std::string& playerId, int64_t firstBadge,
                 const std::vector<int64_t>& thresholds, const std::function<bool(int64_t)>& isReached) {
    int64_t badge = firstBadge;
    for (const int64_t threshold : thresholds) {
        if (isReached(threshold)) {
            award(context, playerId, badge);
        }
        // The number moves on even when a threshold is not reached. From badge 6 with three
        // thresholds, reaching only the second awards badge 7.
        ++badge;
    }
}

void give(const Context& context, const std::string& playerId, int64_t badge) {
    // Replaces a row that is still waiting to be collected, and sends no event.
    context.db.run("REPLACE INTO badges VALUES (?, ?, TRUE)", {playerId, badge});
}

bool owns(const Context& context, const std::string& playerId, int64_t badge) {
    return context.db.exists("SELECT 1 FROM badges WHERE player_id = ? AND badge = ? AND is_collected",
                             {playerId, badge});
}

void promiseToNextPlayer(const Context& context, int64_t badge) {
    context.db.run("REPLACE INTO promised_badges VALUES (?)", {badge});
}

void keepPromises(const Context& context, const std::string& newPlayerId) {
    // Reads and removes the promises in one statement, so they go to one new player only.
    for (const Row& promise : context.db.rows("DELETE FROM promised_badges RETURNING badge")) {
        give(context, newPlayerId, promise.number("badge"));
    }
}

} // namespace brackwell::server::Badges
