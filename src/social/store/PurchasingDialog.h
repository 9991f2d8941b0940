// The coin store: the packs on offer and the player's balance. Opened for want of coins, it says what they are needed
// for. A purchase that goes through closes it.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class IAPProduct;
class Label;
class PurchasingCoinsListItem;

class PurchasingDialog : public DialogScript {
public:
    // `action` completes "You don't have 1,000 to ...". Pass 0 and "" when the player is only browsing.
    static void showDialog(std::int64_t price, std::string action);

    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void purchaseClicked(const IAPProduct& product);

    Ref<PurchasingCoinsListItem> itemTemplate;
    Ref<Label> subheaderLabel;
    Ref<Label> balanceLabel;
    Ref<Node> unavailableNotice;
};

} // namespace brackwell
