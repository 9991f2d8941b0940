// A product of the coin store. The server says which there are and what they grant; the device's store adds the name
// and the price in the player's language and currency.
#pragma once

#include "engine/core/EnumNames.h"
#include "online/store/IAPProductGrantItem.h"
#include "platform/Store.h"

namespace brackwell {

class IAPProduct;
using IAPProductPtr = std::shared_ptr<IAPProduct>;

class IAPProduct {
public:
    // MULTIPLE is a pack of other products.
    enum class GrantType { MULTIPLE, COINS, ITEM };

    static inline std::map<std::string, IAPProductPtr> all;
    // Each list is in the server's order.
    static inline std::map<GrantType, std::vector<IAPProductPtr>> allSortedByType;
    // The smallest coin pack, against which the others' savings are measured.
    static inline IAPProductPtr baseCoinsProduct;

    // Enters a product into the tables. Null for one that is not offered to this version of the app, or is there
    // already.
    static IAPProductPtr create(const JSON& json);
    static void clearList();
    static IAPProductPtr find(const std::string& productId);
    static int count() { return static_cast<int>(all.size()); }
    static void clearNonConsumablePurchases();

    explicit IAPProduct(const JSON& json);

    std::string name() const;
    // Empty when the device's store doesn't have the product.
    std::string price() const;
    bool canPurchase() const;
    void purchase() const;

    std::string productId;
    std::string title;
    Store::ProductType type = Store::ProductType::CONSUMABLE;
    GrantType grantType;
    std::int64_t grantValue = 0;
    std::vector<IAPProductGrantItem> grantItems;
    std::vector<std::string> grantProductIds;
    // The price, in multiples of the smallest pack's.
    int priceMultiplier;
    bool isLimitOne = false;
    int coinsCost = 0;
};

NAME_ENUM(IAPProduct::GrantType, MULTIPLE, COINS, ITEM);

namespace ProductExt {

// The store's title without the app's name, which stores add in parentheses.
std::string getLocalizedName(const Store::Product& product);

} // namespace ProductExt
} // namespace brackwell
