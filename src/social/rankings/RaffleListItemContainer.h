// A row of a raffle, with one layout for a ticket holder and one for a past winner.
#pragma once

#include "presentation/list/ListItem.h"

namespace brackwell {

class RaffleListItem;
struct RaffleEntry;

class RaffleListItemContainer : public ListItem {
public:
    void init(const RaffleEntry& entry);

private:
    DESCRIBED;

    Ref<RaffleListItem> current;
    Ref<RaffleListItem> winner;
};

} // namespace brackwell
