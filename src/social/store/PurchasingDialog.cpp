/*
 * Builds one row for each coin pack on offer and explains above them why the store has opened.
 * showDialog puts the price and the action into the dialog's arguments, and init reads them back
 * as it fills the labels. A click in a row comes back to purchaseClicked, which starts the
 * purchase and leaves the dialog open.
 */
#include "social/store/PurchasingDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerData.h"
#include "online/store/IAP.h"
#include "presentation/dialogs/Dialog.h"
#include "social/store/PurchasingCoinsListItem.h"

namespace brackwell {
namespace {

constexpr int BALANCE_ICON_PERCENT = 120;
constexpr int PRICE_ICON_PERCENT = 130;

std::string subheaderFor(std::int64_t price, const std::string& action) {
    // Both parts are needed for the sentence about missing coins; without either, the general text
    // is shown.
    if (price <= 0 || action.empty()) {
        return "Use coins to wager against your friends or unlock avatars & badges.";
    }
    return fmt::format("You don't have {0} to {1}.",
                       PlayerData::getFormattedStatString(PlayerStat::coins, price, PRICE_ICON_PERCENT), action);
}

} // namespace

DESCRIBE(PurchasingDialog) {
    BASE(DialogScript);
    FIELDS(itemTemplate, subheaderLabel, balanceLabel, unavailableNotice);
    HANDLERS(closeClicked);
}

void PurchasingDialog::showDialog(std::int64_t price, std::string action) {
    Dialog::addToQueue("Purchasing Dialog", {{"price", price}, {"action", std::move(action)}, {"stack", true}});
}

void PurchasingDialog::init() {
    // The template only serves to be copied, so it is hidden and never becomes a row itself.
    itemTemplate->setActive(false);
    std::vector<IAPProductPtr> packs;
    // Where purchases are not possible the list stays empty, which is also what brings up the
    // notice below.
    if (IAP::canMakePurchases()) {
        packs = IAPProduct::allSortedByType[IAPProduct::GrantType::COINS];
    }
    for (const IAPProductPtr& pack : packs) {
        // The rank is counted by coins, whatever the order of the list. Of four different packs
        // the counts are 0 to 3, and 3 + 1 == 4 marks the largest; packs of equal size get the
        // same picture.
        const auto smallerCount = std::ranges::count_if(
            packs, [&](const IAPProductPtr& other) { return other->grantValue < pack->grantValue; });
        PurchasingCoinsListItem* item = Common::createItemForLayout(*itemTemplate);
        item->init(pack, {this, &PurchasingDialog::purchaseClicked});
        item->showSize(static_cast<int>(smallerCount), smallerCount + 1 == std::ssize(packs));
    }
    unavailableNotice->setActive(packs.empty());

    const std::int64_t balance = PlayerData::getBalance(PlayerStat::coins);
    balanceLabel->setText("You have " +
                          PlayerData::getFormattedStatString(PlayerStat::coins, balance, BALANCE_ICON_PERCENT));
    subheaderLabel->setText(subheaderFor(arg("price", std::int64_t{0}), arg("action", "")));
}

void PurchasingDialog::purchaseClicked(const IAPProduct& product) {
    Log::info("Purchasing {0}", product.productId);
    product.purchase();
}

void PurchasingDialog::closeClicked() {
    close();
}

} // namespace brackwell
