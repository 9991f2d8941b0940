/*
 * Shows the winner's or the ticket holder's nested row, as the entry says, and passes the entry to
 * that one alone.
 */
#include "social/rankings/RaffleListItemContainer.h"

#include "engine/templates/Describe.h"
#include "social/rankings/RaffleListItem.h"
#include "social/rankings/Standings.h"

namespace brackwell {

DESCRIBE(RaffleListItemContainer) {
    FIELDS(current, winner);
}

void RaffleListItemContainer::init(const RaffleEntry& entry) {
    current->setActive(!entry.isWinner);
    winner->setActive(entry.isWinner);
    (entry.isWinner ? winner : current)->init(entry);
}

} // namespace brackwell
