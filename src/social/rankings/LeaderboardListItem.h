// One player's place and score on a leaderboard.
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

    Ref<RankMedal> rankMedal;
    Ref<Label> scoreNameLabel;
    Ref<Label> scoreLabel;
    // Only in the layout of a week that is over.
    Ref<Node> winnerCrown;
};

} // namespace brackwell
