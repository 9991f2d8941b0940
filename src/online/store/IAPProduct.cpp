/*
 * Builds products from the server's JSON and keeps those on offer in two tables, one by id and one
 * by grant type. IAP clears the tables and refills them through create, then hands the accepted
 * products to the device's store. Name, price and availability are looked up in that store at each
 * call, so their answers change once it is set up.
 */
#include "online/store/IAPProduct.h"

#include "common/collections/Enums.h"
#include "common/text/Text.h"
#include "common/text/VersionNumber.h"
#include "engine/core/Log.h"
#include "online/store/IAP.h"
#include "platform/Platform.h"

namespace brackwell {

IAPProduct::IAPProduct(const JSON& json)
    : productId(json.getValue("product_id", "")), title(json.getValue("title", "")),
      grantType(Common::parseEnum(json.getValue("grant_type", "COINS"), GrantType::COINS)),
      priceMultiplier(json.getValue("priceMultiplier", 1)) {
    // A pack keeps the defaults of the remaining fields, so it is consumable and grants no value
    // of its own.
    if (grantType == GrantType::MULTIPLE) {
        grantProductIds = json.getStringArray("grant_product_ids");
        return;
    }
    grantValue = json.getValue("grant_value", std::int64_t{0});
    isLimitOne = json.getValue("limitOne", false);
    coinsCost = json.getValue("coinCost", 0);
    // Outside packs, a product that doesn't say it is consumable counts as non-consumable, the
    // reverse of the field's default.
    type = json.getValue("consumable", false) ? Store::ProductType::CONSUMABLE : Store::ProductType::NON_CONSUMABLE;

    // Items come either as a list of objects with quantities or as one bare name, which means a
    // quantity of 1.
    if (grantType == GrantType::ITEM && json.hasKey("grant_items")) {
        for (const JSON& item : json.getJsonArray("grant_items")) {
            grantItems.emplace_back(item);
        }
    } else if (grantType == GrantType::ITEM) {
        grantItems.emplace_back(json.getValue("grant_item", ""));
    }
}

IAPProductPtr IAPProduct::create(const JSON& json) {
    const std::string minVersion = json.getValue("minVersion", "");
    // A product without "enabled" or "minVersion" is left out too.
    if (!json.getValue("enabled", false) || json.getValue("product_id", "").empty() || minVersion.empty() ||
        VersionNumber(Platform::appVersion()) < VersionNumber(minVersion)) {
        return nullptr;
    }
    auto product = std::make_shared<IAPProduct>(json);
    // The first product with an id stays, and a later one changes neither table.
    if (!all.try_emplace(product->productId, product).second) {
        Log::error("IAPProduct.all already contains key {0}", product->productId);
        return nullptr;
    }
    allSortedByType[product->grantType].push_back(product);
    if (product->grantType == GrantType::COINS &&
        (!baseCoinsProduct || product->grantValue < baseCoinsProduct->grantValue)) {
        baseCoinsProduct = product;
    }
    return product;
}

void IAPProduct::clearList() {
    all.clear();
    allSortedByType.clear();
}

IAPProductPtr IAPProduct::find(const std::string& productId) {
    const auto found = all.find(productId);
    return found == all.end() ? nullptr : found->second;
}

void IAPProduct::clearNonConsumablePurchases() {
    // Goes by the table and not by type, so a product that isn't loaded keeps its mark.
    for (const auto& [id, product] : all) {
        Platform::preferences().deleteKey(IAP::getPlayerPrefKey(id));
    }
    Platform::preferences().save();
}

std::string IAPProduct::name() const {
    const Store::Product* inStore = IAP::getProduct(productId);
    return inStore ? ProductExt::getLocalizedName(*inStore) : title;
}

std::string IAPProduct::price() const {
    const Store::Product* inStore = IAP::getProduct(productId);
    return inStore ? inStore->localizedPrice : "";
}

bool IAPProduct::canPurchase() const {
    const Store::Product* inStore = IAP::getProduct(productId);
    return inStore && inStore->isAvailable;
}

void IAPProduct::purchase() const {
    IAP::makePurchase(productId);
}

std::string ProductExt::getLocalizedName(const Store::Product& product) {
    const std::size_t opening = product.localizedTitle.rfind('(');
    if (opening == std::string::npos) {
        return product.localizedTitle;
    }
    // The last parenthesis counts: "Bag (Large) (App)" has it at 12, and the first 11 characters
    // give "Bag (Large)". At 0, subtracting 1 would wrap around and keep the whole title, so the
    // result is empty instead.
    return std::string(Common::trim(product.localizedTitle.substr(0, opening == 0 ? 0 : opening - 1)));
}

} // namespace brackwell
