// One player's tickets in a raffle and, for a winner, how many there were in the whole draw.
#pragma once

#include "social/widgets/PlayerListItem.h"

namespace brackwell {

struct RaffleEntry;

class RaffleListItem : public PlayerListItem {
public:
    void init(const RaffleEntry& entry);

private:
    DESCRIBED;

    Ref<Label> entriesLabel;
    // Only in a winner's layout.
    Ref<Label> totalEntriesLabel;
};

} // namespace brackwell
