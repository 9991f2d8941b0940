// The prize of a weekly leaderboard or raffle.
#pragma once

#include "social/inbox/items/AcknowledgeableListItemBase.h"

namespace brackwell {

class PrizeListItem : public AcknowledgeableListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    void acknowledgeClicked() override;

private:
    DESCRIBED;

    // Passes the type's number on as the position of its icon, so a new raffle type needs an icon
    // at that place.
    void setRaffleTypeIcon(RaffleType type) const { Common::showOnly(raffleTypeIcons, static_cast<int>(type)); }

    // In the order of RaffleType's values.
    std::vector<Ref<Node>> raffleTypeIcons;
    Ref<Node> leaderboardIcon;
    Ref<Node> raffleIcon;
};

} // namespace brackwell
