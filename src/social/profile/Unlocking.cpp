/*
 * Takes a purchase from the balance check through the yes-or-no question to the server command.
 * Each step hands on to the next by callback, so offer() returns long before the outcome is known.
 */
#include "social/profile/Unlocking.h"

#include "online/api/BusyCall.h"
#include "online/player/CoinText.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "social/store/PurchasingDialog.h"

#include <fmt/core.h>

namespace brackwell::Unlocking {
namespace {

void askBuyCallback(const BusyCall& purchase, const Dictionary& result) {
    if (AlertDialog::isYes(result)) {
        purchase.send();
    }
}

} // namespace

void offer(const Goods& goods, int price, Dictionary args, Callback<void()> buyCallback) {
    // A balance equal to the price is enough. The price serves this check and the question below;
    // the command itself carries only `args`.
    if (PlayerData::getBalance(PlayerStat::coins) < price) {
        PurchasingDialog::showDialog(price, goods.storeReason);
        return;
    }
    const BusyCall purchase{.busyText = fmt::format("Unlocking {0}...", goods.noun),
                            .command = goods.command,
                            .args = std::move(args),
                            .refusalTitle = "Failed to Unlock",
                            .takesBalance = true,
                            .onGranted = {UNOWNED, [buyCallback](const JSON&) { buyCallback(); }}};
    // Captures the purchase by value, since offer() has returned by the time the player answers.
    // Any answer but yes drops it, and nothing is sent.
    const auto onAnswer = [purchase](const Dictionary& result) { askBuyCallback(purchase, result); };
    AlertDialog::showYesNo(
        fmt::format("Would you like to unlock this {0} for {1}?", goods.noun, CoinText::plain(price)),
        goods.questionTitle, {UNOWNED, onAnswer});
}

} // namespace brackwell::Unlocking
