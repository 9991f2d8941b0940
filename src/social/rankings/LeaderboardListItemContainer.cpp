/*
 * Switches between two nested rows by whether the entry is final, and fills only the visible one;
 * the other keeps what it had.
 */
#include "social/rankings/LeaderboardListItemContainer.h"

#include "engine/templates/Describe.h"
#include "social/rankings/LeaderboardListItem.h"
#include "social/rankings/Standings.h"

namespace brackwell {

DESCRIBE(LeaderboardListItemContainer) {
    FIELDS(current, previous);
}

void LeaderboardListItemContainer::init(const LeaderboardEntry& entry) {
    current->setActive(!entry.isFinal);
    previous->setActive(entry.isFinal);
    (entry.isFinal ? previous : current)->init(entry);
}

} // namespace brackwell
