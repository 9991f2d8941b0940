/*
 * Names the sender of a friend request; accepting and declining both answer the record.
 */
#include "social/inbox/items/FriendRequestListItem.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(FriendRequestListItem) {
    BASE(InboxListItemBase);
    HANDLERS(acceptClicked, declineClicked);
}

void FriendRequestListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    // senderName() is rich text already, so it isn't escaped here.
    mainLabel->setText(fmt::format("You've received a friend request from {0}.", senderName()));
}

} // namespace brackwell
