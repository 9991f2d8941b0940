/*
 * Exposes to templates the amount label, the collect button and the two click handlers that
 * derived views inherit.
 */
#include "social/inbox/items/AcknowledgeableListItemBase.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(AcknowledgeableListItemBase) {
    BASE(InboxListItemBase);
    FIELDS(amountLabel, collectButton);
    HANDLERS(acknowledgeClicked, collectClicked);
}

} // namespace brackwell
