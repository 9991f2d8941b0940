// One row of the inbox. It holds a view for every kind of event, and shows the one that fits its record.
#pragma once

#include "presentation/list/ListItem.h"
#include "social/inbox/items/InboxListItemBase.h"

namespace brackwell {

class InboxListItemContainer : public ListItem {
public:
    void init(const InboxDataPtr& record);

private:
    DESCRIBED;

    InboxListItemBase* viewFor(InboxData::Type kind) const;

    Ref<InboxListItemBase> matchResult, invitation, currencyGift, currencyRequest, prize, friendRequest, badgeReceived;
};

} // namespace brackwell
