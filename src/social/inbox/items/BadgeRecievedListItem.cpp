/*
 * Shows the badge that a record names, and plays a sound when the player collects it.
 */
#include "social/inbox/items/BadgeRecievedListItem.h"

#include "engine/templates/Describe.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "presentation/sound/Sound.h"
#include "social/widgets/Badge.h"

namespace brackwell {

DESCRIBE(BadgeRecievedListItem) {
    BASE(AcknowledgeableListItemBase);
    FIELDS(badge);
}

void BadgeRecievedListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    // A record without a badgeId is looked up as -1. The badge is set up for the current player,
    // not for a sender.
    badge->init(Friend::currentPlayer, BadgeType::find(record->data.getValue("badgeId", -1)));
}

void BadgeRecievedListItem::acknowledgeClicked() {
    Sound::play("Positive");
    answer();
}

} // namespace brackwell
