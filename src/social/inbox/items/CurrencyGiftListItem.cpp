/*
 * Names the sender and shows the formatted amount; collecting goes through the inherited handlers.
 */
#include "social/inbox/items/CurrencyGiftListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(CurrencyGiftListItem) {
    BASE(AcknowledgeableListItemBase);
}

void CurrencyGiftListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    // Escaped because the label reads markup. Without a senderName the text is just " sent a
    // gift!".
    mainLabel->setText(fmt::format("{0} sent a gift!", RichText::escape(record->data.getValue("senderName", ""))));
    amountLabel->setText(Common::formatNumber(amountOf("amount")));
}

} // namespace brackwell
