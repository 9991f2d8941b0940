// Coins that a friend has sent.
#pragma once

#include "social/inbox/items/AcknowledgeableListItemBase.h"

namespace brackwell {

class CurrencyGiftListItem : public AcknowledgeableListItemBase {
public:
    void init(const InboxDataPtr& record) override;
};

} // namespace brackwell
