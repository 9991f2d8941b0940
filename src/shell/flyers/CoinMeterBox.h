// The player's coins. A tap on it leads to the store.
#pragma once

#include "shell/flyers/CurrencyMeterBox.h"

namespace brackwell {

class CoinMeterBox : public CurrencyMeterBox {
public:
    static constexpr int FLYING_COIN_COUNT = 8;

    void createFlyingCoins(const Dictionary& args);
    void onClick() override;
};

} // namespace brackwell
