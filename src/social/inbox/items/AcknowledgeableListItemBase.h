// The base of the views whose main button collects or sends an amount.
#pragma once

#include "social/inbox/items/InboxListItemBase.h"

namespace brackwell {

class AcknowledgeableListItemBase : public InboxListItemBase {
public:
    virtual void acknowledgeClicked() { answer(); }
    // The same, without what a view adds to it.
    void collectClicked() { answer(); }

protected:
    Ref<Label> amountLabel;
    Ref<Node> collectButton;

private:
    DESCRIBED;
};

} // namespace brackwell
