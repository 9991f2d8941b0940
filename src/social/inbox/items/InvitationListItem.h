// A challenge or a rematch, with its wager. Accepting it closes the inbox and starts the match.
#pragma once

#include "social/inbox/items/InboxListItemBase.h"

namespace brackwell {

class InvitationListItem : public InboxListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    Task<> acceptClicked();
    void declineClicked();

private:
    DESCRIBED;

    // Tells the player why not.
    bool checkCanAccept() const;

    Ref<Label> wagerLabel;

    PlayerStat stat = PlayerStat::unknown;
    std::int64_t wager = 0;
    bool isRematch = false;
    GameType gameType = GameType::UNKNOWN;
};

} // namespace brackwell
