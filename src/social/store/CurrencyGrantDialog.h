// Announces coins, or another currency, that the player has just received. The balance changes only once it has closed,
// as the icons fly to the top bar.
#pragma once

#include "common/currency/PlayerStat.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;

class CurrencyGrantDialog : public DialogScript {
public:
    // `balance` is the one after the grant. An empty `sound` plays nothing.
    static void showDialog(std::int64_t grantAmount, std::int64_t balance, PlayerStat currency, std::string message,
                           std::string sound);
    // For a balance that is newer than those of the open grants, which would otherwise undo it as they close.
    static void updateOpenGrants(PlayerStat currency, std::int64_t balance);

    void collectClicked();

private:
    DESCRIBED;

    static void closeCallback(const Dictionary& result);

    void init() override;
    void onDestroy() override;

    // In the order of PlayerStat.
    std::vector<Ref<Node>> currencyIcons;
    Ref<Label> messageLabel;
    Ref<Label> amountLabel;
};

} // namespace brackwell
