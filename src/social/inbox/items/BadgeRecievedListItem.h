// A badge that the player has earned, and owns once it is collected.
#pragma once

#include "social/inbox/items/AcknowledgeableListItemBase.h"

namespace brackwell {

class Badge;

class BadgeRecievedListItem : public AcknowledgeableListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    void acknowledgeClicked() override;

private:
    DESCRIBED;

    Ref<Badge> badge;
};

} // namespace brackwell
