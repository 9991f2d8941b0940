/*
 * Fills one row with a player and their ticket count, for both the holder's and the winner's
 * layout.
 */
#include "social/rankings/RaffleListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "social/rankings/Standings.h"

namespace brackwell {

DESCRIBE(RaffleListItem) {
    BASE(PlayerListItem);
    FIELDS(entriesLabel, totalEntriesLabel);
}

void RaffleListItem::init(const RaffleEntry& entry) {
    showPlayer(entry.player);
    entriesLabel->setText(Common::formatNumber(entry.entries));
    // Null in a ticket holder's layout, so the total is skipped there.
    if (totalEntriesLabel) {
        totalEntriesLabel->setText(Common::formatNumber(entry.totalEntries));
    }
}

} // namespace brackwell
