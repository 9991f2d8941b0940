// One player's score on a leaderboard, with their place once the week is over.
#pragma once

#include "social/widgets/PlayerListItem.h"

namespace brackwell {

class RankMedal;
struct LeaderboardEntry;

class LeaderboardListItem : public PlayerListItem {
public:
    void init(const LeaderboardEntry& entry);

private:
    DESCRIBED;

    Ref<Label> scoreNameLabel;
    Ref<Label> scoreLabel;
    // Only in the layout of a week that is over.
    Ref<RankMedal> rankMedal;
    Ref<Node> winnerCrown;
};

} // namespace brackwell
