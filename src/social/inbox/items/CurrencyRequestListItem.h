// A friend who asks for coins.
#pragma once

#include "social/inbox/items/AcknowledgeableListItemBase.h"

namespace brackwell {

class CurrencyRequestListItem : public AcknowledgeableListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    void acknowledgeClicked() override;
    void declineClicked() { decline(); }

private:
    PlayerStat stat = PlayerStat::unknown;
    std::int64_t amount = 0;
};

} // namespace brackwell
