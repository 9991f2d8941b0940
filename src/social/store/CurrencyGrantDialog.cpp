/*
 * Shows a received grant and holds back the new balance until the dialog goes away. The amount,
 * the currency and the final balance travel in the dialog's arguments, from showDialog through
 * init to the end. A normal close hands them to the flying icons, while a dialog that is destroyed
 * without closing applies the balance directly.
 */
#include "social/store/CurrencyGrantDialog.h"

#include "common/scene/SceneObjects.h"
#include "common/text/Formatting.h"
#include "engine/Engine.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "shell/flyers/IconFlyer.h"

namespace brackwell {

DESCRIBE(CurrencyGrantDialog) {
    BASE(DialogScript);
    FIELDS(currencyIcons, messageLabel, amountLabel);
    HANDLERS(collectClicked);
}

// Balances are totals, not differences, so an older one applied last would win. Say a grant of 100
// is open with balance 600 when one of 50 arrives with 650: the first is rewritten to 650, and
// closing it after the second no longer brings back 600.
void CurrencyGrantDialog::updateOpenGrants(PlayerStat currency, std::int64_t balance) {
    for (DialogScript* open : Dialog::openDialogs()) {
        auto* grant = dynamic_cast<CurrencyGrantDialog*>(open);
        if (grant && grant->arg("currency", PlayerStat::unknown) == currency) {
            grant->args["balance"] = balance;
        }
    }
}

void CurrencyGrantDialog::showDialog(std::int64_t grantAmount, std::int64_t balance, PlayerStat currency,
                                     std::string message, std::string sound) {
    // An earlier grant lies beneath this one, and closes after it.
    updateOpenGrants(currency, balance);
    Dialog::addToQueue("Currency Grant Dialog",
                       {{"grantAmount", grantAmount},
                        {"balance", balance},
                        {"currency", currency},
                        {"message", std::move(message)},
                        {"sound", std::move(sound)},
                        {"stack", true}},
                       &CurrencyGrantDialog::closeCallback);
}

void CurrencyGrantDialog::init() {
    // The currency's number serves as the index into currencyIcons.
    Common::showOnly(currencyIcons, arg("currency", -1));
    messageLabel->setText(arg("message", ""));
    amountLabel->setText(Common::formatNumber(arg("grantAmount", std::int64_t{0})));
    if (const std::string sound = arg("sound", ""); !sound.empty()) {
        Sound::play(sound);
    }
}

// Swept away with the other dialogs it flies no icons, but the grant is the player's all the same.
void CurrencyGrantDialog::onDestroy() {
    DialogScript::onDestroy();
    // A closing dialog leaves the balance to closeCallback, so setting it here as well would get
    // ahead of the icons. When the whole engine quits, nothing is applied.
    if (!isClosing && !Engine::isQuitting()) {
        PlayerData::setStatBalanceFromArgs(args);
    }
}

void CurrencyGrantDialog::collectClicked() {
    close();
}

void CurrencyGrantDialog::closeCallback(const Dictionary& result) {
    using DictionaryExt::getValueWithDefault;
    IconFlyer::flyStatIcons({{"currency", getValueWithDefault(result, "currency", PlayerStat::unknown)},
                             {"balance", getValueWithDefault(result, "balance", std::int64_t{0})}});
}

} // namespace brackwell
