/*
 * Shows what a friend asks for, and sends it only when the balance covers it. init keeps the
 * currency and the amount, so that a later click can check them. Declining needs no check.
 */
#include "social/inbox/items/CurrencyRequestListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(CurrencyRequestListItem) {
    BASE(AcknowledgeableListItemBase);
    HANDLERS(declineClicked);
}

void CurrencyRequestListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    stat = currency();
    amount = amountOf("amount");
    mainLabel->setText(fmt::format("{0} is asking for", RichText::escape(record->data.getValue("senderName", ""))));
    amountLabel->setText(Common::formatNumber(amount));
}

void CurrencyRequestListItem::acknowledgeClicked() {
    // An equal balance is enough: with 500 asked, 500 answers, while 499 only shows the alert and
    // leaves the record unanswered.
    if (PlayerData::getBalance(stat) >= amount) {
        answer();
    } else {
        AlertDialog::showAlert(fmt::format("You don't have enough {0} to fulfill this request.", enumName(stat)),
                               fmt::format("Insufficient {0}", enumName(stat)));
    }
}

} // namespace brackwell
