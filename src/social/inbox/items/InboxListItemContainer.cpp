/*
 * Shows the view that fits the record's type and hides the others. init finds it through viewFor,
 * switches every view on or off, and then fills only the chosen one. As each init sets the state
 * of all views anew, a row can be given another record at any time.
 */
#include "social/inbox/items/InboxListItemContainer.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(InboxListItemContainer) {
    FIELDS(matchResult, invitation, currencyGift, currencyRequest, prize, friendRequest, badgeReceived);
}

void InboxListItemContainer::init(const InboxDataPtr& record) {
    InboxListItemBase* shown = viewFor(record->type);
    for (InboxListItemBase* view :
         {matchResult, invitation, currencyGift, currencyRequest, prize, friendRequest, badgeReceived}) {
        view->setActive(view == shown);
    }
    // For an UNKNOWN record there is no view, and the row stays empty.
    if (shown) {
        shown->init(record);
    }
}

InboxListItemBase* InboxListItemContainer::viewFor(InboxData::Type kind) const {
    switch (kind) {
    case InboxData::Type::MATCH_RESULT: return matchResult;
    case InboxData::Type::INVITATION: return invitation;
    case InboxData::Type::GIFTED_CURRENCY: return currencyGift;
    case InboxData::Type::CURRENCY_REQUEST: return currencyRequest;
    // Both prizes share a view, which tells them apart by the record's type.
    case InboxData::Type::LEADERBOARD_PRIZE:
    case InboxData::Type::RAFFLE_PRIZE: return prize;
    case InboxData::Type::FRIEND_REQUEST: return friendRequest;
    case InboxData::Type::BADGE_RECEIVED: return badgeReceived;
    case InboxData::Type::UNKNOWN: break;
    }
    return nullptr;
}

} // namespace brackwell
