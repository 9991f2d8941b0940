#include "shell/flyers/CoinMeterBox.h"

#include "engine/templates/Describe.h"
#include "presentation/dialogs/AlertDialog.h"

namespace brackwell {

DESCRIBE(CoinMeterBox) {
    BASE(CurrencyMeterBox);
}

void CoinMeterBox::createFlyingCoins(const Dictionary& args) {
    flyIcons(screenCenter(), FLYING_COIN_COUNT, args);
}

void CoinMeterBox::onClick() {
    AlertDialog::showAlert("Could not connect to the store. Please try again later.", "Store Unavailable");
}

} // namespace brackwell
