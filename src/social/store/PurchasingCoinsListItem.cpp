/*
 * Fills one row of the coin store from a product and passes a click on it to the owner. init must
 * come first, since the click uses both the product and the callback that it stores.
 */
#include "social/store/PurchasingCoinsListItem.h"

#include "common/math/Numbers.h"
#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(PurchasingCoinsListItem) {
    FIELDS(titleLabel, priceLabel, pictures, whileLargest);
    HANDLERS(purchaseClicked);
}

std::string PurchasingCoinsListItem::titleFor(const IAPProduct& pack, const IAPProduct& basePack) {
    std::string title = RichText::escape(pack.name());
    // Compares the pack with the coins its price would buy at the base rate. If the base pack
    // holds 100 coins, a pack of 1,200 at ten times the price is set against 1,000, so 1 -
    // 1000/1200 gives "Save 17%!". An empty pack counts as no saving, which avoids dividing by
    // zero.
    const float coinsAtBasePrice = static_cast<float>(basePack.grantValue) * static_cast<float>(pack.priceMultiplier);
    const float saving = pack.grantValue > 0 ? 1 - coinsAtBasePrice / static_cast<float>(pack.grantValue) : 0;
    if (saving > 0) {
        title += fmt::format("\n<size=70%><nobr><color=green>Save {0}%!</color></nobr></size>",
                             Common::roundToInt(saving * 100));
    }
    return title;
}

void PurchasingCoinsListItem::init(IAPProductPtr pack, ClickCallback onClick) {
    product = std::move(pack);
    clickCallback = std::move(onClick);
    titleLabel->setText(titleFor(*product, *IAPProduct::baseCoinsProduct));
    priceLabel->setLiteralText("Buy " + product->price());
}

void PurchasingCoinsListItem::showSize(int smallerPackCount, bool isLargest) {
    // Packs beyond the last picture share it: with three pictures, five smaller packs still give
    // index 2.
    Common::showOnly(pictures, std::min(smallerPackCount, static_cast<int>(pictures.size()) - 1));
    Common::setActive(whileLargest, isLargest);
}

void PurchasingCoinsListItem::purchaseClicked() {
    clickCallback(*product);
}

} // namespace brackwell
