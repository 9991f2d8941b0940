// A player who asks to be a friend.
#pragma once

#include "social/inbox/items/InboxListItemBase.h"

namespace brackwell {

class FriendRequestListItem : public InboxListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    void acceptClicked() { answer(); }
    void declineClicked() { decline(); }
};

} // namespace brackwell
