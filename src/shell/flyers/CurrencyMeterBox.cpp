/*
 * Shows the balance that PlayerData holds and works out how many icons fly in for a gain. Boxes
 * are matched by stat, so several for one currency are refreshed together.
 */
#include "shell/flyers/CurrencyMeterBox.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "online/player/PlayerData.h"
#include "presentation/widgets/RollupLabel.h"

namespace brackwell {

DESCRIBE(CurrencyMeterBox) {
    BASE(IconFlyer);
    FIELDS(stat, rollupLabel);
    HANDLERS(onClick);
}

void CurrencyMeterBox::refreshAll(PlayerStat changedStat, bool isImmediate) {
    for (CurrencyMeterBox* box : Scene::root().getComponentsInChildren<CurrencyMeterBox>()) {
        if (box->stat == changedStat) {
            box->refreshAmount(isImmediate);
        }
    }
}

void CurrencyMeterBox::createFlyingIcons(const Dictionary& args) {
    using DictionaryExt::getValueWithDefault;
    const PlayerStat currency = getValueWithDefault(args, "currency", PlayerStat::unknown);
    if (currency == PlayerStat::unknown) {
        Log::warning("CurrencyMeterBox.createFlyingIcon() has no currency property.");
        return;
    }
    const auto prize = getValueWithDefault(args, "prize", std::int64_t{0});
    const auto balance = getValueWithDefault(args, "balance", std::int64_t{0});
    // A prize in the arguments counts as it stands. Otherwise the gain is the new balance less the
    // present one, so 12 against 9 asks for three icons.
    flyIcons(screenCenter(), prize != 0 ? prize : balance - PlayerData::getBalance(currency), args);
}

void CurrencyMeterBox::refreshAmount(bool isImmediate) {
    // The label is optional: a box without one can still be flown to.
    if (rollupLabel) {
        rollupLabel->setValue(PlayerData::getBalance(stat), isImmediate);
    }
}

} // namespace brackwell
