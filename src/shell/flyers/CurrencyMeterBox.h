// Shows one of the player's balances as a rolling number, and is where that currency flies to.
#pragma once

#include "common/currency/PlayerStat.h"
#include "shell/flyers/IconFlyer.h"

namespace brackwell {

class RollupLabel;

class CurrencyMeterBox : public IconFlyer {
public:
    // Every box of that balance that is shown. A hidden one catches up when it appears.
    static void refreshAll(PlayerStat changedStat, bool isImmediate);

    PlayerStat stat = PlayerStat::unknown;

    // One icon for each unit earned.
    void createFlyingIcons(const Dictionary& args);
    void refreshAmount(bool isImmediate);
    virtual void onClick() {}

private:
    DESCRIBED;

    void onEnable() override { refreshAmount(true); }

    Ref<RollupLabel> rollupLabel;
};

} // namespace brackwell
