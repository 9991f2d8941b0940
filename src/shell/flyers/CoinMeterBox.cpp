/*
 * Sends coins flying to the box, and answers a tap with the store or, when purchases can't be
 * made, an alert.
 */
#include "shell/flyers/CoinMeterBox.h"

#include "engine/templates/Describe.h"
#include "online/store/IAP.h"
#include "presentation/dialogs/AlertDialog.h"
#include "social/store/PurchasingDialog.h"

namespace brackwell {

DESCRIBE(CoinMeterBox) {
    BASE(CurrencyMeterBox);
}

void CoinMeterBox::createFlyingCoins(const Dictionary& args) {
    // The number of coins is fixed, whatever the amount: 5 and 5000 look alike.
    flyIcons(screenCenter(), FLYING_COIN_COUNT, args);
}

void CoinMeterBox::onClick() {
    if (IAP::canMakePurchases()) {
        PurchasingDialog::showDialog(0, "");
    } else {
        AlertDialog::showAlert("Could not connect to the store. Please try again later.", "Store Unavailable");
    }
}

} // namespace brackwell
