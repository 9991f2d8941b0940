// A row of a leaderboard, with one layout for this week and one for the last.
#pragma once

#include "presentation/list/ListItem.h"

namespace brackwell {

class LeaderboardListItem;
struct LeaderboardEntry;

class LeaderboardListItemContainer : public ListItem {
public:
    void init(const LeaderboardEntry& entry);

private:
    DESCRIBED;

    Ref<LeaderboardListItem> current;
    Ref<LeaderboardListItem> previous;
};

} // namespace brackwell
