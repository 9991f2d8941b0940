/*
 * Binds a view to its record and passes the player's answers on to it. init must run before the
 * other methods, since they read inboxData without a null check.
 */
#include "social/inbox/items/InboxListItemBase.h"

#include "common/collections/Enums.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/Friend.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

DESCRIBE(InboxListItemBase) {
    FIELDS(mainLabel, friendAvatar, loadingIndicator, gameTypeIcons);
}

void InboxListItemBase::init(const InboxDataPtr& record) {
    inboxData = record;
    // A template may leave the avatar out. Where there is one, a record without a sender hides it,
    // so that the previous record's picture doesn't stay.
    if (friendAvatar) {
        if (!record->senderFriend) {
            Log::warning("InboxData.senderFriend is null when it's expected to be non-null.");
        }
        friendAvatar->setActive(record->senderFriend != nullptr);
        friendAvatar->init(record->senderFriend);
    }
    refreshLoadingIndicator();
}

void InboxListItemBase::refreshLoadingIndicator() const {
    if (loadingIndicator) {
        loadingIndicator->setActive(inboxData->isAcceptPending);
    }
}

void InboxListItemBase::answer(Dictionary extraArgs) const {
    inboxData->acknowledge(std::move(extraArgs));
    // The answer may have changed isAcceptPending, so the indicator is set again at once.
    refreshLoadingIndicator();
}

std::string InboxListItemBase::senderName() const {
    return inboxData->senderFriend ? inboxData->senderFriend->name() : "Unknown";
}

PlayerStat InboxListItemBase::currency() const {
    // A missing currency, or a name that can't be parsed, ends as PlayerStat::unknown.
    return Common::parseEnum(inboxData->data.getValue("currency", "unknown"), PlayerStat::unknown);
}

} // namespace brackwell
